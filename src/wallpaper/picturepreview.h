#pragma once
// A picture file shown scaled to fit its box while keeping its proportions, anchored at the box's
// top-left corner: the previews of the wallpaper window and of the picture manager.
#include <QImage>
#include <QWidget>

namespace tlv {

class TPicturePreview : public QWidget {
public:
    explicit TPicturePreview(QWidget* parent);
    // An unreadable file or an empty path leaves the preview empty.
    void loadFile(const QString& path);
    void clear();
    const QImage& picture() const { return picture_; }
    // Where the picture is drawn inside the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace tlv
