#pragma once
// Wallpaper rotation: the picture list, the change, the wallpaper window and its dialogs.
namespace tlv {

struct AppContext;

void registerWallpaper(AppContext& context);

} // namespace tlv
