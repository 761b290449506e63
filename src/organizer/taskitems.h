#pragma once
// The scheduled tasks in the running program: the tray items "快速添加任务" and "任务管理", the
// start-up pass after the login and the check at every tick of the task timer.
namespace tlv {

struct AppContext;

void registerTasks(AppContext& context);

} // namespace tlv
