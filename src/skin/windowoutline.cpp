#include "skin/windowoutline.h"

#include "platform/windowing.h"
#include "skin/frameshape.h"
#include "skin/shape.h"

namespace tlv {

void cutWindowToPicture(QWidget* window, const Image& picture) {
    setWindowShape(window, shapeRegion(boundedOutline(picture)));
}

} // namespace tlv
