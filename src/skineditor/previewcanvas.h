#pragma once
// The picture of a page's preview, zoomed, over a checkerboard where it is transparent (the
// pictures' key colour and the space around them). The mouse over its hot spots is reported back
// (the calendar's and contacts' hover pictures and the wallpaper buttons follow it); its handles
// are dragged with the mouse and nudged with the arrow keys, one pixel (Shift: ten) at a time.
#include "skineditor/previewscene.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tlv {

class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent);
    void show(const QImage& image, std::vector<QRect> hotSpots, std::vector<PreviewHandle> handles);

    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    const QImage& image() const { return image_; }
    // The handle chosen last (outlined), or -1.
    int selectedHandle() const { return selected_; }
    // A point of the picture, in the picture's pixels, as the canvas shows it at its zoom.
    QPoint toPicture(QPointF canvasPoint) const;

    // The hot spot under the mouse changed (-1: none), or a button went down or up over one.
    std::function<void(int spot, bool pressed)> mouseChanged;
    // A handle is being moved by `offset` picture pixels from where the drag began; `finished`
    // on the release. Nudges come as one finished move each.
    std::function<void(int handle, QPoint offset, bool finished)> handleMoved;
    std::function<void(int handle, QPoint offset)> handleNudged;
    // The picture point under the mouse, or nothing when it left.
    std::function<void(std::optional<QPoint> point)> pointerMoved;
    // Ctrl + wheel: +1 one step larger, -1 one step smaller.
    std::function<void(int steps)> zoomStepped;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int spotAt(QPoint point) const;
    int handleAt(QPoint point) const;
    void report(int spot, bool pressed);

    QImage image_;
    std::vector<QRect> hotSpots_;
    std::vector<PreviewHandle> handles_;
    double zoom_ = 1.0;
    int spot_ = -1;
    bool pressed_ = false;
    int selected_ = -1;
    std::optional<QPoint> dragFrom_;
};

} // namespace tlv
