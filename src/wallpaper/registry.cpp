#include "wallpaper/registry.h"

#include "core/appcontext.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "platform/rootwallpaper.h"
#include "skin/floatingwindows.h"
#include "skin/skindraw.h"
#include "wallpaper/paperform.h"
#include "wallpaper/paperpicture.h"
#include "wallpaper/setpaperform.h"
#include "wallpaper/wallpapercontrol.h"
#include "wallpaper/wallpaperwindow.h"

#include <QAction>
#include <QPointer>

namespace tlv {

void registerWallpaper(AppContext& context) {
    // Where no desktop keeps a wallpaper, the root window shows the picture as this subsystem reads it.
    setWallpaperPictureReader(
        [](const std::filesystem::path& file) { return toQImage(decodeWallpaper(file)); });
    auto* control = new WallpaperControl(context.menu, context.windows, &context.dm);
    context.windows.registerKind(WindowKey::paper,
                                 [control](FloatingWindows& host, TFloatingWindow::Flags flags) {
                                     return std::make_unique<TFormfupaper>(host, flags, *control);
                                 });

    QObject::connect(&context.dm.Timerpaper, &TickTimer::timeout, control,
                     [control] { control->TimerpaperTimer(); });
    // At login and at the settings dialog's "应用" a running rotation changes the wallpaper at once.
    QObject::connect(&context.dm, &Tdm::paperChangeDue, control, [control] { control->TimerpaperTimer(); });
    // The buttons follow the check mark itself, however it changes: a click, or the login setting
    // it (without a click) after the windows were made.
    FloatingWindows* windows = &context.windows;
    QObject::connect(context.menu.item(items::paperPlay), &QAction::toggled, control, [windows] {
        if (auto* window = dynamic_cast<TFormfupaper*>(windows->window(WindowKey::paper)))
            window->updateButtons();
    });
    QObject::connect(&context.menu, &TFormpop::paperPlayChanged, control, [control](bool playing) {
        if (playing) control->TimerpaperTimer(WallpaperControl::Asked::byPerson);
    });

    context.menu.bind(items::paperNext,
                      [control] { control->TimerpaperTimer(WallpaperControl::Asked::byPerson); });
    auto setInterval = std::make_shared<QPointer<TFormsetpaper>>();
    Tdm* dm = &context.dm;
    context.menu.bind(items::paperInterval, [dm, setInterval] {
        // Not modal: one dialog at a time, raised when asked again.
        if (!*setInterval) *setInterval = new TFormsetpaper(*dm);
        (*setInterval)->show();
        (*setInterval)->raise();
        (*setInterval)->activateWindow();
    });
    // Not modal either: the tray menu, the timers and every window go on while it is open.
    auto manager = std::make_shared<QPointer<TFormpaper>>();
    context.menu.bind(items::paperManager, [control, manager] {
        if (!*manager) {
            *manager = new TFormpaper(*control);
            (*manager)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*manager)->show();
        (*manager)->raise();
        (*manager)->activateWindow();
    });
    context.menu.bind(items::paperQuickAdd, [control] {
        TFormpaper manager(*control);
        manager.SpeedButton1Click();
    });
}

} // namespace tlv
