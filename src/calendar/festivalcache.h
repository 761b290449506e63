#pragma once
// The festival lists kept in memory between the info bar's rebuilds: the six list files are read
// and converted from GBK again only when one of them changed or another user's files are asked for.
#include "calendar/festivals.h"
#include "text/filecache.h"

namespace tlv {

class FestivalListCache {
public:
    // The lists of `files`, read anew when needed; throws as ReadFestivalLists does.
    const FestivalLists& lists(const FestivalFiles& files);
    // How often the files were read.
    int reads() const { return cache_.reads(); }

private:
    FileCache<FestivalLists> cache_;
};

// ReminderLines with the lists taken from `cache`; the contacts are read each time.
std::vector<std::string> ReminderLines(const FestivalSource& source, const Date& today,
                                       FestivalListCache& cache);

} // namespace tlv
