#pragma once
// The tray icon's menu: Tolvane's main user interface. Item object names are part of the program's
// interface (the skin chooser and the floating windows' own menus find items by name), and the
// check marks of each window's items are that window's live show, click-through and always-on-top
// flags. A programmatic click is QAction::trigger(): it flips a check item exactly like a user's.
#include "core/windowkeys.h"

#include <QMenu>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tlv {

class WindowHost;

class TFormpop : public QObject {
    Q_OBJECT
public:
    explicit TFormpop(QObject* parent = nullptr);
    ~TFormpop() override;

    QMenu* PopupMenu1 = nullptr;

    // The item with this object name; throws std::logic_error for an unknown name.
    QAction* item(const QString& name) const;
    bool isChecked(const QString& name) const;
    // Runs an item as a click does.
    void click(const QString& name);

    // Names of a window's items: "n" + key + what, e.g. windowItem(WindowKey::clock, "show").
    static QString windowItem(WindowKey key, const char* what);
    static QString touItem(WindowKey key, int step); // step 1..10 -> "n<key>tou10" .. "n<key>tou100"

    bool isShown(WindowKey key) const { return isChecked(windowItem(key, "show")); }
    bool isMouse(WindowKey key) const { return isChecked(windowItem(key, "mouse")); }
    bool isTop(WindowKey key) const { return isChecked(windowItem(key, "top")); }
    // Step of the checked transparency item, 0 when none is checked.
    int checkedTouStep(WindowKey key) const;

    // Sets a check mark without running the item's action.
    void setChecked(const QString& name, bool checked);
    // Runs the show action of a window without flipping its item (settings load).
    void runShowAction(WindowKey key);
    // Checks the transparency item of every window that matches curuser's step.
    void CheckTouItems();

    // Gives a plain item its action. Each item is bound once, by the subsystem that owns it.
    void bind(const QString& name, std::function<void()> handler);
    // Plain items that no subsystem has bound yet, in menu order.
    QStringList unboundItems() const;

    void setWindowHost(WindowHost* host) { host_ = host; }
    WindowHost* windowHost() const { return host_; }

signals:
    void exitRequested();       // "退出", confirmed
    void switchUserRequested(); // "切换用户"
    void paperPlayChanged(bool playing);

private:
    void build();
    QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    void buildWindowsMenu(QMenu* menu);
    void buildWindowSubmenu(QMenu* parent, const WindowInfo& info);
    void onShowItem(WindowKey key);
    void onFlagItem(WindowKey key);
    void onTouItem(WindowKey key, int step);
    void confirmExit();

    WindowHost* host_ = nullptr;
    QMap<QString, QAction*> items_;
    QStringList plainItems_; // items that get their action through bind(), in menu order
    QSet<QString> bound_;
};

} // namespace tlv
