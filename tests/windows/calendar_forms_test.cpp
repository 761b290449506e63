// The calendar window and the info bar on the shipped skins: the month grid, today in bold, the day
// tip, navigation from the tray menu, and the reminder pages of the info bar.
#ifndef Q_MOC_RUN // moc cannot read the standard <compare> the date header brings
#include "calendar/festivalcache.h"
#include "calendar/festivals.h"
#endif
#include "core/appstate.h"
#include "core/clock.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "skin/floatingwindows.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/textbox.h"
#include "support/form_harness.h"
#include "text/listfile.h"
#include "windows/calendaritems.h"
#include "windows/calendarwindow.h"
#include "windows/infobar.h"
#include "windows/montip.h"
#include "windows/reminderfit.h"
#include "windows/setmonform.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolTip>

using namespace tlv;

namespace {

// Returns whatever LocalTime the test has stored in time, so a test can move the date between
// timer ticks; uptime stays at zero.
class FixedClock : public Clock {
public:
    LocalTime time;
    LocalTime now() const override { return time; }
    std::uint32_t uptimeMs() const override { return 0; }
};

// Counts the paint and layout events a widget gets.
class EventCount : public QObject {
public:
    int paints = 0, layouts = 0;
    // This only counts: returning false lets every event go on to the widget, so the filter does
    // not change what the widget does.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
            event->type() == QEvent::LayoutRequest)
            ++layouts;
        return false;
    }
};

// Sends an enter event straight to the widget at its local point (1,1), with the matching screen
// point, so hover handlers run on the offscreen platform without a cursor.
void enter(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class CalendarFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    FixedClock fixedClock;

    // qobject_cast gives null for a null pointer or for a widget of another type, so
    // QVERIFY(calendar()) checks that the window exists.
    TFormfumon* calendar() { return qobject_cast<TFormfumon*>(h->windows.window(WindowKey::mon)); }
    TFormfuinfo* infoBar() { return qobject_cast<TFormfuinfo*>(h->windows.window(WindowKey::info)); }
    // Built anew at each call from the application folder, the shared folder and the logged-in
    // user's name.
    FestivalFiles files() { return festivalFiles(apppath(), sharedpath(), curuser.name); }

private slots:
    void init() {
        // Sets noon on Sunday 11 May 2008. The clock is installed before the harness is built, so
        // every window made after it sees this date.
        fixedClock.time = {{2008, 5, 11}, 12, 0, 0};
        setClock(&fixedClock);
        h = std::make_unique<test::FormHarness>();
        registerCalendarWindows(h->context);
        h->login("festipday = 7, birthtipday = 7, isfestip = 1, isbirthtip = 1, infosec = 10");
    }
    void cleanup() {
        // Teardown runs in the reverse order of init: the harness is destroyed while the fixed
        // clock is still installed.
        h.reset();
        setClock(nullptr);
    }

    void mayTwoThousandEightFillsFiveRowsWithTodayBold() {
        h->click("nmonshow");
        QVERIFY(calendar());
        QCOMPARE(calendar()->Labelyear->text(), QStringLiteral("2008年"));
        QCOMPARE(calendar()->Labelmonth->text(), QStringLiteral("5月"));
        const auto& numbers = calendar()->numberLabels;
        // 1 May 2008 is a Thursday, column 4 of a Sunday-first row, so day d sits at index 4 + d -
        // 1, and the 31st is at 34, row 4, column 6.
        QCOMPARE(numbers[4]->text(), QStringLiteral("1"));   // row 0, Thursday
        QCOMPARE(numbers[34]->text(), QStringLiteral("31")); // row 4, Saturday
        // Cells 35 to 41 make up the sixth row, which this month does not use, and cells 0 to 3
        // come before the 1st.
        for (int i = 35; i < 42; ++i) QVERIFY(numbers[i]->isHidden());
        for (int i = 0; i < 4; ++i) QVERIFY(numbers[i]->isHidden());
        // The 11th is at 4 + 10 = 14, and its neighbour at 15 is the 12th.
        QVERIFY(numbers[14]->font().bold()); // the 11th
        QVERIFY(!numbers[15]->font().bold());
        QCOMPARE(calendar()->lunarLabels[4]->text(), QStringLiteral("廿六"));
    }

    void solarTermsShowInTheirCellsAndTheDayTip() {
        h->click("nmonshow");
        const auto& lunar = calendar()->lunarLabels;
        QCOMPARE(lunar[24]->text(), QStringLiteral("小满")); // 21 May, lunar 四月十七
        QCOMPARE(lunar[23]->text(), QStringLiteral("十六"));
        QCOMPARE(lunar[8]->text(), QStringLiteral("四月")); // 立夏 on 5 May starts the fourth month
        // Cell 8 is 5 May, and its tip lists the solar term with its time, then the day's
        // festival.
        enter(calendar()->numberLabels[8]);
        QCOMPARE(calendar()->tip()->Label2->text(), QStringLiteral("\n立夏 11:03\n全国碘缺乏病防治日"));
    }

    void pagingStopsAtTheEndsOfTheCalendar() {
        setDisplayedMonth({1900, 1});
        h->click("nmonshow");
        h->click(items::calendarPreviousMonth);
        QCOMPARE(displayedMonth(), (YearMonth{1900, 1}));
        // 1 January 1900 (a Monday) is before the lunar table: no lunar text; 31 January is its first day.
        QCOMPARE(calendar()->numberLabels[1]->text(), QStringLiteral("1"));
        QCOMPARE(calendar()->lunarLabels[1]->text(), QString());
        // Cell 31 is 31 January, at 1 + 30.
        QCOMPARE(calendar()->lunarLabels[31]->text(), QStringLiteral("一月"));
        h->click(items::calendarNextMonth);
        QCOMPARE(displayedMonth(), (YearMonth{1900, 2}));
        setDisplayedMonth({2100, 12});
        h->click(items::calendarNextMonth);
        // Paging forward from December 2100 stays put instead of wrapping into 2101.
        QCOMPARE(displayedMonth(), (YearMonth{2100, 12}));
        QCOMPARE(calendar()->Labelyear->text(), QStringLiteral("2100年"));
        QCOMPARE(calendar()->lunarLabels[33]->text(), QStringLiteral("腊月")); // 31 December 2100, a Friday
    }

    void jumpDialogOffersAndAcceptsOnlyTheCalendarsYears() {
        TFormsetmon dialog({2008, 5});
        // There is one entry per year from 1900 to 2100 inclusive: 2100 - 1900 + 1 = 201.
        QCOMPARE(dialog.cbyear->count(), 201);
        QCOMPARE(dialog.cbyear->itemText(0), QStringLiteral("1900"));
        QCOMPARE(dialog.cbyear->itemText(200), QStringLiteral("2100"));
        // Each year is typed into the edit text rather than picked from the list. One past either
        // end gives the out-of-range message, no choice and no result.
        for (const char* year : {"1899", "2101"}) {
            dialog.cbyear->setEditText(QString::fromLatin1(year));
            dialog.SpeedButton1Click();
            QCOMPARE(h->messages.last(), QStringLiteral("输入越界"));
            QVERIFY(!dialog.chosen());
            QCOMPARE(dialog.result(), 0);
        }
        dialog.cbyear->setEditText(QStringLiteral("1900"));
        dialog.cbmon->setCurrentIndex(0);
        dialog.SpeedButton1Click();
        QCOMPARE(dialog.chosen(), (std::optional<YearMonth>{YearMonth{1900, 1}}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void trayItemsNavigateOnlyWhileShown() {
        setDisplayedMonth({2008, 1});
        h->click(items::calendarPreviousMonth); // nothing while hidden
        QCOMPARE(displayedMonth(), (YearMonth{2008, 1}));
        h->click("nmonshow");
        h->click(items::calendarPreviousMonth);
        QCOMPARE(displayedMonth(), (YearMonth{2007, 12}));
        QCOMPARE(calendar()->Labelyear->text(), QStringLiteral("2007年"));
        // This month comes from the fixed clock, May 2008, whatever month the grid was showing.
        h->click(items::calendarThisMonth);
        QCOMPARE(displayedMonth(), (YearMonth{2008, 5}));
        setDisplayedMonth({2008, 12});
        h->click(items::calendarNextMonth);
        QCOMPARE(displayedMonth(), (YearMonth{2009, 1}));
        // The month outlives the window.
        h->click("nmonshow");
        // The two clicks close and reopen the window, which comes back on January 2009 rather than
        // on the clock's month.
        h->click("nmonshow");
        QCOMPARE(calendar()->Labelyear->text(), QStringLiteral("2009年"));
        // January 2009 starts on a Thursday, so cell 21 holds the 18th.
        QVERIFY(!calendar()->numberLabels[21]->font().bold()); // today is in another month
    }

    void hoveringADayShowsItsFestivalsAndBirthdays() {
        // Adds a birthday on 1 May, so hovering over that day lists it after the day's festivals.
        h->folder.db().exec("insert into tablecall (userid, groupid, name, birthyear, birthmon, birthday) "
                            "values (1, 1, '小明', '1990', '5', '1')");
        h->click("nmonshow");
        enter(calendar()->numberLabels[4]);
        TFormmontip* tip = calendar()->tip();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->Label1->text(), QStringLiteral("2008年5月1日"));
        QCOMPARE(tip->Label2->text(), QStringLiteral("\n国际劳动节\n国际示威游行日\n小明的生日"));
        // Imagemove shows alongside the tip while a day is hovered and goes away with it on leave.
        QVERIFY(calendar()->Imagemove->isVisible());
        const QLabel* day = calendar()->numberLabels[4];
        // The tip's top-left corner is one pixel below and to the right of the day label's
        // bottom-right corner, mapped to screen coordinates.
        QCOMPARE(tip->pos(), calendar()->mapToGlobal(day->geometry().bottomRight() + QPoint(1, 1)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(calendar()->numberLabels[4], &leave);
        QVERIFY(!tip->isVisible());
        QVERIFY(!calendar()->Imagemove->isVisible());
        // A switched-off entry is gone at the next hover.
        std::vector<std::string> switches = readListFile(files().standardSwitches);
        // Entry 44 of the shipped switch list is the one whose "0" drops 国际劳动节, as the compare
        // below shows; only the file is rewritten.
        switches[44] = "0";
        writeListFile(files().standardSwitches, switches);
        // Entering the same day's lunar label also shows the tip, and the switch file is read
        // again for it.
        enter(calendar()->lunarLabels[4]);
        QCOMPARE(tip->Label2->text(), QStringLiteral("\n国际示威游行日\n小明的生日"));
    }

    void infoBarShowsRemindersAndTurnsPages() {
        fixedClock.time.date = {2008, 9, 24};
        std::vector<FestivalEntry> own;
        // Thirty own entries, two days ahead, give thirty lines, more than one page holds.
        for (int i = 0; i < 30; ++i) own.push_back({"纪念" + std::to_string(i), "9.26", true});
        WriteOwnList(files(), own);
        h->click("ninfoshow");
        TFormfuinfo* bar = infoBar();
        QVERIFY(bar);
        QVERIFY(bar->lines().contains(QStringLiteral("还有2天(2008-9-26,五)是纪念0")));
        // The page size is however many line labels the skin's bar made.
        const int perPage = static_cast<int>(bar->lineLabels().size());
        QVERIFY(perPage > 0);
        QVERIFY(bar->pageCount() > 1);
        QCOMPARE(bar->lineLabels().front()->text(), bar->lines().front());
        QCOMPARE(bar->lineLabels().front()->toolTip(), bar->lines().front());
        // Each tick turns one page. Pages are numbered from 1, so the first tick shows page 2,
        // which starts at lines()[perPage].
        bar->TimerTimer();
        test::FormHarness::settle();
        QCOMPARE(bar->currentPage(), 2);
        QCOMPARE(bar->lineLabels().front()->text(), bar->lines()[perPage]);
        // Starting from page 2, this loop makes pageCount - 2 ticks and ends on the last page;
        // with 3 pages it ticks once.
        for (int p = 2; p < bar->pageCount(); ++p) bar->TimerTimer();
        bar->TimerTimer(); // after the last page, the first again
        QCOMPARE(bar->currentPage(), 1);
        // Festivals off: the background alone.
        curuser.isfestip = 0;
        // The settings change without any file being rewritten, so the signal is what makes the
        // bar rebuild its lines.
        emit h->dm.remindersChanged();
        test::FormHarness::settle();
        QVERIFY(bar->lineLabels().empty());
        QCOMPARE(bar->pageCount(), 1);
    }

    // Every shipped info bar skin shows the longest shipped festival names whole, and a person's
    // name with the days to go.
    void infoBarCellsKeepTheNamesOfTheLongestLines() {
        const FestivalLists lists = ReadFestivalLists(files());
        // A guard against an empty list, which would let every check below pass without testing
        // anything.
        QVERIFY(lists.standard.size() > 100);
        int skins = 0;
        for (const auto& entry : std::filesystem::directory_iterator(skinsFolder(apppath()))) {
            // Only info bar skins are counted and checked; other files in the folder are skipped.
            if (entry.path().extension() != ".qsinfo") continue;
            ++skins;
            const tqsinfo skin = loadSkin<tqsinfo>(entry.path());
            const QFont font = skinFont(skin.lineFont.font);
            const QSize box(skin.lineWidth, skin.lineHeight);
            const QString file = QString::fromStdString(entry.path().filename().string());
            for (const FestivalEntry& e : lists.standard) {
                const QString name = QString::fromStdString(e.name);
                // Each name is tried in two shapes: a countdown line with a long date prefix, and
                // a short line for the day itself.
                for (const QString& line :
                     {QStringLiteral("还有30天(2026-12-22,二)是") + name, QStringLiteral("今天是") + name}) {
                    const QString shown = fitReminderLine(line, font, box);
                    // The flag starts true, so the check fails unless boxLines clears it for text
                    // that wraps within the box.
                    bool cut = true;
                    boxLines(shown, font, box, &cut);
                    // The name must survive whole at the end, so any shortening can only come out
                    // of the prefix.
                    QVERIFY2(!cut && shown.endsWith(name), qPrintable(file + ": " + shown));
                    if (line.startsWith(QStringLiteral("还有")))
                        QVERIFY2(shown.contains(QStringLiteral("30天")), qPrintable(file + ": " + shown));
                }
            }
            // A birthday line has the person's name in the middle and the days at the end, and
            // both must survive the fitting.
            const QString birthday = QStringLiteral("离欧阳晓晓的生日(2026-12-22)还有30天");
            const QString shown = fitReminderLine(birthday, font, box);
            QVERIFY2(shown.contains(QStringLiteral("欧阳晓晓")) && shown.endsWith(QStringLiteral("还有30天")),
                     qPrintable(file + ": " + shown));
        }
        // Requires at least two skins, so the loop cannot pass over an empty folder.
        QVERIFY(skins >= 2);
        // A line that fits stays as it is; one that cannot keep its name is shortened in the middle.
        const QFont font = skinFont(
            loadSkin<tqsinfo>(skinsFolder(apppath()) / std::string(skinKindInfo(SkinKind::info).defaultSkin))
                .lineFont.font);
        QCOMPARE(fitReminderLine(QStringLiteral("今天是元旦"), font, QSize(200, 20)),
                 QStringLiteral("今天是元旦"));
        const QString squeezed =
            fitReminderLine(QStringLiteral("今天是国际消除对妇女的暴力日"), font, QSize(70, 20));
        // In 70 pixels the long name cannot stay whole, so the result carries an ellipsis and
        // still ends with the name's last character.
        QVERIFY2(squeezed.contains(QStringLiteral("…")) && squeezed.endsWith(QStringLiteral("日")),
                 qPrintable(squeezed));
    }

    void infoBarReadsTheFestivalListsAgainOnlyWhenAFileChanged() {
        fixedClock.time.date = {2008, 9, 24};
        writeListFile(files().standardSwitches, {}); // the shipped festivals off
        WriteOwnList(files(), {{"纪念", "9.26", true}});
        h->click("ninfoshow");
        TFormfuinfo* bar = infoBar();
        // Showing the bar reads the lists once; reads() counts file reads, not ticks.
        QCOMPARE(bar->festivalLists().reads(), 1);
        bar->TimerTimer();
        bar->TimerTimer();
        QCOMPARE(bar->festivalLists().reads(), 1);
        QCOMPARE(bar->lines(), QStringList{QStringLiteral("还有2天(2008-9-26,五)是纪念")});
        // The manager writes the lists anew; so does a copy of the program, or a person.
        WriteOwnList(files(), {{"新的纪念", "9.25", true}});
        // The rewrite changes the file, so the next tick reads it again, and 25 September is one
        // day away.
        bar->TimerTimer();
        QCOMPARE(bar->festivalLists().reads(), 2);
        QCOMPARE(bar->lines(), QStringList{QStringLiteral("还有1天(2008-9-25,四)是新的纪念")});
        // A new day needs no reading, only new lines.
        fixedClock.time.date = {2008, 9, 25};
        bar->TimerTimer();
        // Moving the date rebuilds the lines from the lists already held, without a read.
        QCOMPARE(bar->festivalLists().reads(), 2);
        QCOMPARE(bar->lines(), QStringList{QStringLiteral("今天是新的纪念")});
        // A list that went missing is read, and reported, at every tick until it is back.
        std::filesystem::remove(files().ownKeys);
        // Each tick with the file gone reads again and throws, so two ticks take the count from 2
        // to 4.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, bar->TimerTimer());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, bar->TimerTimer());
        QCOMPARE(bar->festivalLists().reads(), 4);
    }

    void anInfoBarLineThatStaysIsNeitherLaidOutNorPaintedAgain() {
        fixedClock.time.date = {2008, 9, 24};
        writeListFile(files().standardSwitches, {});
        WriteOwnList(files(), {{"纪念", "9.26", true}});
        h->click("ninfoshow");
        TFormfuinfo* bar = infoBar();
        // Waits until the bar is exposed and settled, so the counts below see only what the tick
        // causes.
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        test::FormHarness::settle();
        QCOMPARE(bar->lineLabels().size(), 1u);
        // QPointer turns null if the label is deleted, which tells a rebuilt label apart from the
        // kept one.
        const QPointer<TTextBox> line = bar->lineLabels().front();
        EventCount count;
        line->installEventFilter(&count);
        bar->TimerTimer();
        test::FormHarness::settle();
        QTest::qWait(100); // time for any repaint to come
        QVERIFY(line && bar->lineLabels().front() == line);
        QCOMPARE(count.paints, 0);
        QCOMPARE(count.layouts, 0);
        // A changed line is painted in the same cell.
        WriteOwnList(files(), {{"另一个纪念", "9.26", true}});
        bar->TimerTimer();
        test::FormHarness::settle();
        QCOMPARE(line->text(), QStringLiteral("还有2天(2008-9-26,五)是另一个纪念"));
        // The paint may come on a later pass of the event loop, so this waits for it, while
        // layouts must stay at zero.
        QTRY_VERIFY(count.paints > 0);
        QCOMPARE(count.layouts, 0);
    }

    // A line cut by its box shows its whole text on hovering, although a desktop window is never
    // the active one.
    void anInfoBarLineShowsItsWholeTextOnHoverWhileTheBarIsInactive() {
        fixedClock.time.date = {2008, 9, 24};
        // A long name meant to be cut in its cell, so the tool tip has more to show than the
        // label.
        WriteOwnList(files(), {{"一个名字很长很长很长很长的纪念日", "9.26", true}});
        h->click("ninfoshow");
        TFormfuinfo* bar = infoBar();
        QVERIFY(bar && !bar->lineLabels().empty());
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        // Another program's window has the keyboard, as on a desktop.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!bar->isActiveWindow());
        QWidget* line = bar->lineLabels().front();
        // A real mouse move over the line's centre, not a synthetic enter event, so the platform's
        // tool tip path runs.
        QTest::mouseMove(line, line->rect().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), bar->lines().front());
        // Hidden again so the tool tip does not carry into the next test.
        QToolTip::hideText();
    }
};

QTEST_MAIN(CalendarFormsTest)
#include "calendar_forms_test.moc"
