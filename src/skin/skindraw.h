#pragma once
// Drawing skins with Qt: skin colours and fonts as Qt values, decoded pictures as QImages, and
// pictures drawn with their corner colour left out. Shared by the floating windows, the skin
// generator and the skin editor, so a skin looks the same in all three.
#include "skin/image.h"
#include "skin/skinobjects.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

class QPainter;

namespace tlv {

// 0x00BBGGRR as it is; system colours (0xFF0000nn) as the classic Windows scheme shows them;
// "no colour" as fully transparent and "default colour" as black.
QColor skinColor(SkinColor color);
// A plain RGB skin colour (0x00BBGGRR) of a Qt colour; its alpha is dropped.
SkinColor toSkinColor(const QColor& color);

// The label's face, size and style. A negative height is the height of the characters alone, a
// positive one the height of the whole character cell, both in pixels.
QFont skinFont(const SkinFont& font);
// A font chosen in Qt as a skin font: face, character height in pixels and style; colour,
// character set and pitch are kept from `base`.
SkinFont toSkinFont(const QFont& font, const SkinFont& base);

// The picture as an opaque QImage (Format_RGB32), pixels copied.
QImage toQImage(const Image& picture);

// The picture with every pixel of its bottom-left corner's colour made fully transparent: how
// buttons, hover bars and weather pictures are drawn over a window's background.
QImage transparentImage(const Image& picture);
// Pictures drawn with this painter on a scaled screen (a device pixel ratio other than 1) are
// scaled smoothly; at 1 they keep their pixels exactly.
void scalePicturesSmoothly(QPainter& painter);
void drawTransparent(QPainter& painter, QPoint at, const Image& picture);

// The picture cut to its window outline: what the window leaves out (pixels whose shape key is
// that of the top-left pixel) becomes fully transparent. A picture without an outline of its own
// comes back whole.
QImage outlinedImage(const Image& picture);

} // namespace tlv
