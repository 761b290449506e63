#pragma once
// One HTTP GET, bounded in size and time, for the workers that download (the update check, the
// weather). The transfer runs in the download helper, a small program of our own on libcurl, so
// the long-running program never maps libcurl and its TLS stack. Honours the proxy variables
// (http_proxy, no_proxy …) as curl does.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace tlv {

// The download failed: no connection, an error status, too large, too slow, or stopped.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpLimits {
    std::size_t maxBytes = 1 << 20;
    std::chrono::seconds timeout{30};
};

// The body of a successful reply (status 2xx). Only http and https are followed, redirects
// included. A stop request ends the transfer within a second and throws.
std::string HttpGet(const std::string& url, const HttpLimits& limits = {}, std::stop_token stop = {});

// The download helper's name, and where it is looked for: beside the program (a program folder),
// else in ../libexec/tolvane (an install). Empty when neither holds it.
inline constexpr const char* kHttpHelperName = "tolvane-fetch";
std::filesystem::path findHttpHelper(const std::filesystem::path& programFolder);
// The helper HttpGet runs; set once at start, before any download. Without one HttpGet throws.
void setHttpHelper(std::filesystem::path helper);

// The helper's command line: URL, largest body in bytes, seconds allowed.
inline constexpr std::size_t kHttpHelperMaxBytes = 64u << 20;
inline constexpr long kHttpHelperMaxSeconds = 600;

} // namespace tlv
