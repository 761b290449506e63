/*
 * Recognises Qt's XEmbed tray icon widget by its class name, and uses one application-wide event
 * filter to turn that widget's enter, move and release events into signals.
 */
#include "platform/trayhover.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace tlv {

TrayIconWatcher::TrayIconWatcher(QObject* parent) : QObject(parent) {
    // Tray widgets that already exist get mouse tracking now and later ones get it at their Show
    // event, because without tracking, moves arrive only while a button is held.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isTrayIconWidget(w)) w->setMouseTracking(true);
    qApp->installEventFilter(this);
}

bool trayIconHasHover() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0;
    });
}

bool TrayIconWatcher::isTrayIconWidget(const QObject* object) {
    return object->isWidgetType() && qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

bool TrayIconWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (isTrayIconWidget(watched)) emit hovered();
        break;
    case QEvent::MouseButtonRelease:
        if (isTrayIconWidget(watched)) emit released();
        break;
    case QEvent::Show:
        if (isTrayIconWidget(watched)) static_cast<QWidget*>(watched)->setMouseTracking(true);
        break;
    default:
        break;
    }
    // Always returns the base result, so no event is ever swallowed.
    return QObject::eventFilter(watched, event);
}

} // namespace tlv
