#pragma once
// The picture of a page's preview, with the mouse over its hot spots reported back: the
// calendar's and contacts' hover pictures and the wallpaper buttons follow the mouse.
#include <QWidget>

#include <functional>
#include <vector>

namespace tlv {

class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent);
    void show(const QImage& image, std::vector<QRect> hotSpots);

    // The hot spot under the mouse changed (-1: none), or a button went down or up over one.
    std::function<void(int spot, bool pressed)> mouseChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int spotAt(QPoint point) const;
    void report(int spot, bool pressed);

    QImage image_;
    std::vector<QRect> hotSpots_;
    int spot_ = -1;
    bool pressed_ = false;
};

} // namespace tlv
