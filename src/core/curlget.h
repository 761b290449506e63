#pragma once
// The download itself, on libcurl. Only the download helper links it: libcurl and the TLS,
// Kerberos and LDAP libraries it brings would otherwise be mapped by the program for as long as it
// runs (about 7 MB and two dozen libraries to load before the first window).
#include "core/httpget.h"

namespace tlv {

// What HttpGet promises, done in this process. Honours the proxy variables as curl does.
std::string curlGet(const std::string& url, const HttpLimits& limits = {}, std::stop_token stop = {});

} // namespace tlv
