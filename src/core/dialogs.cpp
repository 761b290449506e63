#include "core/dialogs.h"

#include "platform/windowing.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tlv {
namespace {
std::function<bool(const QString&)> messageHook;
std::function<QString(const QString&)> inputHook;

// The program's texts break lines with "\r", as the message boxes they were written for did.
QString withLineBreaks(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void setInputHook(std::function<QString(const QString& prompt)> hook) {
    inputHook = std::move(hook);
}

QString askPassword(QWidget* parent, const QString& title, const QString& prompt) {
    if (inputHook) return inputHook(prompt);
    return askText(parent, title, prompt, QString(), QLineEdit::Password);
}

QString askText(QWidget* parent, const QString& title, const QString& prompt, const QString& value,
                QLineEdit::EchoMode echo) {
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(withLineBreaks(prompt));
    box.setTextEchoMode(echo);
    box.setTextValue(value);
    // Laid out before it is fixed: the box is exactly as large as its contents. Its own layout would
    // let it grow sideways again when it shows.
    box.adjustSize();
    if (box.layout()) box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    makeFixedDialog(&box);
    centreOnScreen(&box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void setMessageHook(std::function<bool(const QString& text)> hook) {
    messageHook = std::move(hook);
}

void showMessage(QWidget* parent, const QString& text) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tolvane"), withLineBreaks(text),
                    QMessageBox::Ok, parent);
    execMessageBox(box);
}

bool askYesNo(QWidget* parent, const QString& text) {
    if (messageHook) return messageHook(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tolvane"), withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return execMessageBox(box) == QMessageBox::Yes;
}

namespace {
// A box of its own, freed when answered; no parent, so it never blocks or re-stacks a window that
// timed work is refreshing.
void openBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
             std::function<void(bool yes)> answered) {
    auto* box = new QMessageBox(icon, QStringLiteral("Tolvane"), withLineBreaks(text), buttons);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (buttons & QMessageBox::Yes) box->setDefaultButton(QMessageBox::Yes);
    offerCloseOnly(box);
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int) {
        const QMessageBox::StandardButton button = box->standardButton(box->clickedButton());
        if (answered) answered(button == QMessageBox::Ok || button == QMessageBox::Yes);
    });
    box->open();
}
} // namespace

void openMessage(const QString& text, std::function<void()> answered) {
    if (messageHook) {
        messageHook(text);
        if (answered) answered();
        return;
    }
    openBox(QMessageBox::Information, text, QMessageBox::Ok, [answered = std::move(answered)](bool) {
        if (answered) answered();
    });
}

void openErrorMessage(const QString& text) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    openBox(QMessageBox::Critical, text, QMessageBox::Ok, {});
}

void openYesNo(const QString& text, std::function<void(bool yes)> answered) {
    if (messageHook) {
        const bool yes = messageHook(text);
        if (answered) answered(yes);
        return;
    }
    openBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, std::move(answered));
}

int execMessageBox(QMessageBox& box) {
    offerCloseOnly(&box);
    // Qt would centre the box on its parent and, near the screen's top, pull it up to the edge
    // without room for its title bar: on the screen's middle it shows whole.
    box.adjustSize();
    centreOnScreen(&box);
    return box.exec();
}

void limitCharacters(QLineEdit* edit, int characters) {
    // QLineEdit counts UTF-16 units; room for the longest text, then cut on whole characters.
    edit->setMaxLength(2 * characters);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, characters](const QString& text) {
        qsizetype units = 0;
        for (int n = 0; n < characters && units < text.size(); ++n)
            units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
        if (units >= text.size()) return;
        const int cursor = edit->cursorPosition();
        edit->setText(text.left(units));
        edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(units)));
    });
}

void makeFixedDialog(QWidget* dialog, Qt::WindowFlags extra) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | extra);
    dialog->setFixedSize(dialog->size());
    offerCloseOnly(dialog);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

} // namespace tlv
