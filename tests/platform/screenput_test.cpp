// Pixels put straight onto a window on a real X server: what the server then holds, and what it
// shows after the window was covered and uncovered (Qt would show its backing store as it stood).
// Runs on the xcb platform in a private X server (tests/e2e/on_display.sh).
#include "platform/screenput.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace tlv;

namespace {

// A window that shows a picture as it is, counting its paint events.
class PictureWindow : public QWidget {
public:
    // The picture that paint events draw from, and that the tests edit and then hand to the put.
    QImage picture;
    // Counted so a test can show that a put reached the screen without any paint event.
    int paints = 0;

    // RGB32 carries no alpha, which the put needs; a picture with alpha is refused below.
    explicit PictureWindow(QSize size) : picture(size, QImage::Format_RGB32) {
        picture.fill(Qt::darkBlue);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        // The paint draws every rectangle of its region from the picture, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture, r);
    }
};

// Qt's own X connection, so the reads below see the same server state as the put. It only exists
// on the xcb platform.
xcb_connection_t* connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window's pixels as the server holds them (a round trip: every request before it is done).
QImage serverPixels(const QWidget& window) {
    xcb_connection_t* c = connection();
    const QSize size = window.size();
    // The reply is allocated by xcb and must be released with free, which the unique_ptr does when
    // it goes out of scope.
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          static_cast<xcb_window_t>(window.winId()), 0, 0,
                                          static_cast<std::uint16_t>(size.width()),
                                          static_cast<std::uint16_t>(size.height()), ~0u),
                            nullptr),
        &std::free);
    // With no reply, a null image is returned, and it compares unequal to any picture.
    if (!reply) return {};
    // Assumes 4 bytes per pixel, with rows exactly width × 4 apart. The image only wraps the
    // reply's buffer, so it is copied before the reply is freed.
    QImage pixels(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4,
                  QImage::Format_RGB32);
    return pixels.copy();
}

bool shown(QWidget& window) {
    window.show();
    // False if the window has not been exposed within the wait's timeout.
    return QTest::qWaitForWindowExposed(&window);
}

// Both images are brought to one format, so only their pixel values decide the result.
bool sameRgb(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ScreenPutTest : public QObject {
    Q_OBJECT

private slots:
    void thePutPixelsReachTheServerWithoutAPaint() {
        PictureWindow window({120, 90});
        QVERIFY(shown(window));
        // Waits until the first paint has reached the server, so the starting pixels are the known
        // dark blue.
        QTRY_VERIFY(sameRgb(serverPixels(window), window.picture));
        ScreenPut put(&window);
        const int paints = window.paints;

        // Two separate rectangles: the first spans (10,10) to (39,29), the second (60,40) to
        // (109,84).
        const QRegion changed = QRegion(10, 10, 30, 20) + QRegion(60, 40, 50, 45);
        // The whole picture turns yellow, but only the changed region is handed to the put.
        QPainter(&window.picture).fillRect(QRect(0, 0, 120, 90), Qt::yellow);
        QVERIFY(put.put(window.picture, changed));
        const QImage shown = serverPixels(window);
        QCOMPARE(window.paints, paints);
        // The four corners of the two rectangles must now be yellow on the server.
        for (const QPoint p : {QPoint(10, 10), QPoint(39, 29), QPoint(60, 40), QPoint(109, 84)})
            QCOMPARE(QColor(shown.pixel(p)), QColor(Qt::yellow));
        // Points outside both rectangles still hold the old dark blue, so nothing beyond the
        // region was sent.
        for (const QPoint p : {QPoint(0, 0), QPoint(45, 35), QPoint(119, 89)})
            QCOMPARE(QColor(shown.pixel(p)), QColor(Qt::darkBlue));
    }

    void anUncoveredWindowShowsThePutPixelsNotQtsOldCopy() {
        PictureWindow window({120, 90});
        window.move(100, 100);
        QVERIFY(shown(window));
        ScreenPut put(&window);
        QPainter(&window.picture).fillRect(QRect(0, 0, 120, 90), Qt::yellow);
        QVERIFY(put.put(window.picture, QRect(0, 0, 120, 90)));
        QVERIFY(sameRgb(serverPixels(window), window.picture));

        QWidget cover;
        cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        // The cover sits exactly over the window, so hiding it exposes the whole window again.
        cover.setGeometry(window.geometry());
        QVERIFY(shown(cover));
        QTRY_VERIFY(!sameRgb(serverPixels(window), window.picture)); // the cover's pixels there
        cover.hide();
        // The window shows the picture again, not the dark blue that Qt's backing store still held.
        QTRY_VERIFY(sameRgb(serverPixels(window), window.picture));
    }

    void aLargeAreaArrivesWhole() {
        // 1000 × 700 pixels are 2.8 MB, past the 256 kB of a request without BIG-REQUESTS.
        PictureWindow window({1000, 700});
        window.move(0, 0);
        QVERIFY(shown(window));
        ScreenPut put(&window);
        // Every pixel depends on its place, so any strip that is missing or shifted after the
        // split shows as a difference.
        for (int y = 0; y < window.picture.height(); ++y)
            for (int x = 0; x < window.picture.width(); ++x)
                window.picture.setPixel(x, y, qRgb(x % 256, y % 256, 7));
        QVERIFY(put.put(window.picture, window.rect()));
        QVERIFY(sameRgb(serverPixels(window), window.picture));
        // The connection still works after the large put, so no single request went past the
        // server's limit.
        QVERIFY(!xcb_connection_has_error(connection()));
    }

    void aSiblingAboveTheWidgetKeepsItsPixels() {
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setFixedSize(120, 90);
        PictureWindow surface({120, 90});
        surface.setParent(&window, Qt::Widget);
        // Created after the surface, this sibling is stacked above it and covers its left half, x
        // 0 to 59.
        QWidget above(&window);
        above.setGeometry(0, 0, 60, 90);
        above.setPalette(QPalette(Qt::red));
        above.setAutoFillBackground(true);
        QVERIFY(shown(window));
        // Waits until the sibling's red is on the server before the put.
        QTRY_COMPARE(QColor(serverPixels(window).pixel(10, 10)), QColor(Qt::red));
        ScreenPut put(&surface);
        surface.picture.fill(Qt::yellow);
        QVERIFY(put.put(surface.picture, surface.rect()));
        const QImage shown = serverPixels(window);
        // The put must not draw over the sibling, so the covered half stays red while the open
        // half turns yellow.
        QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(100, 10)), QColor(Qt::yellow));
    }

    void aPictureWithAlphaIsLeftToQt() {
        PictureWindow window({40, 40});
        QVERIFY(shown(window));
        ScreenPut put(&window);
        // The put refuses a picture with alpha and returns false, leaving the drawing to Qt's own
        // painting.
        QVERIFY(!put.put(window.picture.convertToFormat(QImage::Format_ARGB32), window.rect()));
        QWidget hidden;
        ScreenPut notShown(&hidden);
        // A widget that was never shown has nothing on the server to draw on, so the put fails.
        QVERIFY(!notShown.put(window.picture, QRect(0, 0, 10, 10)));
    }
};

QTEST_MAIN(ScreenPutTest)
#include "screenput_test.moc"
