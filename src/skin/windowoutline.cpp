/*
 * Cuts the window to the picture's bounded outline. Only when the platform reports that the shape
 * shows through alpha does the back keep that region alone, set before the picture itself.
 */
#include "skin/windowoutline.h"

#include "platform/windowing.h"
#include "skin/frame.h"
#include "skin/frameshape.h"
#include "skin/shape.h"

namespace tlv {

void cutWindowToPicture(QWidget* window, TSkinPicture* back, const Image& picture) {
    const QRegion shape = shapeRegion(boundedOutline(picture));
    const bool throughAlpha = setWindowShape(window, shape) == ShapedSurface::transparentOutside;
    back->keepOnly(throughAlpha ? shape : QRegion());
    back->setPicture(picture);
}

} // namespace tlv
