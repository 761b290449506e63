/*
 * Builds and tears down the shared state that form tests run against. The constructor installs the
 * fake platform, the HTTP helper of the dist folder and a message hook that records each text and
 * returns `answer`, then gives the data module its window host. The destructor undoes these in
 * reverse. login creates a user, optionally rewrites its row with the given SQL columns, and loads
 * its settings and timers. click and showUserWindows settle afterwards, so deferred deletions
 * happen before the test checks anything.
 */
#include "support/form_harness.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/httpget.h"
#include "core/traymenu.h"
#include "core/users.h"

#include <QCoreApplication>

namespace tlv::test {

// `menu` refers to the pop-up that dm hands out, and windows and context are built on it, so these
// initialisers depend on the members being declared in this order.
FormHarness::FormHarness() : menu(*dm.pop()), windows(menu), context{dm, menu, windows} {
    setPlatform(&platform);
    // Downloads a form starts run the helper of the built program folder, as in the program.
    setHttpHelper(findHttpHelper(distFolder()));
    setMessageHook([this](const QString& text) {
        messages << text;
        return answer;
    });
    dm.setWindowHost(&windows);
}

FormHarness::~FormHarness() {
    dm.setWindowHost(nullptr);
    settle();
    setMessageHook({});
    setPlatform(nullptr);
}

int FormHarness::login(const char* columns, const std::string& name) {
    const int id = CreateUser(folder.db(), apppath(), name, std::nullopt, {2026, 12, 12});
    if (columns) {
        Statement st = folder.db().prepare(std::string("UPDATE tableuser SET ") + columns + " WHERE ID=?");
        st.bind(1, id);
        st.run();
    }
    dm.islogin = true;
    curuser.ID = id;
    curuser.name = name;
    dm.LoadUserSettings();
    dm.ApplyTimers();
    return id;
}

void FormHarness::showUserWindows() {
    dm.ShowUserWindows();
    settle();
}

void FormHarness::click(const QString& item) {
    menu.click(item);
    settle();
}

void FormHarness::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int FormHarness::column(const char* name) {
    Statement st = folder.db().prepare(std::string("SELECT ") + name + " FROM tableuser WHERE ID=?");
    st.bind(1, curuser.ID);
    // Gives 0 when the logged-in user has no row.
    return st.step() ? st.integer(name) : 0;
}

} // namespace tlv::test
