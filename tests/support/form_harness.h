#pragma once
// Everything a form test needs, set up once: a temporary program folder with its database, the
// recording platform, message boxes answered by the test, the data module with its tray menu, the
// floating windows, and the context a subsystem registers with. A test registers only the kinds and
// subsystems it drives:
//
//     test::FormHarness h;
//     h.windows.registerKind<TFormfuclock>(WindowKey::clock);
//     h.login("isfuclockshow = 1");
//     h.showUserWindows();
#include "core/appcontext.h"
#include "core/tdm.h"
#include "platform/fake_platform.h"
#include "skin/floatingwindows.h"
#include "support/program_folder.h"

#include <QStringList>

#include <string>

namespace tlv::test {

class FormHarness {
public:
    FormHarness();
    ~FormHarness();

    // Creates the user "tester" (or `name`), applies `columns` ("isfuclockshow = 1, bao = 'wu'") to its
    // row, logs it in and loads its settings into curuser and the tray menu. Returns the user's ID.
    int login(const char* columns = nullptr, const std::string& name = "tester");
    // Creates the windows the settings show, as the start-up does.
    void showUserWindows();

    // Runs a tray item as a click does, then lets destroyed windows go.
    void click(const QString& item);
    // Frees windows and dialogs waiting for deleteLater.
    static void settle();

    // The integer value of a column of the logged-in user's row.
    int column(const char* name);

    TempProgramFolder folder;
    FakePlatform platform;
    // Texts of the message boxes shown so far; each is answered with `answer` (Yes/OK when true).
    QStringList messages;
    bool answer = true;
    Tdm dm;
    TFormpop& menu;
    FloatingWindows windows;
    AppContext context;
};

} // namespace tlv::test
