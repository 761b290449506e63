/*
 * Matches the first argument against a program's option table and runs that row's handler with the
 * remaining words, turning a handler's exception into a message and kExitFailed. printHelp and
 * printVersion are the handlers every table shares; they look up the same CommandLine again
 * through their program's table function.
 */
#include "app/commandline.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace tlv {

namespace {

// Returns true after printing the message, so the caller can answer kExitBadUsage.
bool refuseArguments(const CommandLine& cl, std::string_view option, OptionArgs args, std::ostream& err) {
    if (args.empty()) return false;
    err << cl.program << ": " << option << " takes no arguments\n";
    return true;
}

} // namespace

int printHelp(const CommandLine& cl, OptionArgs args, std::ostream& out, std::ostream& err) {
    if (refuseArguments(cl, "--help", args, err)) return kExitBadUsage;
    out << "Usage: " << cl.program << (cl.opensFiles ? " [OPTION | FILE]\n" : " [OPTION]\n") << cl.summary
        << "\n\nOptions:\n";
    std::vector<std::string> lefts;
    for (const auto& o : cl.options) {
        std::string left(o.name);
        if (!o.usage.empty()) left.append(" ").append(o.usage);
        lefts.push_back(std::move(left));
    }
    std::size_t width = 0;
    for (const auto& left : lefts) width = std::max(width, left.size());
    // The padding lines each help text up two spaces past the longest left column; e.g. with
    // "--help" (6) and "--version" (9), "--help" gets 5 spaces and "--version" gets 2.
    for (std::size_t i = 0; i < lefts.size(); ++i)
        out << "  " << lefts[i] << std::string(width - lefts[i].size() + 2, ' ') << cl.options[i].help
            << '\n';
    return kExitOk;
}

int printVersion(const CommandLine& cl, OptionArgs args, std::ostream& out, std::ostream& err) {
    if (refuseArguments(cl, "--version", args, err)) return kExitBadUsage;
    out << cl.program << ' ' << TOLVANE_VERSION << '\n';
    return kExitOk;
}

std::optional<int> runCommandLine(const CommandLine& cl, std::span<const std::string_view> words,
                                  std::ostream& out, std::ostream& err) {
    // Returning nullopt for an empty command line, or for a file word when files are opened,
    // starts the window. A lone "-" is looked up as an option and is reported as unknown.
    if (words.empty()) return std::nullopt;
    if (cl.opensFiles && !words.front().starts_with('-')) return std::nullopt;
    // Only an exact name matches, with no prefixes or "--name=value" forms.
    auto row = std::find_if(cl.options.begin(), cl.options.end(),
                            [&](const CommandLineOption& o) { return o.name == words.front(); });
    if (row == cl.options.end()) {
        err << cl.program << ": unknown option '" << words.front() << "'\n"
            << "Try '" << cl.program << " --help' for the list of options.\n";
        return kExitBadUsage;
    }
    try {
        return row->run(words.subspan(1), out, err);
    } catch (const std::exception& e) {
        err << cl.program << ": " << e.what() << '\n';
        return kExitFailed;
    }
}

std::optional<int> runCommandLine(const CommandLine& cl, int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err) {
    std::vector<std::string_view> words;
    // argv[0] is skipped; the views point into argv and stay valid for the life of the process.
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return runCommandLine(cl, words, out, err);
}

} // namespace tlv
