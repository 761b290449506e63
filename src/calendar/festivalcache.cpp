/*
 * Keeps the festival lists in a FileCache keyed by the six list file paths, loading them with
 * ReadFestivalLists only when the cache asks for it.
 */
#include "calendar/festivalcache.h"

namespace tlv {

const FestivalLists& FestivalListCache::lists(const FestivalFiles& files) {
    return cache_.get({files.standardNames, files.standardKeys, files.standardSwitches, files.ownNames,
                       files.ownKeys, files.ownSwitches},
                      [&] { return ReadFestivalLists(files); });
}

std::vector<std::string> ReminderLines(const FestivalSource& source, const Date& today,
                                       FestivalListCache& cache) {
    // With festivals switched off this returns before any file is touched.
    if (!source.settings.festivals) return {};
    return ReminderLines(
        source, cache.lists(festivalFiles(source.apppath, source.sharedpath, source.userName)), today);
}

} // namespace tlv
