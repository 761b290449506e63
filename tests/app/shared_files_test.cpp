// An installed program reads its shipped files (the chime, the life tips) from the shared folder,
// never from the person's data folder.
#include "core/appstate.h"
#include "core/clock.h"
#include "core/coreservices.h"
#include "core/windowkeys.h"
#include "skin/textbox.h"
#include "support/form_harness.h"
#include "windows/lifeitems.h"
#include "windows/lifewindow.h"

#include <QTest>

#include <fstream>

using namespace tlv;

namespace {

void writeBytes(const std::filesystem::path& file, const char* bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A clock fixed exactly on the hour, 9:00:00, with one minute since start.
class OnTheHour : public Clock {
public:
    LocalTime now() const override { return {{2026, 12, 13}, 9, 0, 0}; }
    std::uint32_t uptimeMs() const override { return 60'000u; }
};

} // namespace

class SharedFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    OnTheHour hour;
    std::filesystem::path shared;

private slots:
    void init() {
        // The clock is set before the harness is built and cleared after it is torn down, so the
        // whole run sees the fixed time.
        setClock(&hour);
        h = std::make_unique<test::FormHarness>();
        // The shipped files move to a shared folder of their own; the data folder keeps none.
        shared = h->folder.root() / "share";
        std::filesystem::create_directories(shared / "data");
        // With the data folder's copies gone, a passing test can only have read the shared ones.
        for (const char* name : {"bao.wav", "life.dat"}) std::filesystem::remove(h->folder.data() / name);
        writeBytes(shared / "data" / "life.dat", "\xd6\xbb\xd4\xda\xb9\xb2\xcf\xed\r\n"); // 只在共享
        writeBytes(shared / "data" / "bao.wav", "RIFF");
        // Set before the services register and the user logs in, so they see the shared folder.
        setFolders(h->folder.app(), shared);
        registerCoreServices(h->context);
        registerLifeTips(h->context);
        h->login("bao = 'one'");
    }
    void cleanup() {
        h.reset();
        setClock(nullptr);
    }

    void theChimeIsTheSharedOne() {
        h->platform.calls.clear();
        // Cleared first, so that only the chime's own platform call is compared.
        TimerbaoTimer();
        QCOMPARE(h->platform.calls,
                 std::vector<std::string>{"play " + (shared / "data" / "bao.wav").string()});
    }

    void theLifeTipsAreTheSharedOnes() {
        h->click("nlifeshow");
        auto* life = qobject_cast<TFormfulife*>(h->windows.window(WindowKey::life));
        QVERIFY(life);
        QCOMPARE(life->Label1->text(), QStringLiteral("只在共享"));
        // No message was shown, so the shared file was read without error.
        QVERIFY(h->messages.isEmpty());
    }
};

QTEST_MAIN(SharedFilesTest)
#include "shared_files_test.moc"
