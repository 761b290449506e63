#pragma once
// The task scheduler: one check over the current user's tasks, run once after the login at start
// and then at every tick of the data module's task timer, and the actions of a due task.
#include "organizer/tasks.h"

#include <functional>
#include <string>

namespace tlv {

// Shows a task's memo and returns once the user has closed it. While it is open the event loop
// runs on, so a later check may open another memo over it.
using MemoPopup = std::function<void(const std::string& memo)>;

// The actions of one due task, in this order: memo (waiting for it), file, web address, then
// shutdown ("shutdown") or restart (any other text). Files and addresses go to the platform's
// opener; nothing is examined or reported.
void RunTip(const TipRow& row, const MemoPopup& memo);

// One check of the user's tasks against the minute `now`, in the store's order. The rows and the
// minute are read once at its start, so a task due now still runs after an earlier task's memo
// was left open past the minute.
void CheckTips(Database& db, int userId, const LocalTime& now, bool atstartup, const MemoPopup& memo);

// The check of the running program: the logged-in user, the program clock.
void CheckTips(bool atstartup, const MemoPopup& memo);

} // namespace tlv
