/*
 * Builds the settings dialog. The personal tab holds chime, health, refresh-interval, lead-time
 * and weather-source controls, the users tab lists accounts with create, delete and password
 * buttons, and the program tab holds the autostart box. Each refresh interval and lead time is
 * recorded in intervals_ or leadTimes_ with the curuser members it maps to, so reload, apply and
 * restore-defaults all walk the same lists. Showing the dialog reloads every control from curuser
 * and the store. Apply writes the controls back into curuser, reapplies the timers and saves the
 * row and autostart flag; OK applies and then closes.
 */
#include "core/settingsform.h"

#include "core/appstate.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/newuserform.h"
#include "core/settingstexts.h"
#include "core/system.h"
#include "core/tdm.h"
#include "core/traymenu.h"
#include "core/updown.h"
#include "core/users.h"
#include "core/windowhost.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tlv {
namespace {

// A sunken, centred panel that shows a number. The minimum width keeps short numbers from
// shrinking it.
QLabel* numberLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(34);
    return label;
}

// Every up-down starts at 1; only the top of the range differs per caller.
TUpDown* upDown(QWidget* parent, const QString& name, int max) {
    auto* ud = new TUpDown(parent);
    ud->setObjectName(name);
    ud->setRange(1, max);
    return ud;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    // Without auto-default, a focused button in a dialog does not become the one that Enter
    // presses.
    b->setAutoDefault(false);
    return b;
}

// The explicit size means the whole std::string is converted, not just the part before a zero
// byte.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TFormset::TFormset(Tdm& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName("Formset");
    setWindowTitle("Tolvane--设置");
    // close() from OK or Cancel destroys the dialog instead of only hiding it.
    setAttribute(Qt::WA_DeleteOnClose);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = buildPersonalTab();
    TabSheet2 = buildUsersTab();
    TabSheet3 = buildProgramTab();
    PageControl1->addTab(TabSheet1, "个人设置");
    PageControl1->addTab(TabSheet2, "用户管理");
    PageControl1->addTab(TabSheet3, "软件设置");

    SpeedButton9 = button(this, "SpeedButton9", "还原个人默认值");
    sbying = button(this, "sbying", "应用");
    sbok = button(this, "sbok", "确定");
    sbcancel = button(this, "sbcancel", "取消");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton9);
    buttons->addStretch();
    for (QPushButton* b : {sbying, sbok, sbcancel}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);

    connect(SpeedButton9, &QPushButton::clicked, this, &TFormset::SpeedButton9Click);
    connect(sbying, &QPushButton::clicked, this, &TFormset::sbyingClick);
    connect(sbok, &QPushButton::clicked, this, &TFormset::sbokClick);
    connect(sbcancel, &QPushButton::clicked, this, &TFormset::sbcancelClick);
    // SpeedButton8, 6 and 7 exist only once buildUsersTab has run above. Connecting them before
    // the tabs were built would pass null senders.
    connect(SpeedButton8, &QPushButton::clicked, this, &TFormset::SpeedButton8Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TFormset::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TFormset::SpeedButton7Click);

    // The layout's size hint is applied first, so the fixed size and the centring use the final
    // size.
    resize(sizeHint());
    makeFixedDialog(this);
    centreOnScreen(this);
}

QWidget* TFormset::buildPersonalTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet1");

    auto* chime = new QGroupBox("报时设置", tab);
    rbbaoone = new QRadioButton("每一小时", chime);
    rbbaohalf = new QRadioButton("每半小时", chime);
    rbbaowu = new QRadioButton("无", chime);
    auto* chimeRow = new QHBoxLayout(chime);
    for (auto [radio, name] :
         {std::pair{rbbaoone, "rbbaoone"}, {rbbaohalf, "rbbaohalf"}, {rbbaowu, "rbbaowu"}}) {
        radio->setObjectName(name);
        chimeRow->addWidget(radio);
    }

    auto* eye = new QGroupBox("使用电脑提示", tab);
    cbeye = new QCheckBox("启动健康", eye);
    cbeye->setObjectName("cbeye");
    cbnotify = new QCheckBox("提醒也发到桌面通知", eye);
    cbnotify->setObjectName("cbnotify");
    auto* eyeColumn = new QVBoxLayout(eye);
    eyeColumn->addWidget(cbeye);
    eyeColumn->addWidget(cbnotify);

    auto* top = new QHBoxLayout;
    // The chime and health groups share the top row at a 3:2 width ratio.
    top->addWidget(chime, 3);
    top->addWidget(eye, 2);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(buildIntervals());
    layout->addWidget(buildLeadTimes());
    layout->addWidget(buildWeatherSource());
    layout->addStretch();
    return tab;
}

QWidget* TFormset::buildWeatherSource() {
    auto* group = new QGroupBox("天气预报来源");
    rbweaforecast = new QRadioButton("天气预报服务 (Open-Meteo)", group);
    rbweaforecast->setObjectName("rbweaforecast");
    rbweapage = new QRadioButton("天气网页 (城市编号)", group);
    rbweapage->setObjectName("rbweapage");
    auto* row = new QHBoxLayout(group);
    row->addWidget(rbweaforecast);
    row->addWidget(rbweapage);
    row->addStretch();
    return group;
}

QWidget* TFormset::buildIntervals() {
    auto* group = new QGroupBox("刷新设置");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    // The last argument is the position that SpeedButton9 restores. For example, cpu position 10
    // times scale 100 stores cpumsec 1000, and ram position 2 times scale 1 stores ramsec 2.
    addInterval(grid, 0, 0, udweather, lweather, "weather", "小时", "刷新天气预报", &tuser::weahour, 1);
    addInterval(grid, 1, 0, udlizhi, llizhi, "lizhi", "秒钟", "刷新生活之友", &tuser::lifesec, 1);
    addInterval(grid, 2, 0, udcpu, lcpu, "cpu", "秒", "刷新CPU使用率", &tuser::cpumsec, 10);
    addInterval(grid, 3, 0, udram, lram, "ram", "秒", "刷新内存情况", &tuser::ramsec, 2);
    addInterval(grid, 0, 1, uddir, ldir, "dir", "秒", "刷新硬盘情况", &tuser::dirsec, 2);
    addInterval(grid, 1, 1, udnote, lnote, "note", "秒", "刷新便条本", &tuser::notesec, 10);
    addInterval(grid, 2, 1, udinfo, linfo, "info", "秒", "刷新信息栏", &tuser::infosec, 10);
    // Grid column 5 stays empty. It is the gap between the left rows (cells 0..4) and the right
    // rows (cells 6..10).
    grid->setColumnMinimumWidth(5, 24);
    return group;
}

void TFormset::addInterval(QGridLayout* grid, int row, int column, TUpDown*& ud, QLabel*& label,
                           const char* name, const char* unit, const char* what, int tuser::*field,
                           int defaultPosition) {
    // The label and up-down are written through the reference parameters, so members such as udcpu
    // and lcpu point at this row's widgets.
    QWidget* parent = grid->parentWidget();
    // The up-down's range comes from the same RefreshInterval table that RefreshIntervalMs clamps
    // by, so the dialog offers only what the timers accept.
    const RefreshInterval& range = refreshInterval(field);
    label = numberLabel(parent, (QByteArray("l") + name).constData());
    ud = upDown(parent, QStringLiteral("ud") + QString::fromUtf8(name), range.maxPosition);
    // Each row takes six grid columns: caption, number, up-down, unit, description and the gap.
    const int at = column * 6;
    grid->addWidget(new QLabel("每隔", parent), row, at);
    grid->addWidget(label, row, at + 1);
    grid->addWidget(ud, row, at + 2);
    grid->addWidget(new QLabel(QString::fromUtf8(unit), parent), row, at + 3);
    grid->addWidget(new QLabel(QString::fromUtf8(what), parent), row, at + 4);
    intervals_.push_back({ud, label, field, range.scale, defaultPosition});
    // The lambda captures a copy of the entry rather than a reference into intervals_, which later
    // push_backs may reallocate.
    const Interval interval = intervals_.back();
    connect(ud, &TUpDown::clicked, this, [this, interval] { showPosition(interval); });
}

QWidget* TFormset::buildLeadTimes() {
    auto* group = new QGroupBox("信息栏设置");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    addLeadTime(grid, 0, cbfes, udfes, lfes, "fes", "提示节日到来", &tuser::isfestip, &tuser::festipday);
    addLeadTime(grid, 1, cbbirth, udbirth, lbirth, "birth", "提示生日(通讯录)到来", &tuser::isbirthtip,
                &tuser::birthtipday);
    // Column 5 takes the spare width, which keeps the five cells packed to the left.
    grid->setColumnStretch(5, 1);
    return group;
}

void TFormset::addLeadTime(QGridLayout* grid, int row, QCheckBox*& box, TUpDown*& ud, QLabel*& label,
                           const char* name, const char* caption, int tuser::*enabled, int tuser::*days) {
    QWidget* parent = grid->parentWidget();
    box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName((QByteArray("cb") + name).constData());
    label = numberLabel(parent, (QByteArray("l") + name).constData());
    // Lead times are limited to 1..99 days, with no RefreshInterval entry behind them.
    ud = upDown(parent, QStringLiteral("ud") + QString::fromUtf8(name), 99);
    grid->addWidget(box, row, 0);
    grid->addWidget(new QLabel("提前", parent), row, 1);
    grid->addWidget(label, row, 2);
    grid->addWidget(ud, row, 3);
    grid->addWidget(new QLabel("天提示", parent), row, 4);
    leadTimes_.push_back({box, ud, label, enabled, days});
    // The lambda holds copies of these two pointers, so it keeps this row's widgets and does not
    // depend on the reference parameters.
    TUpDown* upDownOfBox = ud;
    QLabel* labelOfBox = label;
    // The box enables its up-down while it is checked. The label follows the up-down only on a
    // click, so a stored value above 99 stays shown until then.
    connect(box, &QCheckBox::toggled, ud, &QWidget::setEnabled);
    connect(ud, &TUpDown::clicked, this,
            [upDownOfBox, labelOfBox] { labelOfBox->setNum(upDownOfBox->position()); });
}

QWidget* TFormset::buildUsersTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet2");
    SpeedButton8 = button(tab, "SpeedButton8", "新建用户");
    SpeedButton6 = button(tab, "SpeedButton6", "删除用户");
    SpeedButton7 = button(tab, "SpeedButton7", "修改密码");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SpeedButton8, SpeedButton6, SpeedButton7}) buttons->addWidget(b);
    buttons->addStretch();

    // Five columns, one for each of the five texts that UserTableLine gives per user. Selection is
    // by whole row, one row at a time, and cells cannot be edited.
    ListView1 = new QTableWidget(0, 5, tab);
    ListView1->setObjectName("ListView1");
    ListView1->setHorizontalHeaderLabels({"用户名", "自动登录", "有密码", "创建日期", "使用时间"});
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    ListView1->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(buttons);
    layout->addWidget(ListView1);
    return tab;
}

QWidget* TFormset::buildProgramTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet3");
    auto* group = new QGroupBox("软件设置", tab);
    cbrun = new QCheckBox("程序开机自动运行", group);
    cbrun->setObjectName("cbrun");
    (new QVBoxLayout(group))->addWidget(cbrun);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch();
    return tab;
}

void TFormset::showEvent(QShowEvent* event) {
    // Every show reloads from curuser and the store, so users added or deleted elsewhere since the
    // last show appear.
    ReloadSettingsDialog();
    QDialog::showEvent(event);
}

void TFormset::showPosition(const Interval& interval) {
    // Only the CPU label is text built from the position by CpuIntervalText. Every other label is
    // the bare position.
    if (interval.upDown == udcpu)
        interval.label->setText(fromUtf8(CpuIntervalText(udcpu->position())));
    else
        interval.label->setNum(interval.upDown->position());
}

void TFormset::ReloadSettingsDialog() {
    reloadPersonalTab();
    fillUserTable();
    // isrun comes from tableinfo, which is shared by all users, not from the logged-in user's row.
    cbrun->setChecked(ReadIsRun(database()));
}

void TFormset::reloadPersonalTab() {
    // Any bao other than "one" or "half" checks the "无" button.
    if (curuser.bao == "one")
        rbbaoone->setChecked(true);
    else if (curuser.bao == "half")
        rbbaohalf->setChecked(true);
    else
        rbbaowu->setChecked(true);
    // The label shows the stored number even where the up-down stops at its limit; the CPU
    // label alone is built from the up-down, in tenths of a second.
    for (const Interval& i : intervals_) {
        // Integer division maps the stored value to a position. For example, cpumsec 1550 divided
        // by scale 100 gives position 15, so applying later stores 1500.
        i.upDown->setPosition(curuser.*i.field / i.scale);
        if (i.upDown == udcpu)
            showPosition(i);
        else
            i.label->setNum(curuser.*i.field);
    }
    for (const LeadTime& t : leadTimes_) {
        t.box->setChecked(curuser.*t.enabled == 1);
        // Set directly, because setChecked emits toggled only when the state changes, and the
        // up-down may be out of step with an unchanged box.
        t.upDown->setEnabled(t.box->isChecked());
        t.upDown->setPosition(curuser.*t.days);
        t.label->setNum(curuser.*t.days);
    }
    cbeye->setChecked(curuser.iseye == 1);
    cbnotify->setChecked(curuser.isnotify == 1);
    (curuser.weasource == "page" ? rbweapage : rbweaforecast)->setChecked(true);
}

void TFormset::fillUserTable() {
    // clearContents keeps the headers. setRowCount then sizes the table to the current users and
    // drops any surplus rows.
    ListView1->clearContents();
    const std::vector<UserSummary> users = UserTable(database());
    ListView1->setRowCount(static_cast<int>(users.size()));
    for (int row = 0; row < ListView1->rowCount(); ++row) {
        const auto line = UserTableLine(users[static_cast<std::size_t>(row)]);
        for (int column = 0; column < 5; ++column)
            ListView1->setItem(row, column,
                               new QTableWidgetItem(fromUtf8(line[static_cast<std::size_t>(column)])));
    }
    // The last column stays stretched to the table's edge: sizing it to its contents would fix it.
    for (int column = 0; column + 1 < ListView1->columnCount(); ++column)
        ListView1->resizeColumnToContents(column);
}

// Any selected cell gives its row's user, read from column 0. The result is empty when nothing is
// selected.
QString TFormset::selectedUser() const {
    const QList<QTableWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) return {};
    QTableWidgetItem* name = ListView1->item(selected.first()->row(), 0);
    return name ? name->text() : QString();
}

void TFormset::sbyingClick() {
    // With neither the hourly nor the half-hourly button checked, the value stored is "wu".
    curuser.bao = rbbaoone->isChecked() ? "one" : rbbaohalf->isChecked() ? "half" : "wu";
    // The stored value is the position times the scale. For example, cpu position 15 times 100
    // gives 1500.
    for (const Interval& i : intervals_) curuser.*i.field = i.upDown->position() * i.scale;
    // A lead time is the number its label shows, which may be the stored one beyond the up-down's range.
    for (const LeadTime& t : leadTimes_) {
        curuser.*t.enabled = t.box->isChecked() ? 1 : 0;
        // toInt gives 0 for a label that does not hold a number.
        curuser.*t.days = t.label->text().toInt();
    }
    curuser.iseye = cbeye->isChecked() ? 1 : 0;
    curuser.isnotify = cbnotify->isChecked() ? 1 : 0;
    curuser.weasource = rbweapage->isChecked() ? "page" : "forecast";

    // Timers are reapplied from the updated curuser before the row is saved. The window flags
    // saved are taken from the tray menu, not from this dialog.
    dm_.ApplyTimers();
    SaveUserSettings(database(), curuser, dm_.flagsFromMenu());
    // The window host may not exist yet; in that case there are no window timers to retime.
    if (WindowHost* host = dm_.pop()->windowHost()) host->applyTimerIntervals();
    StoreIsRun(database(), cbrun->isChecked());
    // ApplyAutoRun gets the store after the new isrun has been written to it.
    ApplyAutoRun(database());
}

void TFormset::sbokClick() {
    sbyingClick();
    // Apply runs in full before closing, and closing then deletes the dialog.
    close();
}

void TFormset::sbcancelClick() {
    close();
}

// Restores the controls only, to the values a new user's row starts with: hourly chime, 7-day lead
// times, health, notifications and the forecast source. Nothing reaches curuser or the store until
// Apply or OK.
void TFormset::SpeedButton9Click() {
    rbbaoone->setChecked(true);
    for (const Interval& i : intervals_) {
        i.upDown->setPosition(i.defaultPosition);
        showPosition(i);
    }
    for (const LeadTime& t : leadTimes_) {
        t.box->setChecked(true);
        t.upDown->setPosition(7);
        t.label->setNum(7);
    }
    cbeye->setChecked(true);
    cbnotify->setChecked(true);
    rbweaforecast->setChecked(true);
}

void TFormset::SpeedButton8Click() {
    TFormnewuser dialog(this);
    // Modal. The reload afterwards shows any user the dialog created, and it also resets the
    // personal tab from curuser, dropping unapplied edits there.
    dialog.exec();
    ReloadSettingsDialog();
}

void TFormset::SpeedButton6Click() {
    const QString name = selectedUser();
    if (name.isEmpty()) {
        showMessage(this, "欲删除,先选定");
        return;
    }
    if (!askYesNo(this, "真的要删除?删后无法恢复")) return;
    Database& db = database();
    const std::string stdName = name.toStdString();
    const std::optional<UserRow> user = FindUser(db, stdName);
    if (!user) { // another copy of the program deleted it meanwhile
        ReloadSettingsDialog();
        return;
    }
    // A user with a password must give it, trimmed of spaces, and it must pass the exact check,
    // not the one that ignores letter case.
    if (!user->noPassword) {
        const std::string answer = TrimSpaces(askPassword(this, "删除需要密码", "输入密码吧").toStdString());
        if (!PasswordMatchesExactly(db, user->name, answer)) {
            showMessage(this, "密码错误");
            return;
        }
    }
    // Deleting runs only after the row was found again just above, since the table may be stale.
    DeleteUser(db, apppath(), user->id, user->name);
    ReloadSettingsDialog();
    // The logged-in user is gone: the program ends through its usual exit steps, which find no
    // row left to write into.
    if (user->id == curuser.ID) dm_.Close();
}

void TFormset::SpeedButton7Click() {
    const QString name = selectedUser();
    if (name.isEmpty()) {
        showMessage(this, "欲改密码,先选定");
        return;
    }
    Database& db = database();
    const std::optional<UserRow> user = FindUser(db, name.toStdString());
    // The row has vanished, so only the user table is refreshed; the personal tab keeps its edits.
    if (!user) {
        fillUserTable();
        return;
    }
    // As with deletion, the old password must match exactly before a new one is asked for.
    if (!user->noPassword) {
        const std::string old = TrimSpaces(askPassword(this, "更改密码", "请输入旧密码").toStdString());
        if (!PasswordMatchesExactly(db, user->name, old)) {
            showMessage(this, "密码不对!");
            return;
        }
    }
    const std::string password =
        TrimSpaces(askPassword(this, "更改密码", "请输入新密码(想取消就留空)").toStdString());
    // An empty answer after trimming cancels. A password made only of spaces therefore cannot be
    // set.
    if (password.empty()) return;
    ChangePassword(db, user->name, password);
    fillUserTable();
}

} // namespace tlv
