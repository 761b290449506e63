// The CPU and memory windows with the shipped skins: the refresh period their timers run at, and
// what the memory bars show on the screen.
#include "core/settings.h"
#include "monitors/cpuwindow.h"
#include "monitors/memory.h"
#include "monitors/ramwindow.h"
#include "monitors/registry.h"
#include "skin/floatingwindows.h"
#include "skin/skintextlabel.h"
#include "support/form_harness.h"

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

using namespace tlv;

class GaugeFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;

    // The window as the screen holds it now (the last flushed paint), not painted anew.
    static QImage onScreen(QWidget* window) {
        QTest::qWait(50);
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    // The memory window shown, refreshed only when a test asks.
    TFormfuram* shownMemoryWindow() {
        h->login("isfuramshow = 1, ramsec = 99");
        h->showUserWindows();
        return qobject_cast<TFormfuram*>(h->windows.window(WindowKey::ram));
    }
    // Every row's figures with `usedGiB` of 100 GiB used.
    static MemoryFigures figures(unsigned usedGiB) {
        MemoryFigures f;
        f.physical = {100ull << 30, (100ull - usedGiB) << 30};
        f.pageFile = f.virtualMemory = f.physical;
        return f;
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        registerMonitors(h->context);
    }
    void cleanup() { h.reset(); }

    // A hand-edited store cannot make a gauge sample faster (or slower) than the settings dialog allows.
    void storedIntervalsAreHeldToTheDialogsRange_data() {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("cpuMs");
        QTest::addColumn<int>("ramMs");
        QTest::newRow("too fast") << "cpumsec = 1, ramsec = 0" << 100 << 1000;
        QTest::newRow("negative") << "cpumsec = -5, ramsec = -1" << 100 << 1000;
        QTest::newRow("too slow") << "cpumsec = 999999, ramsec = 5000" << 10000 << 99000;
        QTest::newRow("in range") << "cpumsec = 1550, ramsec = 7" << 1550 << 7000;
    }
    void storedIntervalsAreHeldToTheDialogsRange() {
        QFETCH(QString, columns);
        QFETCH(int, cpuMs);
        QFETCH(int, ramMs);
        h->login(qPrintable("isfucpushow = 1, isfuramshow = 1, " + columns));
        h->showUserWindows();
        TFloatingWindow* cpu = h->windows.window(WindowKey::cpu);
        TFloatingWindow* ram = h->windows.window(WindowKey::ram);
        QVERIFY(cpu && ram);
        QVERIFY(cpu->Timer1.isActive());
        QCOMPARE(cpu->Timer1.interval(), cpuMs);
        QCOMPARE(ram->Timer1.interval(), ramMs);
    }

    // A small change of the figure moves the bar on the screen at once, not only its value.
    void theMemoryBarFollowsSmallChangesOnTheScreen() {
        h->login("isfuramshow = 1, ramsec = 99");
        h->showUserWindows();
        auto* ram = qobject_cast<TFormfuram*>(h->windows.window(WindowKey::ram));
        QVERIFY(ram);
        QVERIFY(QTest::qWaitForWindowExposed(ram));
        const auto figures = [](int percent) {
            MemoryFigures f;
            f.physical = {100ull << 30, (100ull - static_cast<unsigned>(percent)) << 30};
            f.pageFile = f.virtualMemory = f.physical;
            return f;
        };
        QProgressBar* bar = ram->wulibar;
        const QRect box = bar->geometry();
        QVERIFY(box.width() >= 40);
        // Between the ends of 11 % and 15 % of the bar, in its middle row.
        const QPoint probe(box.left() + box.width() * 13 / 100, box.center().y());
        const QPoint filled(box.left() + 1, box.center().y());

        ram->showFigures(figures(11));
        QImage shown = onScreen(ram);
        QVERIFY(shown.pixel(probe) != shown.pixel(filled));

        ram->showFigures(figures(15));
        QCOMPARE(bar->value(), 15);
        shown = onScreen(ram);
        QCOMPARE(shown.pixel(probe), shown.pixel(filled));
    }

    // "11264/102400MB" becoming "12288/102400MB" keeps its label's size: repainted, not measured.
    void aFigureChangingInItsDigitsOnlyIsRepaintedNotLaidOutAgain() {
        TFormfuram* ram = shownMemoryWindow();
        QVERIFY(QTest::qWaitForWindowExposed(ram));
        QLabel* text = ram->Labelwuli2;
        const QFontMetricsF metrics(text->font());
        for (char d = '1'; d <= '9'; ++d)
            if (metrics.horizontalAdvance(QLatin1Char(d)) != metrics.horizontalAdvance(QLatin1Char('0')))
                QSKIP("the skin's font has digits of different widths: its figures are measured again");
        ram->showFigures(figures(11));
        QTest::qWait(50);
        struct Count : QObject {
            int paints = 0, resizes = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                resizes += event->type() == QEvent::Resize;
                return false;
            }
        } count;
        text->installEventFilter(&count);
        ram->showFigures(figures(12));
        QCOMPARE(text->text(), QStringLiteral("12288/102400MB"));
        QTRY_VERIFY(count.paints > 0);
        QCOMPARE(count.resizes, 0);
        // A figure of another length is measured again.
        ram->showFigures(figures(9));
        QCOMPARE(count.resizes, 1);
    }

    // A figure whose digits change repaints the changed digits' cells only, and the screen then
    // shows what painting the whole window anew shows.
    void aChangedFigureRepaintsOnlyItsChangedDigits_data() {
        QTest::addColumn<unsigned>("beforeGiB");
        QTest::addColumn<unsigned>("afterGiB");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << 11u << 12u << "12288/102400MB";
        QTest::newRow("two digits") << 12u << 21u << "21504/102400MB";
        QTest::newRow("no change") << 12u << 12u << "12288/102400MB";
    }
    void aChangedFigureRepaintsOnlyItsChangedDigits() {
        QFETCH(unsigned, beforeGiB);
        QFETCH(unsigned, afterGiB);
        QFETCH(QString, shown);
        TFormfuram* ram = shownMemoryWindow();
        QVERIFY(QTest::qWaitForWindowExposed(ram));
        QLabel* text = ram->Labelwuli2;
        ram->showFigures(figures(beforeGiB));
        QTest::qWait(50);
        struct Painted : QObject {
            QRegion region;
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    region += static_cast<QPaintEvent*>(event)->region();
                    ++paints;
                }
                return false;
            }
        } painted;
        text->installEventFilter(&painted);
        ram->showFigures(figures(afterGiB));
        QCOMPARE(text->text(), shown);
        const QImage partly = onScreen(ram);
        if (beforeGiB == afterGiB) {
            QCOMPARE(painted.paints, 0);
        } else {
            QVERIFY(painted.paints > 0);
            const QRect box = painted.region.boundingRect();
            QVERIFY2(box.width() < text->width() / 2,
                     qPrintable(QStringLiteral("%1 of %2").arg(box.width()).arg(text->width())));
        }
        text->removeEventFilter(&painted);
        ram->repaint();
        QCOMPARE(onScreen(ram), partly);
    }

    // The gauges' labels draw a figure from the layout they keep for it: the pixels of QLabel's
    // own painting, for figures drawn the first time and again, left-aligned and centred.
    void aFigureDrawnFromItsKeptLayoutShowsQLabelsPixels() {
        h->login("isfuramshow = 1, isfucpushow = 1, ramsec = 99, cpumsec = 99000");
        h->showUserWindows();
        QList<QLabel*> labels;
        for (const WindowKey key : {WindowKey::ram, WindowKey::cpu}) {
            TFloatingWindow* window = h->windows.window(key);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            labels += window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        }
        QVERIFY(labels.size() >= 7);
        for (QLabel* label : labels) {
            auto* kept = dynamic_cast<TSkinTextLabel*>(label);
            QVERIFY2(kept && kept->drawsFromKeptLayout(), qPrintable(label->objectName()));
        }
        const auto render = [](QLabel* label) {
            QImage image(label->size(), QImage::Format_RGB32);
            image.fill(QColor(230, 240, 250));
            label->render(&image);
            return image;
        };
        const QStringList texts{"3%",       "100%",   "1790/24105MB", "1791/24105MB",
                                "物理内存", "12 GB ", " 7",           "1790/24105MB"};
        for (QLabel* label : labels) {
            for (const Qt::Alignment alignment :
                 {Qt::AlignLeft | Qt::AlignVCenter, Qt::Alignment(Qt::AlignCenter)}) {
                label->setAlignment(alignment);
                for (const QString& text : texts) {
                    label->setText(text);
                    QVERIFY(static_cast<TSkinTextLabel*>(label)->drawsFromKeptLayout());
                    label->resize(label->sizeHint() + QSize(alignment & Qt::AlignHCenter ? 9 : 0, 3));
                    QLabel plain(text);
                    plain.setFont(label->font());
                    plain.setPalette(label->palette());
                    plain.setAlignment(alignment);
                    plain.setAttribute(Qt::WA_TranslucentBackground);
                    plain.resize(label->size());
                    if (render(label) != render(&plain))
                        QFAIL(qPrintable(label->objectName() + QStringLiteral(": ") + text));
                }
            }
        }
    }
};

QTEST_MAIN(GaugeFormsTest)
#include "gauge_forms_test.moc"
