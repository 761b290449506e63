// The tray date tip and the life tips window on the offscreen platform.
#include "core/appstate.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "skin/skinformat.h"
#include "skin/textbox.h"
#include "support/form_harness.h"
#include "text/gbk.h"
#include "text/listfile.h"
#include "windows/lifeitems.h"
#include "windows/lifetips.h"
#include "windows/lifewindow.h"
#include "windows/traytip.h"
#include "windows/traytipitems.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

using namespace tlv;

namespace {

// Fixes the date at Sunday 23 December 2007, 10:00, and the uptime at (27 * 60 + 5) minutes in
// milliseconds, which the tip shows as 27 hours 5 minutes.
class FixedClock : public Clock {
public:
    LocalTime now() const override { return {{2007, 12, 23}, 10, 0, 0}; }
    std::uint32_t uptimeMs() const override { return (27 * 60 + 5) * 60'000u; }
};

// A text box as it was drawn before: wrapped to find its lines, then each line's text drawn alone.
class LinesDrawnAlone : public QWidget {
public:
    // A reference drawing: the same wrapping as the text box, but each line painted by its own
    // drawText call, on a translucent background so only the text reaches the image.
    LinesDrawnAlone(QString text, Qt::Alignment alignment, QColor color)
        : text_(std::move(text)), alignment_(alignment), color_(color) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QStringList lines = boxLines(text_, font(), size());
        const int lineHeight = QFontMetrics(font()).lineSpacing();
        const int total = static_cast<int>(lines.size()) * lineHeight;
        // Vertical centring puts the block of lines in the middle; for example, 3 lines of 16 in a
        // 60-high widget start at (60 - 48) / 2 = 6.
        int y = alignment_ & Qt::AlignVCenter ? (height() - total) / 2 : 0;
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(color_);
        for (const QString& line : lines) {
            // Only the horizontal part of the alignment is kept, and each line is centred
            // vertically within its own row.
            painter.drawText(QRect(0, y, width(), lineHeight),
                             static_cast<int>(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                             line);
            y += lineHeight;
        }
    }

private:
    QString text_;
    Qt::Alignment alignment_;
    QColor color_;
};

QImage rendered(QWidget* widget) {
    // Both widgets are rendered onto the same opaque fill, so comparing pixels finds only
    // differences in the text.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(QColor(250, 236, 200));
    widget->render(&image);
    return image;
}

} // namespace

class TipFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    FixedClock fixed;

    TFormfulife* life() { return qobject_cast<TFormfulife*>(h->windows.window(WindowKey::life)); }
    // Looks for the tray tip among the top-level widgets and returns null when there is none.
    TFormicon* tip() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TFormicon*>(w)) return t;
        return nullptr;
    }
    void writeTips(const std::string& bytes) { writeFileAtomically(apppath() / "data" / "life.dat", bytes); }

private slots:
    void init() {
        setClock(&fixed);
        h = std::make_unique<test::FormHarness>();
        registerLifeTips(h->context);
        registerTrayTip(h->context);
        // Seven seconds between tips, which matches the 7000 ms interval checked below.
        h->login("lifesec = 7");
        isnewicon = true;
    }
    void cleanup() {
        h.reset();
        setClock(nullptr);
    }

    void theTipShowsTodaysTextsInTheCornerAndHidesAfterFifteenTicks() {
        emit h->dm.trayIconHovered();
        TFormicon* t = tip();
        QVERIFY(t);
        QVERIFY(t->skinned());
        QCOMPARE(t->Labeldate->text(), QStringLiteral("2007年12月23日"));
        QCOMPARE(t->Labelweek->text(), QStringLiteral("星期日"));
        QCOMPARE(t->Labelpast->text(), QStringLiteral("已开机27小时5分钟"));
        QVERIFY(t->isVisible());
        QCOMPARE(t->opacity(), 230);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The tip sits 10 pixels from the screen's right edge and 30 from its bottom.
        QCOMPARE(t->pos(), QPoint(screen.width() - t->width() - 10, screen.height() - t->height() - 30));
        QVERIFY(t->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(t->windowFlags() & Qt::WindowTransparentForInput);
        // Fourteen ticks leave the tip up; a hover restarts the count, and the fifteenth tick
        // after that hides the tip and stops the timer.
        for (int i = 0; i < 14; ++i) t->Timer1Timer();
        QVERIFY(t->isVisible());
        // A move restarts the count.
        emit h->dm.trayIconHovered();
        for (int i = 0; i < 14; ++i) t->Timer1Timer();
        QVERIFY(t->isVisible());
        t->Timer1Timer();
        QVERIFY(!t->isVisible());
        QVERIFY(!t->Timer1.isActive());
        QCOMPARE(tip(), t); // hidden, not destroyed
    }

    void aButtonUpHidesTheTipAtOnce() {
        emit h->dm.trayIconHovered();
        QVERIFY(tip()->isVisible());
        // Offscreen there is no tray widget, as with hosts that send no hover: a click shows it.
        emit h->dm.trayIconReleased();
        QVERIFY(tip()->isVisible());
        // released() hides the tip at once and sets its opacity to 0.
        tip()->released();
        QVERIFY(!tip()->isVisible());
        QCOMPARE(tip()->opacity(), 0);
    }

    void theIconsOwnHintIsAwayWhileTheTipShows() {
        // The icon is parented to dm, deleted by hand and set back to null at the end.
        h->dm.TrayIcon1 = new QSystemTrayIcon(&h->dm);
        h->dm.TrayIcon1->setToolTip(QStringLiteral("Tolvane"));
        emit h->dm.trayIconHovered();
        QVERIFY(tip()->isVisible());
        // While the tip shows, the icon's own hint is cleared, even on a repeated hover, and it
        // comes back when the tip hides.
        QCOMPARE(h->dm.TrayIcon1->toolTip(), QString());
        emit h->dm.trayIconHovered();
        QCOMPARE(h->dm.TrayIcon1->toolTip(), QString());
        for (int i = 0; i < 15; ++i) tip()->Timer1Timer();
        QVERIFY(!tip()->isVisible());
        QCOMPARE(h->dm.TrayIcon1->toolTip(), QStringLiteral("Tolvane"));
        // A tip made anew (a changed skin) while one shows gives the hint back too.
        emit h->dm.trayIconHovered();
        // Forcing a new tip while one shows still leaves the hint cleared, and release restores
        // it.
        isnewicon = true;
        emit h->dm.trayIconHovered();
        QCOMPARE(h->dm.TrayIcon1->toolTip(), QString());
        tip()->released();
        QCOMPARE(h->dm.TrayIcon1->toolTip(), QStringLiteral("Tolvane"));
        delete h->dm.TrayIcon1;
        h->dm.TrayIcon1 = nullptr;
    }

    void anUnreadableSkinGivesOneMessageAndAPlainTip() {
        StoreIconSkin(h->folder.db(), curuser.ID, "missing.qsicon");
        // Two hovers with an unreadable skin give a single message, which names the file.
        emit h->dm.trayIconHovered();
        emit h->dm.trayIconHovered();
        QCOMPARE(h->messages.size(), 1);
        QVERIFY(h->messages[0].contains("missing.qsicon"));
        QVERIFY(!tip()->skinned());
        QCOMPARE(tip()->size(), QSize(211, 242));
        QCOMPARE(tip()->Labelpast->pos(), QPoint(16, 142));
    }

    void theLifeWindowShowsATipFromTheFile() {
        // The file is GBK with CRLF line ends, and the tip shows the text without the line end.
        writeTips(utf8ToGbk("多喝水\r\n"));
        h->click("nlifeshow");
        QVERIFY(life());
        QCOMPARE(life()->Label1->text(), QStringLiteral("多喝水"));
        QCOMPARE(life()->Timer1.interval(), 7000);
        writeTips(utf8ToGbk("早睡早起"));
        // Refresh rereads the file at once, without waiting for the timer.
        h->click(items::lifeRefresh);
        QCOMPARE(life()->Label1->text(), QStringLiteral("早睡早起"));
    }

    void theTipsFileIsReadAgainOnlyWhenItChanged() {
        writeTips(utf8ToGbk("多喝水\r\n"));
        h->click("nlifeshow");
        life()->TimerTimer();
        life()->TimerTimer();
        // Two ticks over an unchanged file keep the read count at 1, and a rewrite makes the next
        // tick read again.
        QCOMPARE(life()->tipsReads(), 1);
        writeTips(utf8ToGbk("早睡早起\r\n"));
        life()->TimerTimer();
        QCOMPARE(life()->tipsReads(), 2);
        QCOMPARE(life()->Label1->text(), QStringLiteral("早睡早起"));
    }

    void anEmptyOrMissingTipsFileIsReportedOnceAndKeepsTheTip() {
        writeTips(utf8ToGbk("多喝水\r\n"));
        h->click("nlifeshow");
        // An empty file, another tick and then a missing file produce one message in all, and the
        // last good tip stays.
        writeTips("");
        life()->TimerTimer();
        life()->TimerTimer();
        std::filesystem::remove(apppath() / "data" / "life.dat");
        life()->TimerTimer();
        QCOMPARE(h->messages.size(), 1);
        QCOMPARE(life()->Label1->text(), QStringLiteral("多喝水"));
        writeTips(utf8ToGbk("晒太阳\r\n"));
        life()->TimerTimer();
        QCOMPARE(life()->Label1->text(), QStringLiteral("晒太阳"));
    }

    void theTipsGoOnWhileTheMissingFileBoxIsOpen() {
        // The real timer and a real box: the file goes, the box comes, the file comes back, and
        // the window changes its tip before and after the box is answered.
        h->login("lifesec = 1", "ticker");
        writeTips(utf8ToGbk("多喝水\r\n"));
        h->click("nlifeshow");
        QCOMPARE(life()->Timer1.interval(), 1000);
        // With the hook cleared, messages appear as real QMessageBox windows that the test can
        // find.
        setMessageHook({});
        auto openBox = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
            return static_cast<QMessageBox*>(nullptr);
        };
        // Should the box wait inside the timer, answer it after a while so the test ends.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            if (QMessageBox* box = openBox()) box->accept();
        });
        // Eight seconds outlasts the 3-second waits below, so this fires only if the box holds up
        // the test.
        rescue.start(8000);
        std::filesystem::remove(apppath() / "data" / "life.dat");
        QTRY_VERIFY_WITH_TIMEOUT(openBox(), 3000);
        QMessageBox* box = openBox();
        QVERIFY(!box->parentWidget());
        writeTips(utf8ToGbk("晒太阳\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(life()->Label1->text(), QStringLiteral("晒太阳"), 3000);
        // The new tip arrived while the box was still open, before the rescue timer fired.
        QVERIFY(rescue.isActive());
        box->button(QMessageBox::Ok)->click();
        writeTips(utf8ToGbk("早睡早起\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(life()->Label1->text(), QStringLiteral("早睡早起"), 3000);
        QVERIFY(!openBox());
    }

    // The box wraps a tip once and draws the lines of that layout: every shipped tip, and texts
    // with Latin words, paragraphs and a cut end, shows the pixels of drawing each line alone.
    void aTipIsDrawnFromItsOneLayoutWithThePixelsOfItsLinesDrawnAlone() {
        h->click("nlifeshow");
        TTextBox* box = life()->Label1;
        QVERIFY(box->width() > 40 && box->height() > 20);
        QStringList texts;
        // Every shipped tip, then three made-up texts: mixed Latin and Chinese, explicit
        // paragraphs, and 400 characters that cannot fit.
        for (const std::string& tip : ReadLifeTips(apppath() / "data" / "life.dat"))
            texts << QString::fromStdString(tip);
        QVERIFY(texts.size() > 100);
        texts << QStringLiteral("Drink a glass of water 多喝水, then walk ten minutes 散步十分钟 every day.")
              << QStringLiteral("第一段\n第二段，Second paragraph\n第三段") << QString(400, QChar(0x6C34));
        const QColor color(20, 40, 120);
        box->setTextColor(color);
        for (const Qt::Alignment alignment : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignTop}) {
            box->setAlignment(alignment);
            for (const QString& text : texts) {
                box->setText(text);
                LinesDrawnAlone alone(text, alignment, color);
                alone.setFont(box->font());
                alone.resize(box->size());
                if (rendered(box) != rendered(&alone))
                    QFAIL(qPrintable(QStringLiteral("drawn otherwise: ") + text));
            }
        }
    }

    void aLongTipEndsWithAnEllipsis() {
        // 601 characters in two words, far more than the box can show, so the last shown line must
        // end with an ellipsis.
        writeTips(utf8ToGbk(std::string(300, 'x') + " " + std::string(300, 'y') + "\r\n"));
        h->click("nlifeshow");
        const QStringList lines = life()->Label1->shownLines();
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().endsWith(QStringLiteral("…")));
    }
};

QTEST_MAIN(TipFormsTest)
#include "tip_forms_test.moc"
