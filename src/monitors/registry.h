#pragma once
// System monitors and weather: the CPU, memory and disk windows, the weather service and window.
namespace tlv {

struct AppContext;

void registerMonitors(AppContext& context);

} // namespace tlv
