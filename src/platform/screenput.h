#pragma once
// Pixels put straight onto a widget's window on the X server, past Qt's painting. The clock's hands
// move every second, and a repaint through Qt (the paint event, the backing store, its flush) was
// about 0.1 ms of each idle second's 1 ms that putting the moved pixels does not cost.
//
// What is put this way is not in Qt's backing store, which Qt shows again as it stands when the
// window is exposed: the widget is then repainted through Qt first, from the same picture.
#include <QObject>
#include <QPointer>
#include <QRegion>

#include <cstdint>

class QImage;
class QWidget;
class QWindow;

namespace tlv {

class ScreenPut : public QObject {
public:
    // The widget shows the picture from its top left corner, and its paint event draws the
    // picture's pixels as they are (no scaling, no blending). Pixels go only where the widget
    // shows, not under a sibling above it.
    explicit ScreenPut(QWidget* widget);
    ~ScreenPut() override;

    // Puts the region of the picture (the widget's coordinates) on the screen. False where that
    // cannot be done, and nothing was put: not X11, the window not exposed, a window or a picture
    // with an alpha channel, a scaled screen, a server whose pixels are not 32-bit little-endian
    // words. The caller then repaints through Qt.
    bool put(const QImage& picture, const QRegion& region);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWindow* window);

    QWidget* widget_;
    QPointer<QWindow> watched_;
    std::uint32_t gc_ = 0; // made at the first put; serves every window of the screen's depth
};

} // namespace tlv
