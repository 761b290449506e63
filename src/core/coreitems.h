#pragma once
// The application core's own tray items: help and web links, the CD tray door, Ostrel.
namespace tlv {

struct AppContext;

void registerCoreItems(AppContext& context);

} // namespace tlv
