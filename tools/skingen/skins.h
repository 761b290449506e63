#pragma once
// Our shipped skins: the twelve a new user starts with and further ones of every kind.
#include "skin/skinformat.h"

#include <string>
#include <vector>

namespace skingen {

struct NamedSkin {
    std::string fileName;
    tlv::AnySkin skin;
};

std::vector<NamedSkin> timeSkins();      // clock, calendar, life tips, tray tip
std::vector<NamedSkin> monitorSkins();   // weather, CPU, memory, disk
std::vector<NamedSkin> organizerSkins(); // contacts, info bar, notes, wallpaper

// Sample texts the windows show, for laying out and previewing.
inline const char* const kSampleLunar = "初一";

} // namespace skingen
