/*
 * The floating wallpaper window and its picture buttons. The window reads its skin, places
 * previews of the next and after-next picture and three buttons at skin positions shifted by
 * kShift, and enables play or pause from the tray menu's check mark. Button clicks are forwarded,
 * queued, as clicks of tray items, so the window never drives the rotation itself. Each
 * TPictureButton draws a normal or hover picture, sizes itself to the one shown, and emits clicked
 * on a left release inside it.
 */
#include "wallpaper/wallpaperwindow.h"

#include "core/trayitems.h"
#include "core/traymenu.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "wallpaper/picturepreview.h"
#include "wallpaper/wallpapercontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace tlv {

namespace {
// Previews and buttons sit 5 pixels right of and below their skin place.
constexpr int kShift = 5;
} // namespace

TPictureButton::TPictureButton(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TranslucentBackground);
}

void TPictureButton::setPictures(const Image& normal, const Image& hover) {
    normal_ = transparentImage(normal);
    hover_ = transparentImage(hover);
    showPicture(false);
}

void TPictureButton::showPicture(bool hover) {
    showingHover_ = hover;
    // Hover falls back to the normal picture when the skin gives no hover picture.
    const QImage& shown = hover && !hover_.isNull() ? hover_ : normal_;
    // The widget takes the size of the picture shown, so a hover picture of another size resizes
    // the button.
    resize(shown.size());
    update();
}

void TPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.4); // a button that takes no clicks looks faded
    scalePicturesSmoothly(painter);
    painter.drawImage(0, 0, showingHover_ && !hover_.isNull() ? hover_ : normal_);
}

void TPictureButton::enterEvent(QEnterEvent*) {
    showPicture(true);
}

void TPictureButton::leaveEvent(QEvent*) {
    showPicture(false);
}

void TPictureButton::mousePressEvent(QMouseEvent*) {
    // The normal picture serves as the pressed look; the release brings the hover picture back.
    showPicture(false);
}

void TPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    showPicture(true);
    // A release outside the button, or with another mouse button, emits nothing, so dragging off
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

TFormfupaper::TFormfupaper(FloatingWindows& host, Flags flags, WallpaperControl& control)
    : TFloatingWindow(WindowKey::paper, host, flags), control_(control) {
    Image2 = new TPicturePreview(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = new TPicturePreview(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    addDragControl(Image1);
    addDragControl(Image2);
    Imageplay = new TPictureButton(this, "Imageplay");
    Imagepause = new TPictureButton(this, "Imagepause");
    Imagenext = new TPictureButton(this, "Imagenext");
    // The tray items may destroy and re-create windows: run them once this click is over.
    connect(Imageplay, &TPictureButton::clicked, this, &TFormfupaper::ImageplayClick, Qt::QueuedConnection);
    connect(Imagepause, &TPictureButton::clicked, this, &TFormfupaper::ImagepauseClick, Qt::QueuedConnection);
    connect(Imagenext, &TPictureButton::clicked, this, &TFormfupaper::ImagenextClick, Qt::QueuedConnection);
}

Image TFormfupaper::readSkin(const std::filesystem::path& file) {
    tqspaper skin = loadSkin<tqspaper>(file);
    Image background = takePicture(skin.background.picture);
    // skin_ is replaced only after loading and taking the background succeed, so a bad skin file
    // leaves the previous skin in place.
    skin_ = std::move(skin);
    return background;
}

void TFormfupaper::placeControls() {
    auto place = [](QWidget* control, const SkinImage& frame) {
        control->setGeometry(frame.left + kShift, frame.top + kShift, frame.width, frame.height);
    };
    place(Image1, skin_.nextFrame);
    place(Image2, skin_.afterNextFrame);
    // The previews stay empty until the rotation next calls showPreviews.
    Image1->clear();
    Image2->clear();
    auto button = [](TPictureButton* b, SkinImage& normal, SkinImage& hover) {
        b->setPictures(takePicture(normal.picture), takePicture(hover.picture));
        b->move(normal.left + kShift, normal.top + kShift);
        b->raise();
    };
    button(Imageplay, skin_.play, skin_.playHover);
    button(Imagepause, skin_.pause, skin_.pauseHover);
    button(Imagenext, skin_.next, skin_.nextHover);
    // Raised last, so Image1 lies above the buttons wherever they overlap.
    Image1->raise();
    updateButtons();
}

void TFormfupaper::showPreviews(const QString& next, const QString& afterNext) {
    Image1->loadFile(next);
    Image2->loadFile(afterNext);
}

void TFormfupaper::updateButtons() {
    const bool playing = control_.playing();
    Imageplay->setEnabled(!playing);
    Imagepause->setEnabled(playing);
    // Next works whether the rotation plays or not.
    Imagenext->setEnabled(true);
    // Repainted so that the faded look of the disabled button follows the new state.
    for (TPictureButton* b : {Imageplay, Imagepause}) b->update();
}

void TFormfupaper::ImageplayClick() {
    // Goes through the tray item, so the check mark, the timer and the buttons follow the same
    // path as a click in the tray.
    control_.menu().click(items::paperPlay);
}

void TFormfupaper::ImagepauseClick() {
    control_.menu().click(items::paperStop);
}

void TFormfupaper::ImagenextClick() {
    control_.menu().click(items::paperNext);
}

} // namespace tlv
