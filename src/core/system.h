#pragma once
// Two system helpers of the application core.
#include "core/database.h"

namespace tlv {

// Asks the system to shut down (true) or restart (false). Refusals are silent; always true.
bool ShutdownComputer(bool shutdown);

// Makes the start-with-the-desktop entry follow tableinfo.isrun.
void ApplyAutoRun(Database& db);

} // namespace tlv
