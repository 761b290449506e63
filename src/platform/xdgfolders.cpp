/*
 * Resolves an XDG base folder through an injected environment lookup: the variable's absolute
 * value first, then HOME joined with the fallback, else an empty path.
 */
#include "platform/xdgfolders.h"

namespace tlv {

namespace fs = std::filesystem;

namespace {

fs::path absoluteFromEnv(const EnvLookup& env, const char* name) {
    const char* value = env(name);
    // An unset variable (null) and an empty value both count as absent.
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

} // namespace

fs::path xdgBaseFolder(const EnvLookup& env, const char* variable, const char* underHome) {
    if (fs::path own = absoluteFromEnv(env, variable); !own.empty()) return own;
    if (fs::path home = absoluteFromEnv(env, "HOME"); !home.empty()) return home / underHome;
    return {};
}

} // namespace tlv
