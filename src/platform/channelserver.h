#pragma once
// The running program's side of the one-program channel (protocol in programchannel.h): it holds
// the data folder's lock, listens on the folder's socket and runs each request line through a
// table of named handlers. A feature adds a request with one call, addRequest("name", handler).
#include "platform/programchannel.h"

#include <QObject>

#include <functional>
#include <map>
#include <string>

class QSocketNotifier;

namespace tlv {

class ProgramChannel : public QObject {
    Q_OBJECT
public:
    // Gets the words after the name (may be empty) and returns the reply line ("ok" when there is
    // nothing to say). Runs on the user-interface thread while the other program waits for the
    // reply, so it must not wait itself: no exec() of a dialog, open it modeless. An exception
    // becomes the reply "error TEXT".
    using Handler = std::function<std::string(const std::string& arguments)>;

    explicit ProgramChannel(QObject* parent = nullptr);
    ~ProgramChannel() override;

    // Registers a request. Throws std::logic_error for a name outside [a-z0-9-] or a name given twice.
    void addRequest(const std::string& name, Handler handler);
    bool hasRequest(const std::string& name) const { return handlers_.count(name) != 0; }

    // Takes the data folder for this process and starts listening, or hands `request` to the
    // program that holds it (see claimDataFolder). An owner whose socket cannot be made still
    // holds the lock: one program, only not reachable (the reason goes to standard error).
    DataFolderClaim claim(const std::filesystem::path& dataFolder, std::string_view request,
                          std::chrono::milliseconds patience = std::chrono::seconds(10));
    bool listening() const { return listenFd_ >= 0; }
    // Stops listening and releases the lock, so that a program started next owns the folder.
    void release();

    // Runs one request line (without its line end) and gives the reply line.
    std::string dispatch(const std::string& line);

private:
    class Connection;
    bool listen(const std::filesystem::path& socketPath, std::string& error);
    void acceptConnections();

    std::map<std::string, Handler> handlers_;
    DataFolderLock lock_;
    std::filesystem::path socketPath_;
    int listenFd_ = -1;
    QSocketNotifier* listenNotifier_ = nullptr;
};

} // namespace tlv
