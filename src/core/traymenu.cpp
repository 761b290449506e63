/*
 * Builds the whole tray menu once, at construction, and registers every item and submenu action in
 * items_ under its object name, so code elsewhere reaches items only by name through item(),
 * click() and isChecked(). Feature items are only listed in plainItems_ and stay inert until a
 * subsystem gives them an action with bind(). Window items act directly: their check marks drive
 * the WindowHost, curuser's per-window entry and requestSettingsSave(). The "all windows" items
 * never change state themselves; they click each window's own item, so every change takes the same
 * path as a single click.
 */
#include "core/traymenu.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/trayitems.h"
#include "core/windowhost.h"

#include <QActionGroup>

#include <stdexcept>

namespace tlv {
namespace {

// One "统一设置透明度" item: its object name, its caption, and the step (1..10) it clicks on every
// window's transparency submenu.
struct GlobalStep {
    const char* name;
    const char* caption;
    int step;
};
// The "统一设置透明度" items; their names are historical and kept as they are.
constexpr GlobalStep kGlobalSteps[] = {
    {"N1001", "100%", 10}, {"N9011", "90%", 9}, {"N8012", "80%", 8}, {"N7012", "70%", 7}, {"N6012", "60%", 6},
    {"N5012", "50%", 5},   {"N4012", "40%", 4}, {"N3012", "30%", 3}, {"N2013", "20%", 2}, {"N1012", "10%", 1},
};

struct ExtraItem {
    const char* name;
    const char* caption;
};
// Extra items some window submenus carry after a separator.
const std::vector<ExtraItem>& extraItems(WindowKey key) {
    // Function statics keep the returned references valid after the call. A window with no extras
    // gets the empty list, so buildWindowSubmenu adds neither a separator nor any items for it.
    static const std::vector<ExtraItem> none;
    static const std::vector<ExtraItem> wea{{items::weatherRefresh, "刷新天气"},
                                            {items::weatherCity, "设置天气城市"}};
    static const std::vector<ExtraItem> mon{{items::calendarJump, "跳到指定月份"},
                                            {items::calendarThisMonth, "跳到本月"},
                                            {items::calendarNextMonth, "下一月"},
                                            {items::calendarPreviousMonth, "上一月"}};
    static const std::vector<ExtraItem> dir{{items::diskChoice, "更改显示的硬盘"}};
    static const std::vector<ExtraItem> call{{items::contactsGroup, "更换群组"},
                                             {items::contactsNextPage, "下一页"},
                                             {items::contactsPreviousPage, "上一页"},
                                             {items::contactsJump, "跳到指定页"}};
    static const std::vector<ExtraItem> life{{items::lifeRefresh, "立即刷新"}};
    switch (key) {
    case WindowKey::wea:
        return wea;
    case WindowKey::mon:
        return mon;
    case WindowKey::dir:
        return dir;
    case WindowKey::call:
        return call;
    case WindowKey::life:
        return life;
    default:
        return none;
    }
}

// Builds the QString from pointer and length, so the view does not need a terminating null.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TFormpop::TFormpop(QObject* parent) : QObject(parent) {
    build();
}

TFormpop::~TFormpop() {
    delete PopupMenu1;
}

QString TFormpop::windowItem(WindowKey key, const char* what) {
    return QStringLiteral("n") + qs(windowInfo(key).name) + QString::fromLatin1(what);
}

// The transparency submenu itself is named windowItem(key, "tou"), and its items only add the
// percentage, so step 7 gives that name followed by "70".
QString TFormpop::touItem(WindowKey key, int step) {
    return windowItem(key, "tou") + QString::number(step * 10);
}

// items_ holds submenu actions as well as items, so a submenu can also be fetched by name.
QAction* TFormpop::item(const QString& name) const {
    auto it = items_.find(name);
    if (it == items_.end()) throw std::logic_error("no tray menu item " + name.toStdString());
    return *it;
}

// Only plain items can be bound. Exit, switch user, wallpaper play/stop, the "all windows" items
// and each window's check and transparency items already get their actions in build(), so binding
// one of them throws. A second bind of the same name also throws, so an item never runs two
// handlers.
void TFormpop::bind(const QString& name, std::function<void()> handler) {
    if (!plainItems_.contains(name))
        throw std::logic_error("tray menu item " + name.toStdString() + " cannot be bound");
    if (bound_.contains(name))
        throw std::logic_error("tray menu item " + name.toStdString() + " is bound twice");
    bound_.insert(name);
    connect(item(name), &QAction::triggered, this, std::move(handler));
}

QStringList TFormpop::unboundItems() const {
    QStringList unbound;
    for (const QString& name : plainItems_)
        if (!bound_.contains(name)) unbound.append(name);
    return unbound;
}

bool TFormpop::isChecked(const QString& name) const {
    return item(name)->isChecked();
}

void TFormpop::click(const QString& name) {
    item(name)->trigger();
}

void TFormpop::setChecked(const QString& name, bool checked) {
    item(name)->setChecked(checked);
}

// The transparency items of one window share an exclusive group, so at most one is checked. The
// scan returns the lowest checked step, or 0 before any item has been checked.
int TFormpop::checkedTouStep(WindowKey key) const {
    for (int step = 1; step <= 10; ++step)
        if (isChecked(touItem(key, step))) return step;
    return 0;
}

QMenu* TFormpop::addSubmenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* sub = parent->addMenu(caption);
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    items_.insert(QString::fromLatin1(name), sub->menuAction());
    return sub;
}

QAction* TFormpop::addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    items_.insert(a->objectName(), a);
    return a;
}

// PopupMenu1 has no parent, so the destructor deletes it. The order of the addItem calls sets the
// menu order and therefore the order in which unboundItems() reports names.
void TFormpop::build() {
    PopupMenu1 = new QMenu();
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* m = PopupMenu1;
    // Marks an item as plain, meaning it may be bound later.
    auto feature = [this](QAction* a) { plainItems_.append(a->objectName()); };

    // exitRequested is emitted only after the yes/no question is answered yes.
    connect(addItem(m, "N1", "退出"), &QAction::triggered, this, &TFormpop::confirmExit);
    connect(addItem(m, "N2", "切换用户"), &QAction::triggered, this, &TFormpop::switchUserRequested);
    m->addSeparator();
    QMenu* help = addSubmenu(m, "N4", "帮助");
    for (auto [name, caption] : {std::pair{items::about, "作者介绍"},
                                 {items::authorSite, "访问作者的网站"},
                                 {items::authorForum, "访问作者的贴吧"},
                                 {items::authorBlog, "访问作者的博客"}})
        feature(addItem(help, name, caption));
    feature(addItem(m, items::onlineUpdate, "在线升级"));
    m->addSeparator();
    feature(addItem(m, items::settings, "设置"));
    QMenu* extra = addSubmenu(m, "N12", "副功能");
    feature(addItem(extra, items::openCdTray, "打开光驱"));
    feature(addItem(extra, items::closeCdTray, "关闭光驱"));
    QMenu* skins = addSubmenu(m, "N35", "皮肤");
    feature(addItem(skins, items::changeSkin, "更换皮肤"));
    feature(addItem(skins, items::skinEditor, "Ostrel"));
    feature(addItem(skins, items::moreSkins, "下载更多皮肤"));
    m->addSeparator();

    QMenu* paper = addSubmenu(m, "N24", "壁纸自动换");
    // Play and stop are exclusive. Stop starts out checked, so the rotation is off until play is
    // chosen. paperPlayChanged fires only on a trigger (a user's click or click()), never on
    // setChecked().
    auto* paperGroup = new QActionGroup(this);
    QAction* play = addItem(paper, items::paperPlay, "开始");
    QAction* stop = addItem(paper, items::paperStop, "暂停");
    for (QAction* a : {play, stop}) {
        a->setCheckable(true);
        paperGroup->addAction(a);
    }
    stop->setChecked(true);
    connect(play, &QAction::triggered, this, [this] { emit paperPlayChanged(true); });
    connect(stop, &QAction::triggered, this, [this] { emit paperPlayChanged(false); });
    paper->addSeparator();
    feature(addItem(paper, items::paperNext, "换一张"));
    feature(addItem(paper, items::paperInterval, "设置间隔时间"));
    paper->addSeparator();
    feature(addItem(paper, items::paperQuickAdd, "快速添加图片"));
    feature(addItem(paper, items::paperManager, "图片管理"));

    feature(addItem(m, items::festivalManager, "节日管理"));
    feature(addItem(m, items::calendarExport, "导出日历"));
    QMenu* notes = addSubmenu(m, "N25", "便条本");
    feature(addItem(notes, items::noteQuickAdd, "快速添加"));
    feature(addItem(notes, items::noteManager, "便条管理"));
    QMenu* calls = addSubmenu(m, "N26", "通讯录");
    feature(addItem(calls, items::contactQuickAdd, "快速添加通讯人"));
    feature(addItem(calls, items::contactManager, "通讯录管理"));
    QMenu* tips = addSubmenu(m, "N27", "任务管家");
    feature(addItem(tips, items::taskQuickAdd, "快速添加任务"));
    feature(addItem(tips, items::taskManager, "任务管理"));
    buildWindowsMenu(addSubmenu(m, "N28", "浮动窗口"));
}

void TFormpop::buildWindowsMenu(QMenu* menu) {
    QMenu* all = addSubmenu(menu, "N56", "统一设置透明度");
    for (const auto& g : kGlobalSteps) {
        int step = g.step;
        // Each per-window click runs that window's onTouItem, which stores the step, asks for a
        // save and sets the opacity. For the 50% item, step 5 clicks touItem(key, 5) for every
        // window in kWindows.
        connect(addItem(all, g.name, g.caption), &QAction::triggered, this, [this, step] {
            for (const auto& w : kWindows) click(touItem(w.key, step));
        });
    }
    // "是" clicks every item not yet in the wanted state, "否" every one that is.
    auto addAllItems = [this](QMenu* sub, const char* yes, const char* no, const char* what) {
        for (auto [name, wanted] : {std::pair{yes, true}, {no, false}}) {
            connect(addItem(sub, name, wanted ? "是" : "否"), &QAction::triggered, this,
                    [this, what, wanted] {
                        for (const auto& w : kWindows)
                            if (isChecked(windowItem(w.key, what)) != wanted) click(windowItem(w.key, what));
                    });
        }
    };
    addAllItems(addSubmenu(menu, "N57", "全部为鼠标穿透"), "N59", "N58", "mouse");
    addAllItems(addSubmenu(menu, "N60", "全部为始终最前"), "N63", "N61", "top");
    menu->addSeparator();
    for (const auto& w : kWindows) buildWindowSubmenu(menu, w);
}

void TFormpop::buildWindowSubmenu(QMenu* parent, const WindowInfo& info) {
    const WindowKey key = info.key;
    // Copied into a QByteArray because addSubmenu takes a null-terminated const char* and the view
    // need not end in one.
    QByteArray subName(info.menuItem.data(), static_cast<qsizetype>(info.menuItem.size()));
    QMenu* sub = addSubmenu(parent, subName.constData(), qs(info.caption));

    auto addCheck = [&](const char* what, const char* caption) {
        QByteArray name = windowItem(key, what).toLatin1();
        QAction* a = addItem(sub, name.constData(), caption);
        a->setCheckable(true);
        return a;
    };
    // These items are checkable, so a trigger flips the check before the handler runs, and the
    // handlers read the new state through isShown().
    connect(addCheck("show", "显示"), &QAction::triggered, this, [this, key] { onShowItem(key); });
    connect(addCheck("mouse", "鼠标穿透"), &QAction::triggered, this, [this, key] { onFlagItem(key); });
    connect(addCheck("top", "始终最前"), &QAction::triggered, this, [this, key] { onFlagItem(key); });

    QByteArray touName = windowItem(key, "tou").toLatin1();
    QMenu* tou = addSubmenu(sub, touName.constData(), "透明度(%)");
    auto* group = new QActionGroup(this);
    // Added from 100% down, so the highest opacity comes first in the submenu. The group makes
    // checking one item uncheck the others.
    for (int step = 10; step >= 1; --step) {
        QByteArray name = touItem(key, step).toLatin1();
        QAction* a = addItem(tou, name.constData(), QString::number(step * 10));
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, key, step] { onTouItem(key, step); });
    }

    const auto& extras = extraItems(key);
    if (!extras.empty()) sub->addSeparator();
    // Extras count as plain items and receive their actions through bind(), from the subsystem
    // that owns the window.
    for (const auto& e : extras) plainItems_.append(addItem(sub, e.name, e.caption)->objectName());
}

// Acts on the current check mark without changing it: checked creates the window, unchecked
// destroys it. Nothing happens until a host is set.
void TFormpop::runShowAction(WindowKey key) {
    if (!host_) return;
    if (isShown(key))
        host_->createWindow(key);
    else
        host_->destroyWindow(key);
}

void TFormpop::onShowItem(WindowKey key) {
    runShowAction(key);
    requestSettingsSave();
}

// Click-through and always-on-top are fixed when a window is created, hence the re-creation.
void TFormpop::onFlagItem(WindowKey key) {
    // The save is asked for before the host check, so the flag is stored even for a hidden window.
    requestSettingsSave();
    if (!host_ || !isShown(key)) return;
    host_->destroyWindow(key);
    host_->createWindow(key);
}

void TFormpop::onTouItem(WindowKey key, int step) {
    setChecked(touItem(key, step), true);
    // Only a shown window has its opacity changed here; curuser keeps the step either way.
    curuser.fu[windowIndex(key)].tou = step;
    requestSettingsSave();
    if (host_ && isShown(key)) host_->setWindowOpacity(key, opacityFromStep(step));
}

// setChecked does not trigger the items, so loading causes neither a save nor an opacity change. A
// step outside 1..10 leaves that window's marks as they were.
void TFormpop::CheckTouItems() {
    for (const auto& w : kWindows) {
        int step = curuser.fu[windowIndex(w.key)].tou;
        if (step >= 1 && step <= 10) setChecked(touItem(w.key, step), true);
    }
}

void TFormpop::confirmExit() {
    if (askYesNo(nullptr, "你真的要退出这么好用的软件吗?")) emit exitRequested();
}

} // namespace tlv
