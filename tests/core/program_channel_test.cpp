// One program per data folder: the lock, the socket and the table of requests, with real processes
// holding and losing the lock.
#include "platform/channelserver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tlv;
using namespace std::chrono_literals;

// Each test gets a fresh data folder, while every test shares one runtime folder named by
// XDG_RUNTIME_DIR. A second program is simulated by a second thread, or by a real child process
// when the lock must outlive this one.
class ProgramChannelTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    // Made anew in init, so no test inherits another test's lock file or socket.
    std::unique_ptr<QTemporaryDir> folder_;
    std::filesystem::path dataFolder() const { return folder_->path().toStdString(); }

    // Runs `work` on another thread while this one serves the channel, as two programs would.
    template <class Work> auto fromAnotherProgram(Work work) {
        // std::launch::async forces a new thread. Polling with qWait keeps this thread's event
        // loop running, so the owner's socket is served while the other side blocks on it.
        auto result = std::async(std::launch::async, work);
        while (result.wait_for(0ms) != std::future_status::ready) QTest::qWait(10);
        return result.get();
    }

private slots:
    void initTestCase() {
        QVERIFY(runtime_.isValid()); // made with mode 0700, as a session's runtime folder
        // Set before any socket path is computed, so every socket in the run lands in runtime_.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    }
    // init runs before each test function and before each data row, so each row gets its own
    // folder.
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }

    void theSocketIsNamedFromTheFolderInThePrivateRuntimeFolder() {
        const auto path = channelSocketPath(dataFolder());
        QCOMPARE(QString::fromStdString(path.parent_path().string()), runtime_.path());
        QVERIFY(path.filename().string().starts_with("tolvane-"));
        // Trailing "." and empty components name the same folder and must give the same socket; a
        // different folder must give a different one.
        QCOMPARE(channelSocketPath(dataFolder() / "." / ""), path);
        QVERIFY(channelSocketPath(dataFolder() / "other") != path);
    }

    // Columns are the request line sent, the reply expected back, and the argument the handler
    // saw. "-" means no handler ran, because seen keeps its initial value.
    void aSecondStartHandsItsRequestToTheOwner_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("menu") << "menu"
                              << "ok"
                              << "";
        QTest::newRow("arguments") << "skin /tmp/一个 皮肤.qsclock"
                                   << "tried /tmp/一个 皮肤.qsclock"
                                   << "/tmp/一个 皮肤.qsclock";
        QTest::newRow("unknown") << "nothing"
                                 << "unknown"
                                 << "-";
        QTest::newRow("failing handler") << "fail"
                                         << "error no skin"
                                         << "-";
    }
    void aSecondStartHandsItsRequestToTheOwner() {
        QFETCH(QString, request);
        QFETCH(QString, reply);
        QFETCH(QString, arguments);
        ProgramChannel owner;
        std::string seen = "-";
        // Returns an empty string, which the channel answers as "ok", as the menu row expects.
        owner.addRequest("menu", [&](const std::string& a) {
            seen = a;
            return std::string();
        });
        owner.addRequest("skin", [&](const std::string& a) {
            seen = a;
            return "tried " + a;
        });
        // The handler throws; the reply becomes "error " followed by the exception's message.
        owner.addRequest("fail",
                         [](const std::string&) -> std::string { throw std::runtime_error("no skin"); });
        QCOMPARE(owner.claim(dataFolder(), "menu").outcome, DataFolderClaim::Outcome::owner);
        QVERIFY(owner.listening());

        const std::string line = request.toStdString();
        // The second claimant uses its own DataFolderLock, finds the lock held, and hands its line
        // to the owner, waiting at most 3 s for the reply.
        DataFolderClaim second = fromAnotherProgram([&] {
            DataFolderLock lock;
            return claimDataFolder(dataFolder(), lock, line, 3s);
        });
        QCOMPARE(second.outcome, DataFolderClaim::Outcome::handedOver);
        QCOMPARE(QString::fromStdString(second.reply), reply);
        QCOMPARE(QString::fromStdString(seen), arguments);
    }

    // A repeated name, a name with upper-case letters and the empty name each throw logic_error.
    // The dash in "try-skin" is accepted.
    void requestNamesAreCheckedWhenRegistered() {
        ProgramChannel channel;
        channel.addRequest("try-skin", [](const std::string&) { return std::string(); });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, channel.addRequest("try-skin", {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, channel.addRequest("Menu", {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, channel.addRequest("", {}));
    }

    void aLineWithoutEndIsRefusedAtItsLimit() {
        ProgramChannel owner;
        QCOMPARE(owner.claim(dataFolder(), "menu").outcome, DataFolderClaim::Outcome::owner);
        const std::string path = channelSocketPath(dataFolder()).string();
        // A raw client sends kMaxRequestBytes + 10 bytes with no newline, then reads until the
        // owner closes. The owner must answer once with the error line rather than wait for an end
        // that never comes.
        std::string reply = fromAnotherProgram([&] {
            int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Zero-initialised, so the memcpy below, which copies no terminator, still leaves
            // sun_path terminated; the path must be shorter than sun_path.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.c_str(), path.size());
            std::string got;
            if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                const std::string flood(kMaxRequestBytes + 10, 'a');
                (void)::send(s, flood.data(), flood.size(), MSG_NOSIGNAL);
                char buffer[256];
                ssize_t n;
                while ((n = ::recv(s, buffer, sizeof buffer, 0)) > 0)
                    got.append(buffer, static_cast<size_t>(n));
            }
            ::close(s);
            return got;
        });
        QCOMPARE(QString::fromStdString(reply), QStringLiteral("error request too long\n"));
    }

    // Another process holds the lock and never answers; once it is killed, its lock and the
    // socket file it left never block the next start.
    void aKilledOwnerNeverBlocksAStart() {
        // The python child takes flock on this file. The probe reports heldByAnother, which shows
        // DataFolderLock uses the same file and the same kind of lock.
        const QString lockFile = folder_->filePath("tolvane.lock");
        QProcess holder;
        // One process that takes the lock and sleeps, as a program would that hangs.
        holder.start("python3", {"-c",
                                 "import fcntl, sys, time\n"
                                 "f = open(sys.argv[1], 'w')\n"
                                 "fcntl.flock(f, fcntl.LOCK_EX)\n"
                                 "time.sleep(60)\n",
                                 lockFile});
        QVERIFY(holder.waitForStarted());
        DataFolderLock probe;
        std::string error;
        // The child may not hold the lock yet when it has started, so the probe is retried until
        // it sees heldByAnother.
        QVERIFY(QTest::qWaitFor(
            [&] { return probe.take(dataFolder(), error) == DataFolderLock::Result::heldByAnother; }));
        // The socket file a killed owner leaves behind: bound, then nobody listens.
        const std::string path = channelSocketPath(dataFolder()).string();
        // bind creates the socket file. Closing it without listen leaves a file that refuses
        // connections.
        int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        QCOMPARE(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(stale);

        DataFolderLock lock;
        // The lock is held but nothing answers on the socket, so the claim gives up after 300 ms
        // and reports silent, not owner.
        QCOMPARE(claimDataFolder(dataFolder(), lock, "menu", 300ms).outcome,
                 DataFolderClaim::Outcome::silent);

        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        // The killed process no longer holds its flock, but the socket file bound above is still
        // there.
        QVERIFY(holder.waitForFinished());
        ProgramChannel owner;
        owner.addRequest("menu", [](const std::string&) { return std::string(); });
        // Binding needs the leftover socket file to be gone, so becoming owner here shows the
        // claim clears it.
        QCOMPARE(owner.claim(dataFolder(), "menu", 1s).outcome, DataFolderClaim::Outcome::owner);
        QVERIFY(owner.listening());
        ChannelAnswer answer = fromAnotherProgram([&] { return askRunningProgram(dataFolder(), "menu"); });
        QVERIFY(answer.answered);
        // The menu handler's empty string comes back as "ok".
        QCOMPARE(answer.reply, std::string("ok"));
    }

    // A browser or Ostrel started by the program must not keep the folder locked after it ends.
    void programsItStartsDoNotInheritTheLock() {
        ProgramChannel owner;
        QCOMPARE(owner.claim(dataFolder(), "menu").outcome, DataFolderClaim::Outcome::owner);
        qint64 pid = 0;
        // Started while the lock is held. If the child inherited the lock's descriptor, take would
        // still find the lock held after release.
        QVERIFY(QProcess::startDetached("sleep", {"30"}, QString(), &pid));
        owner.release();
        // release also removes the socket file.
        QVERIFY(!QFileInfo::exists(QString::fromStdString(channelSocketPath(dataFolder()).string())));
        DataFolderLock next;
        std::string error;
        const auto result = next.take(dataFolder(), error);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        // The child is killed before this comparison, so a failing QCOMPARE does not leave it
        // running for 30 s.
        QCOMPARE(result, DataFolderLock::Result::taken);
    }
};

QTEST_GUILESS_MAIN(ProgramChannelTest)
#include "program_channel_test.moc"
