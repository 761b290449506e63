/*
 * Runs one weather fetch from the command line. It parses the optional --user argument and sets up
 * the folders when none are set. It then opens the user store, picks a user and reads that user's
 * weather columns. Last, it prints the city and each day's date, weather, temperature and wind,
 * separated by two spaces.
 */
#include "monitors/weathercli.h"

#include "core/appstate.h"
#include "core/database.h"
#include "core/folders.h"
#include "core/users.h"
#include "monitors/weatherfetch.h"

#include <cstdlib>
#include <optional>

namespace tlv {

namespace {

// The named user, else the one who logs in automatically, else the only user.
std::optional<UserRow> chooseUser(Database& db, std::optional<std::string_view> name) {
    // A given name gets no fallback, so an unknown name yields no user.
    if (name) return FindUser(db, *name);
    if (auto user = FindAutoLoginUser(db)) return user;
    const std::vector<std::string> names = UserNames(db);
    // Only a store holding exactly one user falls back to that user.
    if (names.size() == 1) return FindUser(db, names.front());
    return std::nullopt;
}

} // namespace

int runWeatherCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::optional<std::string_view> name;
    // Only the exact pair --user NAME is accepted; a lone "--user" or any other argument is a
    // usage error.
    if (args.size() == 2 && args[0] == "--user")
        name = args[1];
    else if (!args.empty()) {
        err << "usage: tolvane --weather [--user NAME]\n";
        return 2;
    }
    // The folders the program itself would use: the store is written by it, the city lists ship.
    if (apppath().empty()) {
        const Folders folders =
            chooseFolders(programFolder(), [](const char* name) { return std::getenv(name); });
        setFolders(folders.data, folders.shared);
    }
    Database db(apppath() / "data" / "table.db");
    const std::optional<UserRow> user = chooseUser(db, name);
    if (!user) {
        err << (name ? "no user named " + std::string(*name) : std::string("no user chosen: use --user NAME"))
            << "\n";
        return 2;
    }
    const WeatherSettings settings = readWeatherSettings(db, user->id);
    // No stop token is passed, so the call runs until fetchWeather returns.
    const WeatherOutcome outcome = fetchWeather(settings, sharedpath(), apppath() / "weahtml.dat");
    if (!outcome.ok) {
        err << "无法获取天气: " << outcome.reason << "\n";
        return 1;
    }
    out << outcome.cityName << "\n";
    for (const twea& day : outcome.days)
        out << day.date << "  " << day.wea << "  " << day.tem << "  " << day.wind << "\n";
    return 0;
}

} // namespace tlv
