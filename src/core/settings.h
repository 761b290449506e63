#pragma once
// Per-user settings: the in-memory record of the logged-in user and its columns of tableuser.
#include "core/database.h"
#include "core/windowkeys.h"
#include "text/date.h"

#include <array>
#include <string>
#include <string_view>

namespace tlv {

// Place and opacity step of one floating window: fu<key>top, fu<key>left, fu<key>tou.
struct FuPlace {
    int top = 0;
    int left = 0;
    int tou = 0;
};

// isfu<key>show, isfu<key>mouse, isfu<key>top: shown, click-through, always on top.
struct FuFlags {
    bool show = false;
    bool mouse = false;
    bool top = false;
};

// The logged-in user and the settings the windows and timers read during the run.
struct tuser {
    int ID = 0;
    int festipday = 0, birthtipday = 0, papermin = 0, papersec = 0, ispapershowing = 0, weahour = 0,
        dirsec = 0, cpumsec = 0, ramsec = 0, lifesec = 0, isfestip = 0, isbirthtip = 0, ischeckupdate = 0,
        iseye = 0;
    int isnotify = 0; // 1: reminders and memos go to the desktop's notification server too
    std::array<FuPlace, kWindowCount> fu{}; // indexed by windowIndex(WindowKey)
    int notesec = 0, infosec = 0;
    std::string dir1, dir2, name, bao;
    std::string weasource; // "page" for the weather page, anything else the forecast service
};

// The one program-wide record; ID 0 until a user has logged in.
extern tuser curuser;

struct StoredSettings {
    tuser user;
    std::array<FuFlags, kWindowCount> flags{};
};

// Reads the settings and window flags of user `id`. The result's ID is `id` and its name the
// row's; a missing row (deleted by another copy of the program) gives zeros and empty texts, so
// no window is shown.
StoredSettings ReadUserSettings(Database& db, int id);

// Writes the window part (flags, places, opacities), then the scalar part, into the row of
// user.ID. Skins, account, usage and weather city columns are left alone; ID 0 writes nothing.
void SaveUserSettings(Database& db, const tuser& user, const std::array<FuFlags, kWindowCount>& flags);

// Adds the columns newer than the oldest stores, and the seven columns of every window of the kinds
// table (a new user's values as their defaults), to a store that lacks them; until then they read
// as their defaults. The program calls it when it opens its store, the build on the shipped store.
void AddLaterColumns(Database& db);

// The defaults of a freshly inserted user row; click-through and always-on-top stay NULL.
void WriteUserDefaults(Database& db, int userId, const Date& today);

// Timerpaper's interval: papermin minutes plus papersec seconds, held within 0..INT_MAX.
int PaperIntervalMs(const tuser& user);

// The refresh intervals the settings dialog offers, declared once: its up-down runs 1..maxPosition,
// the stored value is position × scale, and one stored unit lasts msPerUnit milliseconds.
struct RefreshInterval {
    int tuser::*field;
    int maxPosition;
    int scale;
    int msPerUnit;
};
// The entry of weahour, lifesec, cpumsec, ramsec, dirsec, notesec or infosec.
const RefreshInterval& refreshInterval(int tuser::*field);
// A window's refresh period from a stored value, held within what the settings dialog offers: a
// hand-edited cpumsec = 1 must not sample a thousand times a second.
int RefreshIntervalMs(const tuser& user, int tuser::*field);

// Skin file names (bare names inside the skins folder); "" when the row is missing.
std::string SkinOf(Database& db, int userId, WindowKey key);
std::string IconSkinOf(Database& db, int userId);
void StoreSkin(Database& db, int userId, WindowKey key, std::string_view file);
void StoreIconSkin(Database& db, int userId, std::string_view file);

// Usage time of a user, counted in whole minutes while the user is logged in.
struct UsageTime {
    int day = 0;
    int hour = 0;
    int minute = 0;
};
UsageTime ReadUsage(Database& db, int userId);
// One minute more: 60 minutes make an hour, 24 hours a day. A missing row is left alone.
void AddUsageMinute(Database& db, int userId);

// tableinfo.isrun: the program starts with the desktop session.
bool ReadIsRun(Database& db);
void StoreIsRun(Database& db, bool run);

} // namespace tlv
