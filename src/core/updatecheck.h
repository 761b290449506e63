#pragma once
// The update check of the update dialog's worker: download the host's version record into
// tempupdate.dat (a working file of the data folder), compare it with the shipped update.dat (read
// from the shared folder, which an installed program never writes), and say what to show.
#include <filesystem>
#include <functional>
#include <string>

namespace tlv {

// Path of the version record on the update host.
inline constexpr const char* kUpdateFilePath = "/table/update.dat";

// The address of the host's version record: the maker's host over https, or, when the environment
// variable TOLVANE_UPDATE_HOST names a host or host:port (a local mirror, a test server), that host
// over plain http. A malformed variable gives "" so the check fails instead of asking elsewhere.
std::string UpdateFileUrl();

enum class UpdateState {
    unreachable, // the download failed
    newer,       // the host's release date is later
    current,     // the host's release date is the same or earlier
    error,       // a record is missing, short or not a record at all
};

struct UpdateCheckResult {
    UpdateState state = UpdateState::error;
    std::string version; // newer only: the host's version text
    std::string date;    // newer only: the host's release date, short date text
};

// Returns the body of a GET of the address; throws on any failure.
using Downloader = std::function<std::string(const std::string& url)>;

// apppath and sharedpath as apppath() and sharedpath(): the same folder in portable mode.
UpdateCheckResult RunUpdateCheck(const std::filesystem::path& apppath,
                                 const std::filesystem::path& sharedpath, const Downloader& download);

// The state line of the dialog for a finished check.
const char* UpdateStateText(UpdateState state);

} // namespace tlv
