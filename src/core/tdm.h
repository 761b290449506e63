#pragma once
// The hidden data module: owns the database connection, the tray icon, the five global timers and
// (through the window host) the floating windows; closing it ends the program.
#include "core/settings.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

class QSocketNotifier;

namespace tlv {

class Database;
class TFormlogin;
class TFormpop;
class WindowHost;

class Tdm : public QObject {
    Q_OBJECT
public:
    Tdm();
    ~Tdm() override;

    std::unique_ptr<Database> ADOConnection1;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    QTimer Timerpaper, Timerbao, Timertip, Timereye, timeruse;
    TFormpop* pop() const { return pop_.get(); }

    bool islogin = false;

    // Runs the start-up sequence; false when the program must end at once (see exitCode()).
    bool StartUp();
    int exitCode() const { return exitCode_; }

    void AutoLogin();
    void LoadUserSettings();
    void ApplyTimers();
    // The exit steps: places, tray icon, settings; then the event loop ends. Safe to call twice.
    void Close();
    // Stores the shown windows' places and writes the settings without ending the run (session end).
    void SaveNow();

    void setWindowHost(WindowHost* host);

    void TrayIcon1MouseMove();
    void TrayIcon1MouseUp();

private:
    void openDatabase();
    void createTrayIcon();
    void watchTrayIconWidget();
    static bool isTrayIconWidget(const QObject* object);
    void watchTerminationSignals();
    void onMenuItem(const QString& name);
    void onPaperPlay(bool playing);
    void runPaperTimer();
    void switchUser();
    std::array<FuFlags, kWindowCount> flagsFromMenu() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<TFormpop> pop_;
    std::unique_ptr<TFormlogin> login_;
    QSocketNotifier* signalNotifier_ = nullptr;
    bool closed_ = false;
    int exitCode_ = 0;
};

} // namespace tlv
