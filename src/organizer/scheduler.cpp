#include "organizer/scheduler.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "core/system.h"
#include "platform/platform.h"

#include <memory>
#include <utility>
#include <vector>

namespace tlv {
namespace {

void runAfterMemo(const TipRow& row) {
    if (isOn(row.istipopen)) platform().openDocument(row.tipopen);
    if (isOn(row.istipweb)) platform().openDocument(row.tipweb);
    if (isOn(row.istipshutdown)) ShutdownComputer(row.tipshutdown == "shutdown");
}

// A check in progress: the due rows and how far it got. It lives as long as a memo of it is open
// (the memo's `closed` holds it), so no loop waits inside a timer's handler for a person.
struct PendingCheck : std::enable_shared_from_this<PendingCheck> {
    std::vector<TipRow> rows;
    std::size_t next = 0;
    bool memoShown = false; // the memo of rows[next] has been shown and closed
    MemoPopup memo;
    MemoClosed done;

    void resume() {
        while (next < rows.size()) {
            const TipRow& row = rows[next];
            if (!memoShown && isOn(row.istipmemo) && memo) {
                memoShown = true;
                memo(row.tipmemo, [self = shared_from_this()] { self->resume(); });
                return;
            }
            runAfterMemo(row);
            ++next;
            memoShown = false;
        }
        if (done) std::exchange(done, {})();
    }
};

} // namespace

void RunTip(const TipRow& row, const MemoPopup& memo, MemoClosed done) {
    auto check = std::make_shared<PendingCheck>();
    check->rows = {row};
    check->memo = memo;
    check->done = std::move(done);
    check->resume();
}

void CheckTips(Database& db, int userId, const LocalTime& now, bool atstartup, const MemoPopup& memo,
               MemoClosed done) {
    auto check = std::make_shared<PendingCheck>();
    check->rows = DueTips(db, userId, now, atstartup);
    check->memo = memo;
    check->done = std::move(done);
    check->resume();
}

void CheckTips(bool atstartup, const MemoPopup& memo) {
    // Before anyone has logged in no task belongs to the run.
    if (curuser.ID == 0) return;
    CheckTips(database(), curuser.ID, clock().now(), atstartup, memo);
}

} // namespace tlv
