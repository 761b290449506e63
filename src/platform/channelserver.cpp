/*
 * Serves the running program's end of a Unix-domain socket. claim takes the data folder's lock
 * and, only for the owner, binds a listening socket whose notifier calls acceptConnections. Each
 * accepted peer with this user's uid becomes a Connection, a QObject child of the channel. A
 * Connection reads up to a newline, passes the line to dispatch, sends one reply line and deletes
 * itself, or gives up after kRequestTimeoutMs. dispatch splits the line at its first space and
 * looks up the name among the handlers registered by addRequest. release closes and unlinks the
 * socket before letting the lock go, and both claim and the destructor call it.
 */
#include "platform/channelserver.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tlv {
namespace fs = std::filesystem;

namespace {

// A client that has not sent its line by then is dropped.
constexpr int kRequestTimeoutMs = 2000;

bool validName(const std::string& name) {
    // A name is 1 to 64 characters of lowercase letters, digits and dashes: "show-day" passes,
    // while "Show" and "a b" fail.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Only this user's own programs may ask: the socket's folder is private already, and the peer's
// credentials are checked as well.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the connecting process's credentials. A failed query counts as another
    // user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Newlines in a handler's reply become spaces, so the reply stays a single line ending at the one
// newline answer appends.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

// One accepted client: reads its line, answers, closes.
class ProgramChannel::Connection : public QObject {
public:
    // As the QObject parent, the channel deletes any Connection still alive when the channel is
    // destroyed.
    Connection(ProgramChannel& channel, int fd) : QObject(&channel), channel_(channel), fd_(fd) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readSome(); });
        // The timer is tied to this object, so it does nothing once the connection is gone. If it
        // fires first, finish drops the client without a reply.
        QTimer::singleShot(kRequestTimeoutMs, this, [this] { finish(); });
    }
    ~Connection() override {
        delete notifier_; // before its descriptor goes
        ::close(fd_);
    }

private:
    void readSome() {
        char buffer[1024];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        // No data yet, or the call was interrupted: wait for the next notification.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // 0 means the client closed the connection. Any other error also ends it without a reply.
        if (n <= 0) return finish();
        line_.append(buffer, static_cast<std::size_t>(n));
        const std::size_t end = line_.find('\n');
        if (end == std::string::npos) {
            // If no newline has come within kMaxRequestBytes of data, the request is refused with
            // an error reply.
            if (line_.size() >= kMaxRequestBytes) answer("error request too long");
            return;
        }
        // Anything after the first newline is dropped, because each connection carries one
        // request.
        line_.resize(end);
        // Disabled before dispatch so that later data is not read as a second request.
        notifier_->setEnabled(false);
        answer(channel_.dispatch(line_));
    }

    void answer(const std::string& reply) {
        const std::string text = oneLine(reply) + '\n';
        // The reply is short and the socket's buffer empty: one send takes it whole.
        (void)::send(fd_, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        finish();
    }

    void finish() {
        if (notifier_) notifier_->setEnabled(false);
        // deleteLater rather than delete, because finish runs from inside this object's own slots
        // and timer.
        deleteLater();
    }

    ProgramChannel& channel_;
    int fd_;
    QSocketNotifier* notifier_ = nullptr;
    std::string line_;
};

ProgramChannel::ProgramChannel(QObject* parent) : QObject(parent) {}

ProgramChannel::~ProgramChannel() {
    release();
}

void ProgramChannel::addRequest(const std::string& name, Handler handler) {
    if (!validName(name)) throw std::logic_error("bad request name \"" + name + "\"");
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::logic_error("request \"" + name + "\" is registered twice");
}

std::string ProgramChannel::dispatch(const std::string& line) {
    const std::size_t space = line.find(' ');
    // With no space, substr(0, npos) takes the whole line as the name and the arguments stay
    // empty. For example, "note hi there" gives the name "note" and the arguments "hi there".
    const std::string name = line.substr(0, space);
    const std::string arguments = space == std::string::npos ? std::string() : line.substr(space + 1);
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return "unknown";
    try {
        std::string reply = it->second(arguments);
        // An empty reply from a handler is sent as "ok".
        return reply.empty() ? "ok" : reply;
    } catch (const std::exception& e) {
        return std::string("error ") + e.what();
    }
}

DataFolderClaim ProgramChannel::claim(const fs::path& dataFolder, std::string_view request,
                                      std::chrono::milliseconds patience) {
    // Any earlier socket and lock are let go first, so claiming twice does not leave an old socket
    // listening.
    release();
    DataFolderClaim claim = claimDataFolder(dataFolder, lock_, request, patience);
    // Only the owner listens. Other outcomes are returned exactly as claimDataFolder gave them.
    if (claim.outcome != DataFolderClaim::Outcome::owner) return claim;
    std::string error;
    const fs::path socketPath = channelSocketPath(dataFolder);
    if (socketPath.empty())
        std::fprintf(
            stderr,
            "tolvane: no private folder for the program's socket; a second start cannot reach this one\n");
    else if (!listen(socketPath, error))
        std::fprintf(stderr, "tolvane: %s: %s; a second start cannot reach this one\n", socketPath.c_str(),
                     error.c_str());
    return claim;
}

bool ProgramChannel::listen(const fs::path& socketPath, std::string& error) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.native().size());
    // We hold the lock, so a socket file there is a killed program's: nobody listens on it.
    ::unlink(socketPath.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // These members are set only after bind and listen succeed, so listening() stays false on any
    // failure.
    listenFd_ = fd;
    socketPath_ = socketPath;
    listenNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listenNotifier_, &QSocketNotifier::activated, this, &ProgramChannel::acceptConnections);
    return true;
}

void ProgramChannel::acceptConnections() {
    for (;;) {
        // Because the socket is non-blocking, the loop takes every pending client from one
        // notification until accept4 fails.
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return; // EAGAIN: all taken; other errors: the client has gone
        // A peer of another uid is closed at once without a reply, and accepting continues.
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(*this, fd);
    }
}

void ProgramChannel::release() {
    if (listenFd_ >= 0) {
        // The notifier is deleted before its descriptor is closed, as in Connection.
        delete listenNotifier_;
        listenNotifier_ = nullptr;
        ::close(listenFd_);
        listenFd_ = -1;
        // Removed while the lock is still ours: a program that owns the folder next makes its own.
        ::unlink(socketPath_.c_str());
        socketPath_.clear();
    }
    // The lock is released even when nothing was listening, for example for an owner whose socket
    // could not be made.
    lock_.release();
}

} // namespace tlv
