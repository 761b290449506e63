#pragma once
// The application core's services behind the tray menu and the minute timers: the settings
// dialog ("设置"), the update check ("在线升级"), the chime, the eye-care banner and the usage count.
namespace tlv {

struct AppContext;

void registerCoreServices(AppContext& context);

// The minute ticks of Timerbao, Timereye and timeruse.
void TimerbaoTimer();
void TimereyeTimer();
void timeruseTimer();

} // namespace tlv
