#include "organizer/scheduler.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "core/system.h"
#include "platform/platform.h"

namespace tlv {

void RunTip(const TipRow& row, const MemoPopup& memo) {
    if (isOn(row.istipmemo) && memo) memo(row.tipmemo);
    if (isOn(row.istipopen)) platform().openDocument(row.tipopen);
    if (isOn(row.istipweb)) platform().openDocument(row.tipweb);
    if (isOn(row.istipshutdown)) ShutdownComputer(row.tipshutdown == "shutdown");
}

void CheckTips(Database& db, int userId, const LocalTime& now, bool atstartup, const MemoPopup& memo) {
    for (const TipRow& row : DueTips(db, userId, now, atstartup)) RunTip(row, memo);
}

void CheckTips(bool atstartup, const MemoPopup& memo) {
    // Before anyone has logged in no task belongs to the run.
    if (curuser.ID == 0) return;
    CheckTips(database(), curuser.ID, clock().now(), atstartup, memo);
}

} // namespace tlv
