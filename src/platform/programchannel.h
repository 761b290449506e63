#pragma once
// One running Tolvane per data folder, and the way to reach it. The program that holds the lock on
// the data folder's lock file (flock, released by the kernel however the program ends) listens on
// a local socket named from the folder; a second start, or another program (Ostrel), sends it one
// request line there and reads one reply line.
//
// The protocol: a request is one line of UTF-8, "NAME[ ARGUMENTS]\n", NAME of lower-case letters,
// digits and '-', the whole line at most kMaxRequestBytes; the reply is one line: the handler's
// answer ("ok" when it has nothing to say), "unknown" for a name nobody registered, or
// "error TEXT". The program's side (listening and the table of requests) is ProgramChannel in
// channelserver.h; this file has no Qt, so any program can ask.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::size_t kMaxRequestBytes = 4096;

// The socket of the program running on a data folder: $XDG_RUNTIME_DIR/tolvane-HASH.socket, HASH
// made from the folder's real path. Without a private XDG_RUNTIME_DIR (ours, mode 0700) a private
// folder /tmp/tolvane-UID is made and used instead, and refused unless it is ours and private.
// Empty when no place is usable.
std::filesystem::path channelSocketPath(const std::filesystem::path& dataFolder);

// The lock on DATAFOLDER/tolvane.lock. Not inherited by the programs Tolvane starts.
class DataFolderLock {
public:
    enum class Result { taken, heldByAnother, failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Tries once without waiting. `failed` (with the reason in `error`) when the file cannot be
    // opened or the file system offers no locks.
    Result take(const std::filesystem::path& dataFolder, std::string& error);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct ChannelAnswer {
    bool answered = false; // a program took the request and replied
    std::string reply;     // its reply line, without the line end
};

// Sends one request to the program running on the data folder and waits at most `timeout` for its
// reply. Not answered when no program listens there (none runs, or it is still starting).
ChannelAnswer askRunningProgram(const std::filesystem::path& dataFolder, std::string_view request,
                                std::chrono::milliseconds timeout = std::chrono::seconds(3));

// What a start found on its data folder.
struct DataFolderClaim {
    enum class Outcome {
        owner,      // this process holds the lock now
        handedOver, // another program holds it and took the request; `reply` is its answer
        silent,     // another program holds it but did not answer within the patience
        unlocked,   // no lock could be taken at all (`error`): run without one
    };
    Outcome outcome = Outcome::unlocked;
    std::string reply;
    std::string error;
};

// Takes the lock into `lock`, or hands `request` to the program that holds it, trying again
// (the other may still be starting, or ending) until `patience` has passed.
DataFolderClaim claimDataFolder(const std::filesystem::path& dataFolder, DataFolderLock& lock,
                                std::string_view request, std::chrono::milliseconds patience);

} // namespace tlv
