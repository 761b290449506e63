#pragma once
// `tolvane --weather [--user NAME]`: one fetch, the city and the five days printed in UTF-8,
// without any display. Exit code 1 with the reason when the fetch fails, 2 for bad arguments.
#include <ostream>
#include <span>
#include <string_view>

namespace tlv {

int runWeatherCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace tlv
