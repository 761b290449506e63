#include "wallpaper/registry.h"

#include "core/appcontext.h"

namespace tlv {

void registerWallpaper(AppContext&) {}

} // namespace tlv
