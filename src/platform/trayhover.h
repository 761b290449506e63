#pragma once
// Hover and button-up over the tray icon. On XEmbed tray hosts Qt draws the icon in a small widget
// of its own (QSystemTrayIconSys), made anew whenever a tray host appears; watching the
// application's mouse events for that widget gives both, whenever the host starts.
// StatusNotifierItem hosts send no hover at all: there only QSystemTrayIcon::activated arrives.
#include <QObject>

namespace tlv {

// True while the tray icon is drawn by Qt's own XEmbed widget, which reports hovering.
bool trayIconHasHover();

class TrayIconWatcher : public QObject {
    Q_OBJECT
public:
    // Watches every tray icon widget of the application from now on.
    explicit TrayIconWatcher(QObject* parent = nullptr);

signals:
    void hovered();
    void released();

private:
    static bool isTrayIconWidget(const QObject* object);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tlv
