#pragma once
// Ostrel's icon, drawn in code: a painter's palette with a brush, the skin editor's tools.
#include <QIcon>
#include <QPixmap>

namespace tlv {

// The picture at one size (the installed icons).
QPixmap editorPicture(int size);
// The window icon, at the sizes window managers ask for.
QIcon editorIcon();

} // namespace tlv
