#pragma once
// One HTTP GET on libcurl, bounded in size and time, for the workers that download (the update
// check, the weather). Honours the proxy variables (http_proxy, no_proxy …) as curl does.
#include <chrono>
#include <cstddef>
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

} // namespace tlv
