/*
 * Tests the update check and the download it rests on. RunUpdateCheck compares a downloaded
 * version record with the installed one in the program folder by date, keeps the download as
 * tempupdate.dat in the data folder, and sorts failures into unreachable and error; the download
 * host can be set from an environment variable. HttpGet runs an external helper program, tested
 * here against a one-connection local server and against small shell scripts that stand in for the
 * helper.
 */
#include "core/httpget.h"
#include "core/updatecheck.h"
#include "core/versionrecord.h"
#include "support/program_folder.h"
#include "text/date.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

using namespace tlv;

namespace {

// Turns a calendar date into the day number that version records carry, so tests can write dates
// plainly.
double day(int y, int m, int d) {
    return toDayNumber({y, m, d});
}

// Serves one canned reply to one connection on 127.0.0.1.
class OneReplyServer {
public:
    // keepOpen: the connection stays until the client ends it, as a stalled server's would.
    explicit OneReplyServer(std::string reply, bool keepOpen = false) : reply_(std::move(reply)) {
        // Binds to port 0 on loopback, which leaves the port to the system; getsockname then reads
        // the one it picked.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 1) != 0)
            throw std::runtime_error("cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The thread serves one connection only: it reads the first chunk of the request, up to
        // 4096 bytes, sends the canned reply with MSG_NOSIGNAL so a client already gone does not
        // signal the process, and closes.
        thread_ = std::thread([this, keepOpen] {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            ssize_t got = ::recv(client, request, sizeof request, 0);
            if (got > 0) request_.assign(request, static_cast<std::size_t>(got));
            ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            // With keepOpen, reading until the client closes holds the connection as a stalled
            // server would.
            while (keepOpen && ::recv(client, request, sizeof request, 0) > 0) {
            }
            ::close(client);
        });
    }
    // Shutting the listening socket makes an accept still waiting return, so join does not hang
    // when no client ever came.
    ~OneReplyServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const char* path) const { return "http://" + host() + path; }
    const std::string& request() const { return request_; }

private:
    std::string reply_;
    std::string request_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A 200 reply with an exact Content-Length and Connection: close around the body.
std::string ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class UpdateCheck : public ::testing::Test {
protected:
    test::ProgramFolder app;
    // Clears the host override so the default URL is used, and writes an installed version record
    // into the program folder for downloads to be compared with.
    void SetUp() override {
        ::unsetenv("TOLVANE_UPDATE_HOST");
        writeFileAtomically(app.app() / "update.dat",
                            EncodeVersionRecord({"v3.0 正式版", day(2026, 12, 12)}));
    }
    void TearDown() override { ::unsetenv("TOLVANE_UPDATE_HOST"); }
    // A Downloader that ignores the URL and returns body, so the check runs without a network.
    static Downloader serving(std::string body) {
        return [body](const std::string&) { return body; };
    }
};

} // namespace

TEST_F(UpdateCheck, ALaterDateIsANewerVersionWithItsTextAndDate) {
    // A record dated after the installed one is newer; its date comes back as text without zero
    // padding and the download is kept as tempupdate.dat.
    auto result =
        RunUpdateCheck(app.app(), app.app(), serving(EncodeVersionRecord({"v3.1 正式版", day(2027, 3, 1)})));
    EXPECT_EQ(result.state, UpdateState::newer);
    EXPECT_EQ(result.version, "v3.1 正式版");
    EXPECT_EQ(result.date, "2027-3-1");
    EXPECT_EQ(ReadVersionRecord(app.app() / "tempupdate.dat")->version, "v3.1 正式版");
}

TEST_F(UpdateCheck, TheSameOrAnEarlierDateIsCurrent) {
    // The same date and an earlier one both give current and no version text.
    for (double released : {day(2026, 12, 12), day(2008, 8, 8)}) {
        auto result = RunUpdateCheck(app.app(), app.app(), serving(EncodeVersionRecord({"v9.9", released})));
        EXPECT_EQ(result.state, UpdateState::current);
        EXPECT_EQ(result.version, "");
    }
}

TEST_F(UpdateCheck, FailuresAndBrokenRecords) {
    // A thrown HttpError means the server was not reached, while a reply that is not a version
    // record, such as an HTML page or 31 junk bytes, is an error.
    auto failing = [](const std::string&) -> std::string { throw HttpError("connection refused"); };
    EXPECT_EQ(RunUpdateCheck(app.app(), app.app(), failing).state, UpdateState::unreachable);
    EXPECT_EQ(RunUpdateCheck(app.app(), app.app(), serving("<html>502 Bad Gateway</html>")).state,
              UpdateState::error);
    EXPECT_EQ(RunUpdateCheck(app.app(), app.app(), serving(std::string(31, '\x02'))).state,
              UpdateState::error);
    // Without the installed record there is nothing to compare with, so even a valid download
    // gives error.
    std::filesystem::remove(app.app() / "update.dat");
    EXPECT_EQ(
        RunUpdateCheck(app.app(), app.app(), serving(EncodeVersionRecord({"v4", day(2030, 1, 1)}))).state,
        UpdateState::error);
}

TEST_F(UpdateCheck, InstalledTheDownloadIsWrittenToTheDataFolderAndComparedWithTheSharedRecord) {
    // With a separate data folder the download lands there, and the program folder keeps its
    // record unchanged and gets no temporary file.
    const std::filesystem::path data = app.root() / "data-folder";
    std::filesystem::create_directory(data);
    const auto shipped = readFileBytes(app.app() / "update.dat");
    auto result = RunUpdateCheck(data, app.app(), serving(EncodeVersionRecord({"v3.1", day(2027, 3, 1)})));
    EXPECT_EQ(result.state, UpdateState::newer);
    EXPECT_EQ(ReadVersionRecord(data / "tempupdate.dat")->version, "v3.1");
    EXPECT_FALSE(std::filesystem::exists(app.app() / "tempupdate.dat"));
    EXPECT_EQ(readFileBytes(app.app() / "update.dat"), shipped);
    // A record in the data folder is not the installed version.
    std::filesystem::rename(app.app() / "update.dat", data / "update.dat");
    EXPECT_EQ(RunUpdateCheck(data, app.app(), serving(EncodeVersionRecord({"v3.1", day(2027, 3, 1)}))).state,
              UpdateState::error);
}

TEST_F(UpdateCheck, TheHostComesFromTheEnvironmentWhenItNamesAHost) {
    // The default URL uses https; a host from TOLVANE_UPDATE_HOST, with or without a numeric port,
    // gives an http URL.
    EXPECT_EQ(UpdateFileUrl(), "https://tolvane.example.net/table/update.dat");
    ::setenv("TOLVANE_UPDATE_HOST", "127.0.0.1:8080", 1);
    EXPECT_EQ(UpdateFileUrl(), "http://127.0.0.1:8080/table/update.dat");
    ::setenv("TOLVANE_UPDATE_HOST", "mirror.example.org", 1);
    EXPECT_EQ(UpdateFileUrl(), "http://mirror.example.org/table/update.dat");
    // Values holding a path, a user part, a non-numeric port, a leading dash or a space give an
    // empty URL.
    for (const char* bad : {"evil.org/x?", "user@host", "host:port", "-x", "a b"}) {
        ::setenv("TOLVANE_UPDATE_HOST", bad, 1);
        EXPECT_EQ(UpdateFileUrl(), "") << bad;
    }
}

// Downloads run the helper of the built program folder.
class HttpGetTest : public ::testing::Test {
protected:
    // Every HttpGet in these tests runs the helper found in the built program folder; TearDown
    // unsets it so later tests start without one.
    void SetUp() override { setHttpHelper(findHttpHelper(test::distFolder())); }
    void TearDown() override { setHttpHelper({}); }
};

// The failure's text as the helper gave it.
std::string failureOf(const std::string& url, const HttpLimits& limits = {}) {
    // Returns the text of the HttpError, or "no failure" when the call returns normally.
    try {
        HttpGet(url, limits);
    } catch (const HttpError& error) {
        return error.what();
    }
    return "no failure";
}

TEST_F(HttpGetTest, ReturnsTheBodyOfASuccessfulReply) {
    const std::string record = EncodeVersionRecord({"v3", day(2026, 12, 12)});
    OneReplyServer server(ok(record));
    EXPECT_EQ(HttpGet(server.url("/table/update.dat")), record);
    // rfind at position 0 checks that the request starts with this request line.
    EXPECT_EQ(server.request().rfind("GET /table/update.dat HTTP/1.1\r\n", 0), 0u) << server.request();
}

TEST_F(HttpGetTest, ErrorStatusTooLargeAndRefusedAreFailures) {
    {
        OneReplyServer server(
            "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        // The failure text must carry the status code the helper reported.
        EXPECT_NE(failureOf(server.url("/x")).find("404"), std::string::npos) << "the helper's reason";
    }
    {
        OneReplyServer server(ok(std::string(2000, 'x')));
        // A body of 2000 bytes is over the limit of 1000.
        EXPECT_THROW(HttpGet(server.url("/x"), {1000, std::chrono::seconds(10)}), HttpError);
    }
    {
        // Without Content-Length the size is known only while reading, and 5000 bytes still go
        // over the limit.
        OneReplyServer server("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'));
        EXPECT_THROW(HttpGet(server.url("/x"), {1000, std::chrono::seconds(10)}), HttpError) << "no length";
    }
    int port;
    {
        OneReplyServer closed("");
        port = std::stoi(closed.host().substr(10));
    }
    EXPECT_THROW(HttpGet("http://127.0.0.1:" + std::to_string(port) + "/"), HttpError);
    // Only http and https are accepted.
    EXPECT_THROW(HttpGet("file:///etc/passwd"), HttpError) << "only http and https";
}

TEST_F(HttpGetTest, AStopRequestEndsTheTransfer) {
    // The header promises 100 bytes, fewer are sent and the connection stays open, so the transfer
    // would wait without the stop.
    OneReplyServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it", true);
    std::stop_source stop;
    // Requests the stop after 200 ms; HttpGet must then end with HttpError.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.request_stop();
    });
    EXPECT_THROW(HttpGet(server.url("/x"), {}, stop.get_token()), HttpError);
    stopper.join();
}

TEST(HttpGet, AMissingHelperOrBadLimitsAreFailures) {
    setHttpHelper({});
    // With no helper set, the failure names the helper's file.
    EXPECT_NE(failureOf("http://127.0.0.1/").find(kHttpHelperName), std::string::npos);
    EXPECT_EQ(findHttpHelper("/nonexistent/bin"), std::filesystem::path());
    setHttpHelper(findHttpHelper(test::distFolder()));
    // Zero bytes or zero seconds are refused with this text.
    EXPECT_EQ(failureOf("http://127.0.0.1/", {0, std::chrono::seconds(5)}), "download limits out of range");
    EXPECT_EQ(failureOf("http://127.0.0.1/", {10, std::chrono::seconds(0)}), "download limits out of range");
    setHttpHelper({});
}

// mkdtemp fills the XXXXXX to make a fresh folder; root/usr/bin stands for the program's folder.
TEST(HttpGet, TheHelperIsFoundBesideTheProgramOrInLibexec) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tolvane-helper.XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path root = pattern;
    auto place = [](const fs::path& file, fs::perms perms) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, perms);
    };
    fs::create_directories(root / "usr" / "bin");
    EXPECT_EQ(findHttpHelper(root / "usr" / "bin"), fs::path()) << "nowhere yet";
    // A helper under usr/libexec is found only once it is executable.
    place(root / "usr" / "libexec" / "tolvane" / kHttpHelperName, fs::perms::owner_read);
    EXPECT_EQ(findHttpHelper(root / "usr" / "bin"), fs::path()) << "not executable";
    fs::permissions(root / "usr" / "libexec" / "tolvane" / kHttpHelperName, fs::perms::owner_all);
    EXPECT_EQ(findHttpHelper(root / "usr" / "bin"), root / "usr" / "libexec" / "tolvane" / kHttpHelperName);
    // A helper beside the program is chosen over the one under libexec.
    place(root / "usr" / "bin" / kHttpHelperName, fs::perms::owner_all);
    EXPECT_EQ(findHttpHelper(root / "usr" / "bin"), root / "usr" / "bin" / kHttpHelperName) << "beside first";
    fs::remove_all(root);
}

// How the program reads a helper that fails in other ways than curl's: its reason when it gives
// one, else how it ended.
TEST(HttpGet, AFailingHelperGivesItsReasonOrHowItEnded) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tolvane-helper.XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path helper = fs::path(pattern) / kHttpHelperName;
    // Each case is a shell script in place of the helper and the failure text expected: the first
    // line of standard error is the reason even after output and exit 1; without one the exit code
    // or signal is told; output over the 1000-byte limit is refused.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"printf 'partial body'; echo 'name lookup failed' >&2; echo more >&2; exit 1", "name lookup failed"},
        {"exit 3", "the download helper failed with exit code 3"},
        {"kill -9 $$", "the download helper ended by signal 9"},
        {"head -c 2000 /dev/zero", "reply larger than allowed"},
    };
    for (const auto& c : cases) {
        std::ofstream(helper) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(helper, fs::perms::owner_all);
        setHttpHelper(helper);
        EXPECT_EQ(failureOf("http://127.0.0.1/", {1000, std::chrono::seconds(5)}), c.failure) << c.script;
    }
    setHttpHelper({});
    fs::remove_all(pattern);
}

TEST(HttpGet, TheHelperRefusesABadCommandLine) {
    const std::string helper = findHttpHelper(test::distFolder()).string();
    ASSERT_FALSE(helper.empty());
    // Run directly, the helper must exit with status 2 for missing arguments, zero limits, a
    // 601-second timeout, an oversized byte limit, a unit suffix, a negative size or an extra
    // argument.
    for (const char* arguments :
         {"", "http://x", "http://x 0 5", "http://x 10 0", "http://x 10 601", "http://x 99999999999 5",
          "http://x 10 5s", "http://x -1 5", "http://x 10 5 more"}) {
        // The path is quoted for the shell and the helper's error text is discarded.
        const int status = std::system(("'" + helper + "' " + arguments + " 2>/dev/null").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
    }
}
