#pragma once
// The user's base folders of the XDG layout ($XDG_DATA_HOME, $XDG_CONFIG_HOME), read once here for
// the data folder and the autostart entry alike.
#include <filesystem>
#include <functional>

namespace tlv {

// Reads a variable of the environment (std::getenv, or a table in tests).
using EnvLookup = std::function<const char*(const char*)>;

// The folder the variable names when it is an absolute path, else HOME/underHome when HOME is
// absolute (the layout ignores relative values), else an empty path.
std::filesystem::path xdgBaseFolder(const EnvLookup& env, const char* variable, const char* underHome);

} // namespace tlv
