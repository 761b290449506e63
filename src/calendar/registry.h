#pragma once
// The calendar engine's forms: the festival manager and its dialog.
namespace tlv {

struct AppContext;

void registerCalendar(AppContext& context);

} // namespace tlv
