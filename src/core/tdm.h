#pragma once
// The hidden data module: owns the database connection, the tray icon, the five global timers and
// (through the window host) the floating windows; closing it ends the program. Subsystems hang
// their work on its timers and signals; it knows none of them.
#include "core/secondtick.h"
#include "core/settings.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

namespace tlv {

class Database;
class ProgramChannel;
class TFormlogin;
class TFormpop;
class WindowHost;

// A panel started with the session may come up a little after the program: the notice that no tray
// host shows the icon waits this long.
inline constexpr int kTrayHostGraceMs = 5000;

class Tdm : public QObject {
    Q_OBJECT
public:
    Tdm();
    ~Tdm() override;

    std::unique_ptr<Database> ADOConnection1;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    // Of the program's time, on the shared second tick (their intervals are whole seconds).
    TickTimer Timerpaper, Timerbao, Timertip, Timereye, timeruse;
    TFormpop* pop() const { return pop_.get(); }
    // The one-program channel of the data folder: other starts and programs send it requests, and
    // a feature adds one with channel().addRequest("name", handler) (docs/design-notes.md).
    ProgramChannel& channel() const { return *channel_; }

    bool islogin = false;

    // Runs the start-up sequence; false when the program must end at once (see exitCode()): the
    // login was cancelled, the database failed, or an exit was asked while it ran.
    bool StartUp();
    int exitCode() const { return exitCode_; }
    // True once the exit steps have run.
    bool closed() const { return closed_; }

    void AutoLogin();
    void LoadUserSettings();
    // Creates the windows the loaded settings show, each through its tray item's show action.
    void ShowUserWindows();
    void ApplyTimers();

    // Why the program ends: a person at the tray menu can be shown a failed save; a signal or the
    // end of the desktop session cannot wait for one.
    enum class ExitReason { menu, signal, session };
    // The exit steps: places, tray icon, settings; then the event loop ends. Safe to call twice.
    void Close(ExitReason reason = ExitReason::menu);
    // Stores the shown windows' places and writes the settings without ending the run.
    void SaveNow();
    // Writes the settings soon (about 2 s), once however often it is asked; see requestSettingsSave().
    void SaveSoon();

    // The request a second start sends: the tray menu opens at the pointer (before the login the
    // login dialog comes to the front instead).
    void showMenuAtPointer();
    // Without a tray host nothing shows the icon and its menu: says once how to reach the menu,
    // as a desktop notification, or a message box when no notification server answers.
    void noticeMissingTrayHost();

    void setWindowHost(WindowHost* host);
    // The tray menu's show, click-through and always-on-top marks of every window.
    std::array<FuFlags, kWindowCount> flagsFromMenu() const;

signals:
    // After the login: the settings are loaded, the windows shown, the timers set, the icon shown.
    void startedUp();
    // ApplyTimers with the wallpaper rotation running (at login and at the settings dialog's
    // "应用"): one change is due at once.
    void paperChangeDue();
    // The mouse moved over the tray icon / a button went up on it (XEmbed hosts), or a click
    // arrived from a StatusNotifierItem host (trayIconReleased only).
    void trayIconHovered();
    void trayIconReleased();
    // The festival switches or the contacts changed: whoever shows reminders reads them again.
    void remindersChanged();

private:
    // Takes the data folder for this run; false when another program has it and took the request.
    bool claimDataFolder();
    void openDatabase();
    void createTrayIcon();
    void onPaperPlay(bool playing);
    void runPaperTimer();
    void switchUser();
    // Writes curuser and the menu's flags; false (with the reason in `error`) when that failed.
    bool writeSettings(std::string& error);

    ProgramChannel* channel_ = nullptr;
    bool trayNoticeGiven_ = false;
    std::unique_ptr<TFormpop> pop_;
    std::unique_ptr<TFormlogin> login_;
    QTimer saveSoon_;
    bool closed_ = false;
    int exitCode_ = 0;
};

} // namespace tlv
