#include "core/coreservices.h"

#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/eyeform.h"
#include "core/minutetimers.h"
#include "core/settings.h"
#include "core/settingsform.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "core/updateform.h"
#include "platform/platform.h"

namespace tlv {

void TimerbaoTimer() {
    // Blocks the program for the length of the sound, as a chime that waits its turn would.
    if (ChimeDue(clock().now().minute, curuser.bao)) platform().playSound(sharedpath() / "data" / "bao.wav");
}

void TimereyeTimer() {
    if (EyeCareDue(clock().uptimeMs())) (new TFormeye)->showBanner();
}

void timeruseTimer() {
    // A minute that cannot be written is not counted; the next tick tries again.
    try {
        AddUsageMinute(database(), curuser.ID);
    } catch (const std::exception& e) {
        openErrorMessage(QString::fromUtf8(e.what()));
    }
}

void registerCoreServices(AppContext& context) {
    Tdm& dm = context.dm;
    context.menu.bind(items::settings, [&dm] { (new TFormset(dm))->show(); });
    context.menu.bind(items::onlineUpdate, [&dm] { (new TFormupdate(dm))->show(); });
    QObject::connect(&dm.Timerbao, &TickTimer::timeout, &dm, &TimerbaoTimer);
    QObject::connect(&dm.Timereye, &TickTimer::timeout, &dm, &TimereyeTimer);
    QObject::connect(&dm.timeruse, &TickTimer::timeout, &dm, &timeruseTimer);
}

} // namespace tlv
