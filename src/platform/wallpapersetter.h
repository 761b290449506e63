#pragma once
// Runs the session's way of setting the wallpaper (wallpaperways.h) without ever waiting in the
// user-interface thread: commands are started as processes with argument lists and followed by
// their signals, Plasma's D-Bus call by its reply, the root window's pixmap is drawn on a worker
// thread. One picture is set at a time; pictures asked for meanwhile wait, and only the newest of
// them is set. A way that fails is reported once for the run, not at every change.
#include "platform/wallpaperways.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <thread>

namespace tlv {

class WallpaperSetter : public QObject {
    Q_OBJECT
public:
    using Notice = std::function<void(const QString& text)>;

    WallpaperSetter(WallpaperSession session, Notice notice, QObject* parent = nullptr);
    ~WallpaperSetter() override;

    // Starts making the picture (an absolute path) the wallpaper and returns at once.
    void apply(const QString& file);
    bool busy() const { return busy_; }
    WallpaperWay way() const { return way_; }

signals:
    // Every asked picture has been handed over (or has failed): for tests and tools.
    void idle();

private:
    void start(const QString& file);
    // Runs commands[index..] one after the other; the first `required` of them must succeed.
    void runCommands(std::vector<SetterCommand> commands, std::size_t index, std::size_t required);
    void setXfce(const QString& file);
    void setPlasmaOverDBus(const QString& file);
    void setRootWindow(const QString& file);
    void done(bool ok, const QString& reason);

    WallpaperWay way_;
    Notice notice_;
    bool busy_ = false;
    bool reported_ = false;
    std::optional<QString> waiting_;
    std::jthread rootWorker_;
};

} // namespace tlv
