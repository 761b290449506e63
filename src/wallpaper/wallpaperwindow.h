#pragma once
// The wallpaper window: previews of the next two wallpapers and the start, pause and next buttons,
// which run the tray's "开始", "暂停" and "换一张".
#include "skin/frame.h"
#include "skin/skinkinds.h"

namespace tlv {

class TPicturePreview;
class WallpaperControl;

// A skin picture button: its normal picture, and the other one while the mouse is over it.
class TPictureButton : public QWidget {
    Q_OBJECT
public:
    TPictureButton(QWidget* parent, const char* name);
    void setPictures(const Image& normal, const Image& hover);
    bool hovered() const { return showingHover_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPicture(bool hover);

    QImage normal_, hover_;
    bool showingHover_ = false;
};

class TFormfupaper : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfupaper(FloatingWindows& host, Flags flags, WallpaperControl& control);

    TPicturePreview* Image1 = nullptr;
    TPicturePreview* Image2 = nullptr;
    TPictureButton* Imageplay = nullptr;
    TPictureButton* Imagepause = nullptr;
    TPictureButton* Imagenext = nullptr;

    // The pictures of papernext and paperafternext.
    void showPreviews(const QString& next, const QString& afterNext);
    // Start is enabled only while the rotation is off, pause only while it is on.
    void updateButtons();

    void ImageplayClick();
    void ImagepauseClick();
    void ImagenextClick();

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;

private:
    WallpaperControl& control_;
    tqspaper skin_;
};

} // namespace tlv
