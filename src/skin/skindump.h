#pragma once
// A skin as JSON, every element of its sequence in stream order: for the dump tool and for
// looking at a skin while debugging. Colours are "0xAABBGGRR" texts; pictures are described by
// their class and byte count, not their bytes.
#include "skin/skinformat.h"

#include <string>

namespace tlv {

std::string dumpSkinJson(const AnySkin& skin);

} // namespace tlv
