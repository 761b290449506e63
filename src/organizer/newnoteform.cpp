/*
 * Builds the one-line note entry dialog and wraps it in askNote, which returns the typed text only
 * when the dialog ended with result 1. The constructor caps input at kNoteMaxChars and makes 确定
 * the default button. 确定 refuses empty text with a message and keeps the dialog open, while 取消
 * sets result 0 and rejects. run shows the dialog modally, or hands it to the runner installed by
 * setRunner.
 */
#include "organizer/newnoteform.h"

#include "core/dialogs.h"
#include "organizer/notes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tlv {

namespace {
// One runner shared by every note dialog; while it is empty, run falls back to exec.
std::function<void(TFormnewnote&)> runner;
} // namespace

TFormnewnote::TFormnewnote(const QString& caption, const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formnewnote"));
    setWindowTitle(caption);
    resize(329, 87);
    auto* note = new QLabel(QStringLiteral("内容(不能超过50个字,中英文标点均占1个字)"), this);
    note->move(10, 8);
    note->adjustSize();
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kNoteMaxChars);
    Edit1->setGeometry(10, 28, 309, 24);
    Edit1->setText(text);
    SpeedButton1 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(154, 57, 80, 26);
    SpeedButton2 = new QPushButton(QStringLiteral("取消"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(239, 57, 80, 26);
    SpeedButton2->setAutoDefault(false);
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormnewnote::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormnewnote::SpeedButton2Click);
    makeFixedDialog(this);
    centreOnScreen(this);
}

void TFormnewnote::SpeedButton1Click() {
    // Empty text leaves result at 0, so askNote would return nothing if the dialog were closed
    // another way afterwards.
    if (Edit1->text().isEmpty()) {
        showMessage(this, QStringLiteral("便条内容不能为空"));
        return;
    }
    result = 1;
    accept();
}

void TFormnewnote::SpeedButton2Click() {
    result = 0;
    reject();
}

void TFormnewnote::run(TFormnewnote& dialog) {
    if (runner)
        runner(dialog);
    else
        dialog.exec();
}

void TFormnewnote::setRunner(std::function<void(TFormnewnote&)> r) {
    runner = std::move(r);
}

std::optional<std::string> askNote(QWidget* parent, const QString& caption, const std::string& text) {
    TFormnewnote dialog(caption, QString::fromStdString(text), parent);
    TFormnewnote::run(dialog);
    // Reads result rather than exec's return value, so a runner that fills Edit1 and calls
    // SpeedButton1Click yields the same text a person would.
    if (dialog.result != 1) return std::nullopt;
    return dialog.Edit1->text().toStdString();
}

} // namespace tlv
