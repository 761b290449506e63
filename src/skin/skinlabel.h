#pragma once
// Texts over a skin picture: labels without a background of their own, placed and styled by the
// skin's label records, letting mouse presses through to the picture beneath (which drags).
#include "skin/image.h"
#include "skin/skinobjects.h"

#include <QLabel>

namespace tlv {

QLabel* makeSkinLabel(QWidget* parent, const char* name, const QString& text);
// The record's font and colour on any label.
void styleSkinLabel(QLabel* label, const SkinLabel& style);
// The label at the record's left and top in its font and colour, sized to its text.
void applyLabelStyle(QLabel* label, const SkinLabel& style);
// What a box of fixed size does with a text too wide for it: grow about its centre (short texts
// of bounded length, as dates), or shorten it in the middle with "…" (free texts, which would run
// into the next box).
enum class BoxOverflow { widen, shorten };
// The same in a box of fixed size with the text centred in it.
void applyLabelStyle(QLabel* label, const SkinLabel& style, int width, int height,
                     BoxOverflow overflow = BoxOverflow::shorten);
// A new text; a label sized to its text is sized again, a boxed one shortened again.
void setLabelText(QLabel* label, const QString& text);
// The text given to the label, before any shortening.
QString fullLabelText(const QLabel* label);

// The picture a window shows under the hovered item (a day, a name): "Imagemove", hidden until
// placed, letting presses through to the item beneath.
QLabel* makeHoverPicture(QWidget* parent);
void setHoverPicture(QLabel* hoverPicture, const Image& picture);

} // namespace tlv
