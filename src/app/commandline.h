#pragma once
// The command line of both programs, read before any window or X connection exists. A program
// describes itself and its options in a table (Tolvane's is in tolvaneoptions.cpp), --help and
// --version included. A handler gets the words after its option, prints to out/err
// and returns the process's exit code (an exception it throws is printed and gives kExitFailed); it
// runs without a display, so it must not touch Qt widgets.
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace tlv {

// The words after the option, e.g. {"--user", "ann"} for `tolvane --remind --user ann`.
using OptionArgs = std::span<const std::string_view>;
using OptionHandler = int (*)(OptionArgs args, std::ostream& out, std::ostream& err);

struct CommandLineOption {
    std::string_view name;  // "--remind"
    std::string_view usage; // what may follow the name, e.g. "[--user NAME]"; empty when nothing
    std::string_view help;  // one line for --help
    OptionHandler run;
};

struct CommandLine {
    std::string_view program; // "tolvane"
    std::string_view summary; // what running it without options does, one line
    std::span<const CommandLineOption> options;
    // When set, words that are not options (not starting with '-') are files for the program to
    // open: they start it like no option at all.
    bool opensFiles = false;
};

// Exit codes of the command line.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;   // the option ran and failed (a fetch, a file)
constexpr int kExitBadUsage = 2; // an unknown option, a bad argument

// nullopt when no option was given: start the program's window. Otherwise the option has run and
// its exit code is returned. words are the arguments without the program name.
std::optional<int> runCommandLine(const CommandLine& commandLine, std::span<const std::string_view> words,
                                  std::ostream& out, std::ostream& err);

// The same over main's arguments.
std::optional<int> runCommandLine(const CommandLine& commandLine, int argc, const char* const* argv,
                                  std::ostream& out, std::ostream& err);

// The handlers of --help and --version, for every program's table.
int printHelp(const CommandLine& commandLine, OptionArgs args, std::ostream& out, std::ostream& err);
int printVersion(const CommandLine& commandLine, OptionArgs args, std::ostream& out, std::ostream& err);

// Tolvane's own table (tolvaneoptions.cpp) and Ostrel's (ostreloptions.cpp).
const CommandLine& tolvaneCommandLine();
const CommandLine& ostrelCommandLine();

} // namespace tlv
