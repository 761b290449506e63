// The city dialog and the weather window over the shipped city lists and pictures, with the
// weather addresses pointed at a closed local port so no fetch leaves the machine.
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "monitors/setweaform.h"
#include "monitors/weatherservice.h"
#include "monitors/weatherwindow.h"
#include "skin/floatingwindows.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "support/form_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <array>
#include <fstream>

using namespace tlv;
namespace fs = std::filesystem;

// init builds a fresh harness and weather service for every test and logs in. cleanup drops the
// service before the harness. The window factories registered in the tests capture this object, so
// each window they make uses the current service.
class WeatherFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    std::unique_ptr<WeatherService> service;

    // The suffix picks the file in the shared weacity folder: empty for a province's city names,
    // and "2" for the list that the tests rewrite with city numbers. u8path reads the Chinese
    // province name as UTF-8.
    fs::path cityList(const std::string& province, const std::string& suffix) {
        return sharedpath() / "data" / "weacity" / fs::u8path(province + suffix + ".dat");
    }
    // The column name is placed into the SQL text, and the logged-in user's ID is bound as the
    // parameter. If no row matches, the result is an empty string.
    std::string stored(const char* column) {
        Statement st = database().prepare(std::string("SELECT ") + column + " FROM tableuser WHERE ID = ?");
        st.bind(1, curuser.ID);
        return st.step() ? st.text(column) : std::string();
    }
    // QVERIFY2 returns only from this helper. When the text is missing, the failure is recorded
    // but the calling test goes on.
    static void choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }
    static QStringList items(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }

private slots:
    // Both variables are set before the first WeatherService is built in init, so every fetch in
    // this suite goes to port 9 on the local machine.
    void initTestCase() {
        qputenv("TOLVANE_FORECAST_URL", "http://127.0.0.1:9");
        qputenv("TOLVANE_WEATHER_HOST", "127.0.0.1:9");
    }
    // The harness comes first because the service and the login use its folders and database. The
    // login comes last, so curuser is set before any dialog reads it.
    void init() {
        h = std::make_unique<test::FormHarness>();
        service = std::make_unique<WeatherService>();
        h->login();
    }
    void cleanup() {
        service.reset();
        h.reset();
    }

    // The user starts on Beijing. ComboBox1 lists 34 provinces, and choosing one refills ComboBox2
    // with that province's cities and selects the first.
    void theDialogOpensOnTheUsersCityAndStoresTheChosenOne() {
        TFormsetwea dialog(h->menu, *service);
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("北京"));
        QCOMPARE(dialog.ComboBox2->currentText(), QStringLiteral("北京"));
        QCOMPARE(dialog.ComboBox1->count(), 34);
        choose(dialog.ComboBox1, QStringLiteral("广东"));
        QCOMPARE(dialog.ComboBox2->currentIndex(), 0);
        QCOMPARE(dialog.ComboBox2->currentText(), QStringLiteral("广州市"));
        choose(dialog.ComboBox2, QStringLiteral("深圳市"));
        // The flag is set by hand so that the test can see BitBtn1Click clear it.
        service->wealoaded = true;
        dialog.BitBtn1Click();
        QCOMPARE(stored("weaprovince"), std::string("广东"));
        QCOMPARE(stored("weacity"), std::string("深圳市"));
        // In the shipped list Shenzhen's number is 44003, the third of Guangdong's. The next test
        // keeps only 44001 and 44002, so there the same choice has no number.
        QCOMPARE(stored("weacitynum"), std::string("44003"));
        QVERIFY2(!service->wealoaded, "a hidden window fetches the new city when it is shown next");
        QVERIFY(!service->running());
        QVERIFY(h->messages.isEmpty());
    }

    // The missing Tibet list brings one message and an empty city box, and OK then stores nothing.
    // Shenzhen is past the two numbers left in the shortened Guangdong list, so it is not stored
    // either. The user keeps Beijing and 60247.
    void aMissingOrShortCityListIsReportedAndStoresNothing() {
        fs::remove(cityList("西藏", ""));
        // Numbers for only the first two of Guangdong's cities.
        std::ofstream(cityList("广东", "2"), std::ios::binary | std::ios::trunc) << "44001\r\n44002\r\n";
        TFormsetwea dialog(h->menu, *service);
        choose(dialog.ComboBox1, QStringLiteral("西藏"));
        QCOMPARE(h->messages.size(), 1);
        QCOMPARE(dialog.ComboBox2->count(), 0);
        dialog.BitBtn1Click();
        choose(dialog.ComboBox1, QStringLiteral("广东"));
        choose(dialog.ComboBox2, QStringLiteral("深圳市"));
        dialog.BitBtn1Click();
        QCOMPARE(stored("weacity"), std::string("北京"));
        QCOMPARE(stored("weacitynum"), std::string("60247"));
    }

    void aCityListOfBinaryJunkFillsTextsNeverACrash() {
        std::string junk;
        // 73 is odd, so (i * 73 + 11) % 256 runs through every byte value once in each 256 steps.
        // The 4096 bytes therefore hold each value 16 times.
        for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 73 + 11) % 256);
        std::ofstream(cityList("香港", ""), std::ios::binary | std::ios::trunc) << junk;
        TFormsetwea dialog(h->menu, *service);
        choose(dialog.ComboBox1, QStringLiteral("香港"));
        QVERIFY(dialog.ComboBox2->count() > 0);
    }

    // Installed, the lists and pictures ship in a folder of their own that is never written.
    void citiesAndPicturesAreReadFromTheSharedFolder() {
        // The city lists and both picture folders move from the application folder to a sibling
        // "shared" folder, and setFolders points sharedpath there. Finding the lists and pictures
        // afterwards proves they are read through sharedpath.
        const fs::path app = apppath(), shared = app.parent_path() / "shared";
        fs::create_directories(shared / "data");
        fs::rename(app / "data" / "weacity", shared / "data" / "weacity");
        for (const char* pictures : {"weab", "weas"}) fs::rename(app / pictures, shared / pictures);
        setFolders(app, shared);

        TFormsetwea dialog(h->menu, *service);
        QCOMPARE(items(dialog.ComboBox2).first(), QStringLiteral("北京"));
        choose(dialog.ComboBox1, QStringLiteral("广东"));
        choose(dialog.ComboBox2, QStringLiteral("深圳市"));
        dialog.BitBtn1Click();
        QCOMPARE(stored("weacitynum"), std::string("44003"));
        QVERIFY(h->messages.isEmpty());

        // The harness builds the weather window through this factory, which hands each window the
        // test's service.
        h->windows.registerKind(WindowKey::wea, [this](FloatingWindows& host, TFloatingWindow::Flags flags) {
            return std::make_unique<TFormfuwea>(host, flags, *service);
        });
        // The flag is written straight into the user's row, so LoadUserSettings must reload the
        // settings before showUserWindows opens the weather window.
        Statement st = database().prepare("UPDATE tableuser SET isfuweashow = 1 WHERE ID = ?");
        st.bind(1, curuser.ID);
        st.run();
        h->dm.LoadUserSettings();
        h->showUserWindows();
        auto* window = qobject_cast<TFormfuwea*>(h->windows.window(WindowKey::wea));
        QVERIFY(window);
        // The service is stopped before the test fills its days by hand; ShowWeather then draws
        // from those days.
        service->stop();
        for (twea& day : service->weadays) day.pic = "01";
        window->ShowWeather();
        for (const TFormfuwea::DayControls& day : window->days) QVERIFY(!day.picture->picture().isNull());
        setAppPath(app);
    }

    // A code from a page names no file of ours, or its file is damaged: that day shows no picture.
    void missingOrDamagedPicturesLeaveTheirDayWithoutOne() {
        // In both picture sizes, 02.bmp becomes bytes that only begin like a bitmap, and 03.bmp is
        // removed.
        for (const char* size : {"weab", "weas"}) {
            std::ofstream(sharedpath() / size / "02.bmp", std::ios::binary | std::ios::trunc) << "BM junk";
            fs::remove(sharedpath() / size / "03.bmp");
        }
        // Only "01" names a good picture. The rest are a damaged file, a missing file, a code that
        // climbs out of the picture folder, and an empty code.
        const std::array<std::string, 5> codes{"01", "02", "03", "../../data/table", ""};
        h->windows.registerKind(WindowKey::wea, [this](FloatingWindows& host, TFloatingWindow::Flags flags) {
            return std::make_unique<TFormfuwea>(host, flags, *service);
        });
        h->login("isfuweashow = 1", "viewer");
        h->showUserWindows();
        auto* window = qobject_cast<TFormfuwea*>(h->windows.window(WindowKey::wea));
        QVERIFY(window);
        service->stop();
        for (std::size_t d = 0; d < codes.size(); ++d) service->weadays[d].pic = codes[d];
        window->ShowWeather();
        QVERIFY(!window->days[0].picture->picture().isNull());
        // Each of those days has a null picture, and its picture control is hidden.
        for (std::size_t d = 1; d < codes.size(); ++d) {
            QVERIFY2(window->days[d].picture->picture().isNull(), codes[d].c_str());
            QVERIFY(!window->days[d].picture->isVisible());
        }
    }

    // The service starts on the "forecast" source. applyTimerInterval restarts fetching only when
    // the user's source differs from the service's, so the same source leaves it stopped and
    // switching to "page" starts it at once.
    void aChangedSourceFetchesAtOnceWhileTheWindowIsShown() {
        h->windows.registerKind(WindowKey::wea, [this](FloatingWindows& host, TFloatingWindow::Flags flags) {
            return std::make_unique<TFormfuwea>(host, flags, *service);
        });
        h->login("isfuweashow = 1", "viewer");
        h->showUserWindows();
        auto* window = qobject_cast<TFormfuwea*>(h->windows.window(WindowKey::wea));
        QVERIFY(window);
        QCOMPARE(service->source(), std::string("forecast"));
        service->stop();
        window->applyTimerInterval();
        QVERIFY2(!service->running(), "the same source waits for the timer");
        curuser.weasource = "page";
        window->applyTimerInterval();
        QVERIFY(service->running());
        QCOMPARE(service->source(), std::string("page"));
    }

    // The longest weather and wind texts a weather page gives stay in their boxes in every shipped
    // skin, shortened in the middle so the weather now and what it turns into both show.
    void longTextsStayInTheirBoxesWithBothEnds() {
        h->windows.registerKind(WindowKey::wea, [this](FloatingWindows& host, TFloatingWindow::Flags flags) {
            return std::make_unique<TFormfuwea>(host, flags, *service);
        });
        int skins = 0;
        // Every ".qswea" file in the skins folder is one pass. Each skin logs in under its own
        // name, viewer1, viewer2 and so on, with that skin set in the user's row.
        for (const auto& entry : fs::directory_iterator(skinsFolder(apppath()))) {
            if (entry.path().extension() != ".qswea") continue;
            ++skins;
            const std::string columns =
                "isfuweashow = 1, qsfuwea = '" + entry.path().filename().string() + "'";
            h->login(columns.c_str(), "viewer" + std::to_string(skins));
            h->showUserWindows();
            auto* window = qobject_cast<TFormfuwea*>(h->windows.window(WindowKey::wea));
            QVERIFY(window);
            service->stop();
            // Every day gets the same long weather and wind texts, with picture "05".
            for (twea& day : service->weadays)
                day = {"东北风3-4级转西南风4-5级", "雷阵雨伴有冰雹转大到暴雨", "-12℃～-23℃", "05",
                       "12月31日(日)"};
            window->ShowWeather();
            for (const TFormfuwea::DayControls& day : window->days) {
                // Dates and temperatures, short and bounded, show whole.
                QCOMPARE(day.date->text(), QStringLiteral("12月31日(日)"));
                QCOMPARE(day.tem->text(), QStringLiteral("-12℃～-23℃"));
                for (QLabel* label : {day.wea, day.wind}) {
                    const QString full = fullLabelText(label), shown = label->text();
                    const QString what =
                        QString::fromStdString(entry.path().filename().string()) + " " + shown;
                    // The shown text must fit the label's own width, and no label may be wider
                    // than 78.
                    QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->width(),
                             qPrintable(what));
                    QVERIFY2(label->width() <= 78, qPrintable(what));
                    // The first and last characters of the full text survive, so the cut falls in
                    // the middle.
                    QVERIFY2(shown.front() == full.front() && shown.back() == full.back(), qPrintable(what));
                }
                // The weather text is long enough to be cut in every skin, so it always carries
                // the ellipsis.
                QVERIFY(day.wea->text().contains(QStringLiteral("…")));
            }
            // The window is destroyed and the events settled before the next skin, so the next
            // login shows a new window built with that skin.
            h->windows.destroyWindow(WindowKey::wea);
            test::FormHarness::settle();
        }
        // At least two skins must have been tried; an empty skins folder would pass the loop
        // without checking anything.
        QVERIFY(skins >= 2);
    }
};

QTEST_MAIN(WeatherFormsTest)
#include "weather_forms_test.moc"
