/*
 * Works out where the version record lives and runs one update check through a caller-supplied
 * downloader, which lets the dialog pass an HTTP fetch with a stop token. The check stores the
 * downloaded body in tempupdate.dat under apppath, reads it back as a version record, compares it
 * with update.dat under sharedpath and reports one of four states, which UpdateStateText turns
 * into the dialog's line.
 */
#include "core/updatecheck.h"

#include "core/links.h"
#include "core/versionrecord.h"
#include "text/listfile.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace tlv {
namespace {

// A host name or IPv4 address, optionally with a port; nothing that could change the path.
bool isHostAndPort(const std::string& text) {
    // One alphanumeric character, then up to 252 letters, digits, dots or hyphens, then optionally
    // ":" and one to five digits. So "mirror.local:8080" matches, while "a/b" and "h:123456" do
    // not.
    static const std::regex pattern(R"([A-Za-z0-9]([A-Za-z0-9.-]{0,252})(:[0-9]{1,5})?)");
    return std::regex_match(text, pattern);
}

} // namespace

std::string UpdateFileUrl() {
    const char* host = std::getenv("TOLVANE_UPDATE_HOST");
    // Unset or empty: the built-in https host.
    if (!host || !*host) return std::string("https://") + links::kUpdateHost + kUpdateFilePath;
    if (!isHostAndPort(host)) {
        std::fprintf(stderr, "tolvane: TOLVANE_UPDATE_HOST is not a host or host:port\n");
        return {};
    }
    return std::string("http://") + host + kUpdateFilePath;
}

UpdateCheckResult RunUpdateCheck(const std::filesystem::path& apppath,
                                 const std::filesystem::path& sharedpath, const Downloader& download) {
    const std::filesystem::path downloaded = apppath / "tempupdate.dat";
    std::string body;
    try {
        body = download(UpdateFileUrl());
    } catch (const std::exception&) {
        return {UpdateState::unreachable, {}, {}};
    }
    try {
        writeFileAtomically(downloaded, body);
    } catch (const std::exception&) {
        return {UpdateState::error, {}, {}};
    }
    // Both records are read from files, so the downloaded one is parsed the same way as the
    // shipped one.
    const auto host = ReadVersionRecord(downloaded);
    const auto installed = ReadVersionRecord(sharedpath / "update.dat");
    if (!host || !installed) return {UpdateState::error, {}, {}};
    if (!IsNewerVersion(*host, *installed)) return {UpdateState::current, {}, {}};
    return {UpdateState::newer, host->version, ReleaseDateText(*host)};
}

const char* UpdateStateText(UpdateState state) {
    switch (state) {
    case UpdateState::unreachable:
        return "程序不能检测更新,请确保网络连接";
    case UpdateState::newer:
        return "存在新版本!";
    case UpdateState::current:
        return "此软件的版本已经是最新的";
    case UpdateState::error:
        break;
    }
    // Reached by error and by any value outside the enum.
    return "程序出错";
}

} // namespace tlv
