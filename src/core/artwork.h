#pragma once
// Tolvane's own pictures, drawn in code so nothing has to be shipped for them.
#include <QIcon>
#include <QPixmap>

namespace tlv {

// A small desk calendar page with a clock face: the tray and window icon.
QIcon programIcon();
// The same picture at any size (the installed icons).
QPixmap programPicture(int size);
// The login dialog's banner.
QPixmap loginBanner(int width, int height);

} // namespace tlv
