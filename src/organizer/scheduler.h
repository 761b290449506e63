#pragma once
// The task scheduler: one check over the current user's tasks, run once after the login at start
// and then at every tick of the data module's task timer, and the actions of a due task.
#include "organizer/tasks.h"

#include <functional>
#include <string>

namespace tlv {

// Called once when the memo it was given to has been closed.
using MemoClosed = std::function<void()>;
// Shows a task's memo and returns at once; `closed` runs when the user closes it. The check that
// opened the memo waits for it, while the event loop, its timers and later checks go on.
using MemoPopup = std::function<void(const std::string& memo, MemoClosed closed)>;

// The actions of one due task, in this order: memo (waiting for it), file, web address, then
// shutdown ("shutdown") or restart (any other text). Files and addresses go to the platform's
// opener; nothing is examined or reported. `done` runs after the last action.
void RunTip(const TipRow& row, const MemoPopup& memo, MemoClosed done = {});

// One check of the user's tasks against the minute `now`, in the store's order. The rows and the
// minute are read once at its start (a failing store throws here), so a task due now still runs
// after an earlier task's memo was left open past the minute. `done` runs when every due task has.
void CheckTips(Database& db, int userId, const LocalTime& now, bool atstartup, const MemoPopup& memo,
               MemoClosed done = {});

// The check of the running program: the logged-in user, the program clock.
void CheckTips(bool atstartup, const MemoPopup& memo);

} // namespace tlv
