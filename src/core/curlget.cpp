/*
 * Downloads one URL into a string with libcurl. The easy handle's write callback appends into a
 * Transfer and refuses data past the byte limit, and its progress callback aborts once the stop
 * token is requested; the result code and the Transfer's flag then decide between the body and an
 * HttpError naming the cause.
 */
#include "core/curlget.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tlv {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Compared as room left, not size plus bytes, so no sum can overflow; body never exceeds
    // maxBytes, so the subtraction does not wrap.
    if (bytes > t.maxBytes - t.body.size()) {
        t.tooLarge = true;
        return 0; // curl ends the transfer with a write error
    }
    t.body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Nonzero makes curl stop with CURLE_ABORTED_BY_CALLBACK, reported as "stopped".
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

std::string curlGet(const std::string& url, const HttpLimits& limits, std::stop_token stop) {
    static std::once_flag globalInit;
    // curl_global_init must run before any handle is made, and only once.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) throw HttpError("curl_easy_init failed");
    Transfer t{{}, limits.maxBytes, false, std::move(stop)};
    char error[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads: no SIGALRM for name lookups
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // Lets curl refuse a reply whose announced size is too large; onData still counts the bytes
    // when no size is announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Tolvane/3.0");

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return std::move(t.body);
    // tooLarge is checked first because a refusal in onData comes back as a write error, not as
    // the size error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) throw HttpError("reply larger than allowed");
    if (code == CURLE_ABORTED_BY_CALLBACK) throw HttpError("stopped");
    throw HttpError(*error ? error : curl_easy_strerror(code));
}

} // namespace tlv
