/*
 * Runs one download in a separate helper process and collects its output. HttpGet copies the
 * helper path set by setHttpHelper under a mutex, checks the limits, and spawns the helper with
 * pipes on its standard output and error. It then polls both pipes until they close, enforcing the
 * size cap, the deadline and stop requests. On every early throw, Helper's destructor kills and
 * reaps the child. Afterwards the exit status decides between returning the body and throwing the
 * helper's first error line.
 */
#include "core/httpget.h"

#include "text/filedescriptor.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tlv {
namespace {

namespace fs = std::filesystem;

// Guards theHelper, which setHttpHelper writes and each HttpGet copies before use.
std::mutex helperMutex;
fs::path theHelper;

// The helper writes one line when it fails; anything past this is not read into memory.
constexpr std::size_t kMaxErrorBytes = 4096;
// A helper that has neither finished nor given up this long after its own time limit is ended.
constexpr auto kGrace = std::chrono::seconds(10);
// How often a waiting download looks at its stop request.
constexpr int kStopCheckMs = 200;

// Both ends close on exec, so no program started meanwhile holds a pipe open.
struct Pipe {
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw HttpError(std::string("pipe: ") + std::strerror(errno));
        read.adopt(fds[0]);
        write.adopt(fds[1]);
    }
    FileDescriptor read;
    FileDescriptor write;
};

// The running helper; one that is left (stopped, too large, too slow) is killed and reaped.
class Helper {
public:
    Helper(const fs::path& program, const std::vector<std::string>& arguments, int out, int err) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is /dev/null, so the helper never reads this process's input. Its output
        // and error go to the write ends of the pipes.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out, 1);
        posix_spawn_file_actions_adddup2(&actions, err, 2);
        // The helper starts with default signal handling whatever this thread blocks or handles.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, signal);
        // An empty mask unblocks every signal in the child, and the four listed signals get their
        // default action.
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        std::vector<char*> argv;
        // argv[0] is the helper's name, whatever path the helper is run from.
        argv.push_back(const_cast<char*>(kHttpHelperName));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (error != 0) {
            // Resetting pid_ to -1 keeps the destructor from signalling or waiting on anything.
            pid_ = -1;
            throw HttpError("cannot start the download helper " + program.string() + ": " +
                            std::strerror(error));
        }
    }
    ~Helper() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        wait();
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    int wait() {
        int status = 0;
        // The call is retried when a signal interrupts it. pid_ is cleared afterwards in every
        // case.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
};

std::string firstLine(const std::string& text) {
    // If there is no newline, find returns npos, and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

} // namespace

fs::path findHttpHelper(const fs::path& programFolder) {
    for (const fs::path& candidate :
         {programFolder / kHttpHelperName,
          programFolder.parent_path() / "libexec" / "tolvane" / kHttpHelperName}) {
        std::error_code ec;
        // The program folder is checked before libexec. The first candidate that is a regular file
        // and executable is returned.
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal();
    }
    return {};
}

void setHttpHelper(fs::path helper) {
    std::lock_guard lock(helperMutex);
    theHelper = std::move(helper);
}

std::string HttpGet(const std::string& url, const HttpLimits& limits, std::stop_token stop) {
    fs::path program;
    {
        std::lock_guard lock(helperMutex);
        program = theHelper;
    }
    if (program.empty())
        throw HttpError(std::string("the download helper ") + kHttpHelperName + " is missing");
    // Values such as maxBytes 0, more than 64 MiB, a timeout of 0 s or more than 600 s are refused
    // before anything starts; they are the helper's own bounds.
    if (limits.maxBytes < 1 || limits.maxBytes > kHttpHelperMaxBytes || limits.timeout.count() < 1 ||
        limits.timeout.count() > kHttpHelperMaxSeconds)
        throw HttpError("download limits out of range");

    Pipe out, err;
    Helper helper(program, {url, std::to_string(limits.maxBytes), std::to_string(limits.timeout.count())},
                  out.write.get(), err.write.get());
    // Only the helper writes now: its end of the pipes closes when it ends.
    out.write.reset();
    err.write.reset();

    std::string body, error;
    // With the default 30 s timeout, the helper gets 40 s in all before it is abandoned.
    const auto deadline = std::chrono::steady_clock::now() + limits.timeout + kGrace;
    pollfd watched[2] = {{out.read.get(), POLLIN, 0}, {err.read.get(), POLLIN, 0}};
    int open = 2;
    char buffer[1 << 16];
    while (open > 0) {
        if (stop.stop_requested()) throw HttpError("stopped");
        if (std::chrono::steady_clock::now() >= deadline) throw HttpError("the download took too long");
        // poll waits at most 200 ms, so a stop request or the deadline is noticed within that
        // time. After EINTR, ready is -1 and the loop simply starts again.
        const int ready = ::poll(watched, 2, kStopCheckMs);
        if (ready < 0 && errno != EINTR) throw HttpError(std::string("poll: ") + std::strerror(errno));
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (watched[i].fd < 0 || watched[i].revents == 0) continue;
            const ssize_t got = ::read(watched[i].fd, buffer, sizeof buffer);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // A read of 0 is end of file, and any other read error also closes that stream. An fd
            // of -1 makes poll skip the entry.
            if (got <= 0) {
                watched[i].fd = -1;
                --open;
                continue;
            }
            const auto bytes = static_cast<std::size_t>(got);
            if (i == 0) {
                // The check compares against the room left, so the addition cannot overflow. With
                // a 1 MiB limit (1048576 bytes) and 1048000 bytes held, a 600-byte chunk is
                // refused because only 576 bytes are left.
                if (bytes > limits.maxBytes - body.size()) throw HttpError("reply larger than allowed");
                body.append(buffer, bytes);
            } else {
                // Error text past 4096 bytes is dropped, but the pipe is still drained. The inner
                // min keeps the subtraction from wrapping once the buffer is full.
                error.append(buffer,
                             std::min(bytes, kMaxErrorBytes - std::min(kMaxErrorBytes, error.size())));
            }
        }
    }
    const int status = helper.wait();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return body;
    // A message from the helper is preferred over describing the exit status.
    if (const std::string reason = firstLine(error); !reason.empty()) throw HttpError(reason);
    if (WIFSIGNALED(status))
        throw HttpError("the download helper ended by signal " + std::to_string(WTERMSIG(status)));
    throw HttpError("the download helper failed with exit code " + std::to_string(WEXITSTATUS(status)));
}

} // namespace tlv
