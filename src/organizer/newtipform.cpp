/*
 * Builds the task dialog from three group boxes (time rule, date rule, actions), with a separate
 * exclusive button group for each radio set, and moves its contents to and from a TipDialogState.
 * state reads every widget into the struct. setState writes the struct back, mapping the enum
 * values onto radio arrays by index. The constructor ends by loading InitialTipDialog for today.
 * 确定 passes state() to ValidateTipDialog and accepts only when the returned refusal is empty; the
 * file for the open action comes through the replaceable chooseFile.
 */
#include "organizer/newtipform.h"

#include "core/clock.h"
#include "core/dialogs.h"
#include "core/updown.h"
#include "organizer/tipdialogstate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <utility>

namespace tlv {

namespace {

// Field order matches on both sides (year, month, day), with no range check in either direction.
QDate toQDate(const Date& d) {
    return {d.year, d.month, d.day};
}
Date fromQDate(const QDate& d) {
    return {d.year(), d.month(), d.day()};
}
QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFormnewtip::TFormnewtip(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formnewtip"));
    setWindowTitle(QString());
    resize(357, 424);

    // Returns the same pointer with its own type, so a widget can be created, named and stored in
    // one expression.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto label = [](QWidget* parent, const QString& text, int x, int y) {
        auto* l = new QLabel(text, parent);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // radio and check move the widget and then size it to its text, so the x and y passed in are
    // its top-left corner.
    auto radio = [&](QWidget* parent, const char* name, const QString& text, int x, int y) {
        auto* r = named(new QRadioButton(text, parent), name);
        r->move(x, y);
        r->adjustSize();
        return r;
    };
    auto check = [&](QWidget* parent, const char* name, const QString& text, int x, int y) {
        auto* c = named(new QCheckBox(text, parent), name);
        c->move(x, y);
        c->adjustSize();
        return c;
    };
    // An up-down with the label that shows its number and the unit after it.
    auto upDown = [&](QWidget* parent, const char* name, const char* labelName, int min, int max, int x,
                      int y, const QString& unit, QLabel*& number) {
        auto* u = named(new TUpDown(parent), name);
        u->setRange(min, max);
        u->setPosition(min);
        u->move(x, y);
        // The number label sits 20 px right of the up-down and the unit label 38 px right, both 3
        // px lower. The number label starts at min, matching setPosition(min).
        number = named(label(parent, QString::number(min), x + 20, y + 3), labelName);
        number->setFixedWidth(18);
        label(parent, unit, x + 38, y + 3);
        // The label follows clicks only; setState sets the positions and then rewrites every
        // number label itself.
        connect(u, &TUpDown::clicked, number,
                [u, number] { number->setText(QString::number(u->position())); });
        return u;
    };

    auto* timeGroup = new QGroupBox(QStringLiteral("时间"), this);
    timeGroup->setGeometry(8, 4, 341, 92);
    rbstart = radio(timeGroup, "rbstart", QStringLiteral("开机提示"), 12, 20);
    label(timeGroup, QStringLiteral("(即程序启动时)"), 110, 23)->setStyleSheet(QStringLiteral("color: #666"));
    rbtimepoint = radio(timeGroup, "rbtimepoint", QStringLiteral("特定时间提示"), 12, 43);
    UpDownhour = upDown(timeGroup, "UpDownhour", "lhour", 0, 23, 130, 41, QStringLiteral("时"), lhour);
    UpDownmin = upDown(timeGroup, "UpDownmin", "lmin", 0, 59, 196, 41, QStringLiteral("分"), lmin);
    rbeveryhour = radio(timeGroup, "rbeveryhour", QStringLiteral("每小时"), 12, 66);
    UpDowneveryhour =
        upDown(timeGroup, "UpDowneveryhour", "leveryhour", 0, 59, 130, 64, QStringLiteral("分"), leveryhour);
    rbeverymin = radio(timeGroup, "rbeverymin", QStringLiteral("每分钟"), 250, 66);
    // Keeps exactly one time choice checked across the group; setState's array lists these four in
    // the same order, indexed by TipTimeChoice.
    auto* timeRadios = new QButtonGroup(this);
    for (QRadioButton* r : {rbstart, rbtimepoint, rbeveryhour, rbeverymin}) timeRadios->addButton(r);

    auto* dateGroup = new QGroupBox(QStringLiteral("日期"), this);
    dateGroup->setGeometry(8, 100, 341, 122);
    rbeveryday = radio(dateGroup, "rbeveryday", QStringLiteral("每日"), 12, 20);
    rbeverymon = radio(dateGroup, "rbeverymon", QStringLiteral("每月1号"), 90, 20);
    TrackBar1 = named(new QSlider(Qt::Horizontal, dateGroup), "TrackBar1");
    // Days 1..31 for the monthly rule. valueChanged also fires on setValue, so a value of 15 from
    // setState shows "15号" with no extra refresh.
    TrackBar1->setRange(1, 31);
    TrackBar1->setGeometry(180, 18, 120, 22);
    ltrack = named(label(dateGroup, QStringLiteral("1号"), 304, 22), "ltrack");
    ltrack->setFixedWidth(32);
    connect(TrackBar1, &QSlider::valueChanged, ltrack,
            [this](int day) { ltrack->setText(QString::number(day) + QStringLiteral("号")); });
    rbdatepoint = radio(dateGroup, "rbdatepoint", QStringLiteral("特定日期"), 12, 46);
    DateTimePicker1 = named(new QDateEdit(dateGroup), "DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-M-d"));
    DateTimePicker1->setGeometry(110, 44, 120, 24);
    rbeveryyear = radio(dateGroup, "rbeveryyear", QStringLiteral("每年"), 12, 72);
    UpDownmon = upDown(dateGroup, "UpDownmon", "lmon", 1, 12, 110, 70, QStringLiteral("月"), lmon);
    UpDownday = upDown(dateGroup, "UpDownday", "lday", 1, 31, 176, 70, QStringLiteral("号"), lday);
    rbweek = radio(dateGroup, "rbweek", QStringLiteral("指定星期"), 12, 96);
    // Monday first: cb[0] is 一 and cb[6] is 日, named cb1..cb7 and placed 34 px apart from x=100,
    // so cb7 sits at x=304.
    static constexpr std::array<const char*, 7> kDays{"一", "二", "三", "四", "五", "六", "日"};
    for (std::size_t i = 0; i < cb.size(); ++i) {
        const QByteArray name = "cb" + QByteArray::number(static_cast<int>(i + 1));
        cb[i] = check(dateGroup, name.constData(), QString::fromUtf8(kDays[i]),
                      100 + static_cast<int>(i) * 34, 96);
    }
    auto* dateRadios = new QButtonGroup(this);
    // Same order as setState's date array, which is indexed by TipDateChoice.
    for (QRadioButton* r : {rbeveryday, rbeverymon, rbdatepoint, rbeveryyear, rbweek})
        dateRadios->addButton(r);

    auto* taskGroup = new QGroupBox(QStringLiteral("任务"), this);
    taskGroup->setGeometry(8, 226, 341, 162);
    cbmemo = check(taskGroup, "cbmemo", QStringLiteral("弹出备忘窗口"), 12, 20);
    label(taskGroup, QStringLiteral("填写内容(限100个字之内)"), 130, 22)
        ->setStyleSheet(QStringLiteral("color: #666"));
    ememo = named(new QLineEdit(taskGroup), "ememo");
    ememo->setMaxLength(100);
    ememo->setGeometry(12, 42, 317, 22);
    cbopen = check(taskGroup, "cbopen", QStringLiteral("打开文件"), 12, 70);
    SpeedButton1 = named(new QToolButton(taskGroup), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("选择文件"));
    SpeedButton1->setGeometry(96, 68, 24, 22);
    lopen = named(new QLabel(taskGroup), "lopen");
    lopen->setGeometry(126, 70, 203, 18);
    cbshutdown = check(taskGroup, "cbshutdown", QStringLiteral("关机"), 12, 96);
    rbshutdown = radio(taskGroup, "rbshutdown", QStringLiteral("关机"), 96, 96);
    rbreboot = radio(taskGroup, "rbreboot", QStringLiteral("重启"), 160, 96);
    auto* shutdownRadios = new QButtonGroup(this);
    // A group of its own, so choosing shutdown or reboot never unchecks a time or date radio; the
    // pair only says what cbshutdown does.
    for (QRadioButton* r : {rbshutdown, rbreboot}) shutdownRadios->addButton(r);
    cbweb = check(taskGroup, "cbweb", QStringLiteral("打开网页(需要输入http:// 或ftp://)"), 12, 120);
    eweb = named(new QLineEdit(taskGroup), "eweb");
    eweb->setMaxLength(200);
    eweb->setGeometry(12, 138, 317, 22);

    sbok = named(new QPushButton(QStringLiteral("确定"), this), "sbok");
    sbok->setGeometry(180, 394, 80, 26);
    sbcancel = named(new QPushButton(QStringLiteral("取消"), this), "sbcancel");
    sbcancel->setGeometry(268, 394, 80, 26);
    // With no default or auto-default button, pressing Enter in ememo or eweb presses neither 确定
    // nor 取消.
    for (QPushButton* b : {sbok, sbcancel}) b->setAutoDefault(false);

    connect(sbok, &QPushButton::clicked, this, &TFormnewtip::sbokClick);
    connect(sbcancel, &QPushButton::clicked, this, &TFormnewtip::sbcancelClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormnewtip::SpeedButton1Click);
    // A public member, so callers can swap it; a cancelled file dialog returns an empty string.
    chooseFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("选择文件"));
    };

    // Runs last because setState touches every widget built above.
    setState(InitialTipDialog(clock().today()));
    makeFixedDialog(this);
    centreOnScreen(this);
}

TipDialogState TFormnewtip::state() const {
    TipDialogState s;
    // Falls through to start when none of the other three is checked; the date choice below falls
    // through to point in the same way.
    s.time = rbtimepoint->isChecked()   ? TipTimeChoice::point
             : rbeveryhour->isChecked() ? TipTimeChoice::everyhour
             : rbeverymin->isChecked()  ? TipTimeChoice::everymin
                                        : TipTimeChoice::start;
    s.hour = UpDownhour->position();
    s.minute = UpDownmin->position();
    s.everyHourMinute = UpDowneveryhour->position();
    s.date = rbeveryday->isChecked()    ? TipDateChoice::everyday
             : rbeverymon->isChecked()  ? TipDateChoice::everymon
             : rbeveryyear->isChecked() ? TipDateChoice::everyyear
             : rbweek->isChecked()      ? TipDateChoice::week
                                        : TipDateChoice::point;
    // Every field is read whatever rules are chosen, so values under an unchosen rule survive in
    // the state.
    s.pickerDate = fromQDate(DateTimePicker1->date());
    s.monthDay = TrackBar1->value();
    s.yearMonth = UpDownmon->position();
    s.yearDay = UpDownday->position();
    for (std::size_t i = 0; i < cb.size(); ++i) s.weekdays[i] = cb[i]->isChecked();
    s.memo = cbmemo->isChecked();
    s.memoText = ememo->text().toStdString();
    s.open = cbopen->isChecked();
    // The path comes from lopen's text, which only SpeedButton1Click and setState set; the user
    // cannot type it.
    s.openPath = lopen->text().toStdString();
    s.shutdown = cbshutdown->isChecked();
    // Only rbreboot is recorded; false stands for shutdown.
    s.reboot = rbreboot->isChecked();
    s.web = cbweb->isChecked();
    s.webAddress = eweb->text().toStdString();
    return s;
}

void TFormnewtip::setState(const TipDialogState& s) {
    QRadioButton* time[] = {rbstart, rbtimepoint, rbeveryhour, rbeverymin};
    // s.time must be one of the four TipTimeChoice values, whose order this array follows.
    time[static_cast<int>(s.time)]->setChecked(true);
    UpDownhour->setPosition(s.hour);
    UpDownmin->setPosition(s.minute);
    UpDowneveryhour->setPosition(s.everyHourMinute);
    QRadioButton* date[] = {rbeveryday, rbeverymon, rbdatepoint, rbeveryyear, rbweek};
    date[static_cast<int>(s.date)]->setChecked(true);
    DateTimePicker1->setDate(toQDate(s.pickerDate));
    TrackBar1->setValue(s.monthDay);
    UpDownmon->setPosition(s.yearMonth);
    UpDownday->setPosition(s.yearDay);
    // Each number label shows its up-down's position.
    for (auto [upDown, number] : {std::pair{UpDownhour, lhour},
                                  {UpDownmin, lmin},
                                  {UpDowneveryhour, leveryhour},
                                  {UpDownmon, lmon},
                                  {UpDownday, lday}})
        number->setText(QString::number(upDown->position()));
    for (std::size_t i = 0; i < cb.size(); ++i) cb[i]->setChecked(s.weekdays[i]);
    cbmemo->setChecked(s.memo);
    ememo->setText(qtext(s.memoText));
    cbopen->setChecked(s.open);
    lopen->setText(qtext(s.openPath));
    cbshutdown->setChecked(s.shutdown);
    (s.reboot ? rbreboot : rbshutdown)->setChecked(true);
    cbweb->setChecked(s.web);
    eweb->setText(qtext(s.webAddress));
}

void TFormnewtip::sbokClick() {
    // An empty refusal means valid. Otherwise its text is shown and the dialog stays open with
    // result unchanged.
    const std::string refusal = ValidateTipDialog(state());
    if (!refusal.empty()) {
        showMessage(this, qtext(refusal));
        return;
    }
    result = 1;
    accept();
}

void TFormnewtip::sbcancelClick() {
    result = 0;
    reject();
}

void TFormnewtip::SpeedButton1Click() {
    // An empty result (cancel) keeps the path chosen before.
    const QString file = chooseFile(this);
    if (!file.isEmpty()) lopen->setText(file);
}

} // namespace tlv
