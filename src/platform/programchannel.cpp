/*
 * Keeps one running Tolvane per data folder and lets other starts reach it. The data folder's lock
 * file is held with flock for the whole run, and the socket path comes from a hash of the folder's
 * real path inside a folder only this user can enter. claimDataFolder tries the lock first. While
 * another process holds it, claimDataFolder sends that holder one request line through
 * askRunningProgram and retries until its patience runs out. Every wait is measured against a
 * single steady-clock deadline, so retries after signals never stretch the total time.
 */
#include "platform/programchannel.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tlv {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A folder only this user can enter: the socket inside is then reachable by this user alone.
bool isPrivateFolder(const fs::path& folder) {
    // lstat rather than stat, so a symbolic link named like the folder is refused instead of
    // followed.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return false;
    // Any group or other permission bit (077) makes the folder unusable, even when the owner is
    // right.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

fs::path socketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && isPrivateFolder(runtime)) return runtime;
    // Every user gets a folder of their own, for example /tmp/tolvane-1000 for effective user
    // 1000.
    const fs::path fallback = fs::path("/tmp") / ("tolvane-" + std::to_string(::geteuid()));
    // Made private; a folder someone else made under that name is refused by the check.
    ::mkdir(fallback.c_str(), 0700);
    return isPrivateFolder(fallback) ? fallback : fs::path();
}

std::string folderHash(const fs::path& dataFolder) {
    std::error_code ec;
    // weakly_canonical resolves links and "..", so two spellings of one folder give the same hash
    // and reach the same program.
    fs::path real = fs::weakly_canonical(fs::absolute(dataFolder, ec), ec);
    if (ec) real = dataFolder.lexically_normal();
    // FNV-1a, 64 bits: short, stable between programs and releases.
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : real.string()) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char text[17];
    // Sixteen hex digits plus the terminating zero fill text[17] exactly.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

int remainingMs(Clock::time_point deadline) {
    // A deadline already passed gives 0, so poll only checks readiness and returns at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool waitFor(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        int n = ::poll(&p, 1, remainingMs(deadline));
        if (n > 0) return true;
        // A poll interrupted by a signal is repeated, with the time still left recomputed from the
        // deadline.
        if (n == 0 || errno != EINTR) return false;
    }
}

} // namespace

fs::path channelSocketPath(const fs::path& dataFolder) {
    const fs::path folder = socketFolder();
    if (folder.empty()) return {};
    fs::path socket = folder / ("tolvane-" + folderHash(dataFolder) + ".socket");
    // The path and its terminating zero must fit sun_path, hence >= rather than >.
    if (socket.native().size() >= sizeof(sockaddr_un{}.sun_path)) return {};
    return socket;
}

DataFolderLock::~DataFolderLock() {
    release();
}

DataFolderLock::Result DataFolderLock::take(const fs::path& dataFolder, std::string& error) {
    // Any lock held before is dropped first, so a second take never leaks the earlier descriptor.
    release();
    const fs::path file = dataFolder / "tolvane.lock";
    // O_CLOEXEC: a program started from Tolvane (a browser, Ostrel) must never keep the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = file.string() + ": " + std::strerror(errno);
        return Result::failed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        fd_ = fd;
        return Result::taken;
    }
    // errno is saved before close, which may overwrite it.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Result::heldByAnother;
    error = file.string() + ": " + std::strerror(why);
    return Result::failed;
}

void DataFolderLock::release() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor releases the lock
    fd_ = -1;
}

ChannelAnswer askRunningProgram(const fs::path& dataFolder, std::string_view request,
                                std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const fs::path socketPath = channelSocketPath(dataFolder);
    // The request and its newline must fit the limit: a 4095-byte request makes a 4096-byte line
    // and is still sent.
    if (socketPath.empty() || request.size() + 1 > kMaxRequestBytes) return {};
    FileDescriptor s;
    s.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s.fd < 0) return {};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // No terminator is copied: the zeroed address supplies it, and channelSocketPath has already
    // checked that the path fits.
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.native().size());
    // A local connect does not wait for the other program: it is taken by the kernel or refused.
    if (::connect(s.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    std::string line(request);
    line += '\n';
    std::size_t sent = 0;
    while (sent < line.size()) {
        if (!waitFor(s.fd, POLLOUT, deadline)) return {};
        // MSG_NOSIGNAL turns a peer that closed its end into an error return instead of a SIGPIPE
        // that would end this process.
        const ssize_t n = ::send(s.fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[512];
    while (reply.find('\n') == std::string::npos) {
        // A reply growing past kMaxRequestBytes without a newline ends the wait as unanswered.
        if (reply.size() > kMaxRequestBytes || !waitFor(s.fd, POLLIN, deadline)) return {};
        const ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    // Only the first line counts; anything after its newline is dropped.
    reply.resize(reply.find('\n'));
    return {true, reply};
}

DataFolderClaim claimDataFolder(const fs::path& dataFolder, DataFolderLock& lock, std::string_view request,
                                std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    DataFolderClaim claim;
    for (;;) {
        switch (lock.take(dataFolder, claim.error)) {
        case DataFolderLock::Result::taken:
            claim.outcome = DataFolderClaim::Outcome::owner;
            return claim;
        case DataFolderLock::Result::failed:
            claim.outcome = DataFolderClaim::Outcome::unlocked;
            return claim;
        case DataFolderLock::Result::heldByAnother:
            break;
        }
        // Each ask waits for the smaller of three seconds and the patience left; with 5 s of
        // patience, the first ask waits 3 s and a later one waits what remains.
        const auto wait = std::min<std::chrono::milliseconds>(
            std::chrono::milliseconds(remainingMs(deadline)), std::chrono::seconds(3));
        ChannelAnswer answer = askRunningProgram(dataFolder, request, wait);
        if (answer.answered) {
            claim.outcome = DataFolderClaim::Outcome::handedOver;
            claim.reply = std::move(answer.reply);
            return claim;
        }
        if (Clock::now() >= deadline) {
            claim.outcome = DataFolderClaim::Outcome::silent;
            return claim;
        }
        // The other program is still starting (not yet listening) or ending (not yet unlocked).
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace tlv
