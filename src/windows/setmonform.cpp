/*
 * Builds the jump-to-month dialog with two editable number lists and OK and Cancel buttons. OK
 * parses the typed year and month and accepts the dialog with chosen_ set, but only for a month
 * that clampToCalendar leaves unchanged. Any other input shows a message, leaves the dialog open
 * and keeps chosen_ empty.
 */
#include "windows/setmonform.h"

#include "calendar/lunartext.h"
#include "core/dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tlv {

namespace {

// Items run from `from` to `to`. NoInsert keeps typed text from being added as an item, and
// maxLength caps what can be typed (4 for the year, 2 for the month).
QComboBox* numberList(QWidget* parent, const char* name, int from, int to, int maxLength) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (int v = from; v <= to; ++v) list->addItem(QString::number(v));
    list->lineEdit()->setMaxLength(maxLength);
    return list;
}

} // namespace

TFormsetmon::TFormsetmon(YearMonth shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormsetmon"));
    setWindowTitle(QStringLiteral("Tolvane-跳到指定月份"));
    cbyear = numberList(this, "cbyear", kCalendarFirstMonth.year, kCalendarLastMonth.year, 4);
    // Set as edit text rather than as an index, so any shown year appears even outside the listed
    // range.
    cbyear->setEditText(QString::number(shown.year));
    cbmon = numberList(this, "cbmon", 1, 12, 2);
    // Months 1 to 12 map to items 0 to 11.
    cbmon->setCurrentIndex(shown.month - 1);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("SpeedButton2"));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("跳到"), this));
    row->addWidget(cbyear);
    row->addWidget(new QLabel(QStringLiteral("年"), this));
    row->addWidget(cbmon);
    row->addWidget(new QLabel(QStringLiteral("月"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TFormsetmon::SpeedButton1Click);
    // Cancel closes without touching chosen_, so chosen() stays empty.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The laid-out size is settled before makeFixedDialog and centreOnScreen are called.
    adjustSize();
    makeFixedDialog(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    centreOnScreen(this);
}

void TFormsetmon::SpeedButton1Click() {
    // Both texts are trimmed first; an empty result means the numbers could not be parsed.
    chosen_ = parseYearMonth(cbyear->currentText().trimmed().toStdString(),
                             cbmon->currentText().trimmed().toStdString());
    if (!chosen_) {
        showMessage(this, QStringLiteral("数字格式错误!"));
        return;
    }
    // A month before kCalendarFirstMonth or after kCalendarLastMonth is one that clamping would
    // change, and it is refused.
    if (clampToCalendar(*chosen_) != *chosen_) {
        showMessage(this, QString::fromUtf8(kNongOutOfRangeText.data(),
                                            static_cast<qsizetype>(kNongOutOfRangeText.size())));
        // Cleared so that chosen() stays empty for a dialog that was not accepted.
        chosen_.reset();
        return;
    }
    accept();
}

} // namespace tlv
