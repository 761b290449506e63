#include "wallpaper/picturepreview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace tlv {

namespace {
// Big photographs are read at a size a preview can use, never whole.
constexpr int kLargestReadSide = 1024;
} // namespace

TPicturePreview::TPicturePreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TPicturePreview::loadFile(const QString& path) {
    // Only regular files: reading a pipe that stands in the list would stop the whole program.
    if (!QFileInfo(path).isFile()) {
        clear();
        return;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLargestReadSide || size.height() > kLargestReadSide))
        reader.setScaledSize(size.scaled(kLargestReadSide, kLargestReadSide, Qt::KeepAspectRatio));
    picture_ = reader.read();
    update();
}

void TPicturePreview::clear() {
    picture_ = QImage();
    update();
}

QRect TPicturePreview::pictureRect() const {
    if (picture_.isNull()) return {};
    return QRect(QPoint(0, 0), picture_.size().scaled(size(), Qt::KeepAspectRatio));
}

void TPicturePreview::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), picture_);
}

} // namespace tlv
