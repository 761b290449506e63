/*
 * A dialog that edits one contact's fields. edits() pairs each line edit with its Contact member,
 * so reset, load and values loop over one list. The month combo holds the month number as item
 * data, or month + kLeapItem for a lunar leap month; fillMonths rebuilds it when the lunar box
 * toggles, or when the year is typed while lunar is on, and cmonChange then refills the days.
 * values() turns the fields back into a Contact.
 */
#include "organizer/newcallform.h"

#include "calendar/lunar.h"
#include "core/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tlv {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A month item's data: the month number, plus kLeapItem for a lunar leap month.
constexpr int kLeapItem = 100;
const QString kLeapMark = QStringLiteral("闰");

} // namespace

QStringList daysOfMonth(const QString& month) {
    // February always gets 29 days, and any text but the four 30-day months gets 31.
    int length = 31;
    if (month == QLatin1String("2"))
        length = 29;
    else if (QStringList{"4", "6", "9", "11"}.contains(month))
        length = 30;
    QStringList days;
    for (int d = 1; d <= length; ++d) days << QString::number(d);
    return days;
}

TFormnewcall::TFormnewcall(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormnewcall"));
    setWindowTitle(QString());
    resize(430, 322);
    // Two columns of label + field, 26 pixels a row.
    auto place = [this](int column, int row, const QString& caption, QWidget* field, int width = 130) {
        auto* label = new QLabel(caption, this);
        const int x = column == 0 ? 10 : 220;
        label->setGeometry(x, 10 + row * 26, 62, 22);
        field->setParent(this);
        field->setGeometry(x + 64, 10 + row * 26, width, 22);
    };
    auto edit = [](const char* name, int limit) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        // A limit of 0 leaves the length unlimited.
        if (limit > 0) e->setMaxLength(limit);
        return e;
    };
    cbgroup = new QComboBox;
    cbgroup->setObjectName(QStringLiteral("cbgroup"));
    place(0, 0, QStringLiteral("群组*"), cbgroup);
    place(1, 0, QStringLiteral("姓名*"), ename = edit("ename", 20));
    rbman = new QRadioButton(QStringLiteral("男"), this);
    rbman->setObjectName(QStringLiteral("rbman"));
    // The sex row is row 1 of column 0, placed by hand at y 36 because it holds two buttons.
    rbman->setGeometry(74, 36, 60, 22);
    rblady = new QRadioButton(QStringLiteral("女"), this);
    rblady->setObjectName(QStringLiteral("rblady"));
    rblady->setGeometry(140, 36, 60, 22);
    (new QLabel(QStringLiteral("性别"), this))->setGeometry(10, 36, 62, 22);
    place(1, 1, QStringLiteral("手机"), emobilephone = edit("emobilephone", 20));
    place(0, 2, QStringLiteral("QQ"), eqq = edit("eqq", 20));
    place(1, 2, QStringLiteral("MSN"), emsn = edit("emsn", 20));
    place(0, 3, QStringLiteral("家庭电话"), ehomephone = edit("ehomephone", 20));
    place(1, 3, QStringLiteral("邮编"), ezipcode = edit("ezipcode", 10));
    place(0, 4, QStringLiteral("家庭地址"), ehomeadd = edit("ehomeadd", 20));
    place(1, 4, QStringLiteral("电子邮箱"), eemail = edit("eemail", 20));
    place(0, 5, QStringLiteral("个人主页"), ehomepage = edit("ehomepage", 20));
    place(1, 5, QStringLiteral("Blog"), eblog = edit("eblog", 20));
    CheckBoxisknow = new QCheckBox(QStringLiteral("知道ta的生日"), this);
    CheckBoxisknow->setObjectName(QStringLiteral("CheckBoxisknow"));
    // The birthday row at y 166 is grid row 6, spanning both columns.
    CheckBoxisknow->setGeometry(10, 166, 108, 22);
    (new QLabel(QStringLiteral("生日"), this))->setGeometry(118, 166, 28, 22);
    eyear = edit("eyear", 4);
    eyear->setParent(this);
    eyear->setGeometry(146, 166, 42, 22);
    (new QLabel(QStringLiteral("年"), this))->setGeometry(190, 166, 14, 22);
    cmon = new QComboBox(this);
    cmon->setObjectName(QStringLiteral("cmon"));
    cmon->setGeometry(204, 166, 58, 22);
    (new QLabel(QStringLiteral("月"), this))->setGeometry(264, 166, 14, 22);
    cday = new QComboBox(this);
    cday->setObjectName(QStringLiteral("cday"));
    cday->setGeometry(278, 166, 48, 22);
    (new QLabel(QStringLiteral("日"), this))->setGeometry(328, 166, 14, 22);
    CheckBoxlunar = new QCheckBox(QStringLiteral("农历生日"), this);
    CheckBoxlunar->setObjectName(QStringLiteral("CheckBoxlunar"));
    CheckBoxlunar->setGeometry(344, 166, 84, 22);
    // Fills months and days now, since cmon's change signal is connected only further down.
    fillMonths();
    place(0, 7, QStringLiteral("职业"), ejob = edit("ejob", 20));
    place(1, 7, QStringLiteral("职位"), ejobsite = edit("ejobsite", 20));
    place(0, 8, QStringLiteral("公司名称"), ecomname = edit("ecomname", 50));
    place(1, 8, QStringLiteral("公司电话"), ecomphone = edit("ecomphone", 20));
    place(0, 9, QStringLiteral("公司地址"), ecomadd = edit("ecomadd", 50));
    place(1, 9, QStringLiteral("公司传真"), ecomfax = edit("ecomfax", 50));
    SpeedButton2 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(240, 286, 82, 28);
    SpeedButton2->setDefault(true);
    SpeedButton1 = new QPushButton(QStringLiteral("取消"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(330, 286, 82, 28);

    connect(cmon, &QComboBox::currentIndexChanged, this, &TFormnewcall::cmonChange);
    connect(CheckBoxlunar, &QCheckBox::toggled, this, &TFormnewcall::fillMonths);
    // Only the lunar months depend on the year, so typing refills them only then.
    connect(eyear, &QLineEdit::textEdited, this, [this] {
        if (CheckBoxlunar->isChecked()) fillMonths();
    });
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    makeFixedDialog(this);
    centreOnScreen(this);
}

std::vector<std::pair<std::string Contact::*, QLineEdit*>> TFormnewcall::edits() const {
    return {{&Contact::name, ename},
            {&Contact::mobilephone, emobilephone},
            {&Contact::qq, eqq},
            {&Contact::msn, emsn},
            {&Contact::homephone, ehomephone},
            {&Contact::zipcode, ezipcode},
            {&Contact::homeadd, ehomeadd},
            {&Contact::email, eemail},
            {&Contact::homepage, ehomepage},
            {&Contact::blog, eblog},
            {&Contact::job, ejob},
            {&Contact::jobsite, ejobsite},
            {&Contact::comname, ecomname},
            {&Contact::comphone, ecomphone},
            {&Contact::comadd, ecomadd},
            {&Contact::comfax, ecomfax}};
}

void TFormnewcall::cmonChange() {
    cday->clear();
    if (CheckBoxlunar->isChecked()) {
        // The length of that month in the typed year when the table has it, else 30.
        const int item = cmon->currentData().toInt();
        // Item 104, for example, asks for leap month 4 of the typed year; a year that does not
        // parse is read as 0.
        const int length = NongMonthDays(eyear->text().toInt(), item % kLeapItem, item >= kLeapItem);
        for (int d = 1; d <= (length ? length : 30); ++d) cday->addItem(QString::number(d));
    } else {
        cday->addItems(daysOfMonth(cmon->currentText()));
    }
    cday->setCurrentIndex(0);
}

void TFormnewcall::fillMonths() {
    // The chosen item's data is saved so it can be restored after the rebuild; an empty combo
    // gives 0.
    const int chosen = cmon->currentData().toInt();
    const int leapMonth = CheckBoxlunar->isChecked() ? NongLeapMonth(eyear->text().toInt()) : 0;
    {
        // Blocked so that clear and addItem do not run cmonChange at each step; it runs once
        // afterwards.
        const QSignalBlocker quiet(cmon);
        cmon->clear();
        for (int m = 1; m <= 12; ++m) {
            cmon->addItem(QString::number(m), m);
            if (m == leapMonth) cmon->addItem(kLeapMark + QString::number(m), m + kLeapItem);
        }
        const int again = cmon->findData(chosen);
        // If the old item is gone, such as 104 in a year without that leap month, plain month 4 is
        // chosen; if neither exists, the first item.
        cmon->setCurrentIndex(again >= 0 ? again : std::max(0, cmon->findData(chosen % kLeapItem)));
    }
    cmonChange();
}

void TFormnewcall::reset(const std::vector<ContactGroup>& groups) {
    for (const auto& [field, e] : edits()) e->clear();
    eyear->clear();
    rbman->setChecked(true);
    CheckBoxisknow->setChecked(false);
    // The explicit fillMonths below is still needed when the box was already off, since the year
    // was cleared.
    CheckBoxlunar->setChecked(false);
    cmon->setCurrentIndex(0);
    fillMonths();
    cbgroup->clear();
    for (const ContactGroup& g : groups) cbgroup->addItem(fromUtf8(g.name));
    // With no groups nothing is selected.
    cbgroup->setCurrentIndex(groups.empty() ? -1 : 0);
}

void TFormnewcall::load(const Contact& c) {
    for (const auto& [field, e] : edits()) e->setText(fromUtf8(c.*field));
    (c.sex == "男" ? rbman : rblady)->setChecked(true);
    CheckBoxisknow->setChecked(!c.birthyear.empty() || !c.birthmon.empty() || !c.birthday.empty());
    eyear->setText(fromUtf8(c.birthyear));
    {
        // The year is set before this so the fillMonths below sees the right leap month; the
        // blocker keeps the toggle from rebuilding months early.
        const QSignalBlocker quiet(CheckBoxlunar);
        CheckBoxlunar->setChecked(c.birthlunar != kBirthSolar);
    }
    fillMonths();
    // Stored month 5 with kBirthLunarLeap looks for item 105; a month that is not a number or not
    // listed falls back to the first item.
    const int item = fromUtf8(c.birthmon).toInt() + (c.birthlunar == kBirthLunarLeap ? kLeapItem : 0);
    const int month = cmon->findData(item);
    cmon->setCurrentIndex(month < 0 ? 0 : month);
    cmonChange();
    const int day = cday->findText(fromUtf8(c.birthday));
    cday->setCurrentIndex(day < 0 ? 0 : day);
    cbgroup->clear();
}

Contact TFormnewcall::values() const {
    Contact c;
    for (const auto& [field, e] : edits()) c.*field = e->text().toStdString();
    c.sex = rbman->isChecked() ? "男" : "女";
    // Without the box, the three birthday parts stay empty and birthlunar stays solar.
    if (CheckBoxisknow->isChecked()) {
        c.birthyear = eyear->text().toStdString();
        const int month = cmon->currentData().toInt();
        // The leap offset is taken off the stored month; whether it is a leap month is kept in
        // birthlunar instead.
        c.birthmon = std::to_string(month % kLeapItem);
        c.birthday = cday->currentText().toStdString();
        if (CheckBoxlunar->isChecked()) c.birthlunar = month >= kLeapItem ? kBirthLunarLeap : kBirthLunar;
    }
    return c;
}

} // namespace tlv
