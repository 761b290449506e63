#pragma once
// The frame's own tray item: "更换皮肤" opens the skin chooser.
namespace tlv {

struct AppContext;

void registerSkinItems(AppContext& context);

} // namespace tlv
