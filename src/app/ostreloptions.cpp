// Ostrel's command-line options. Words that are not options are skin files to open, so the table
// holds only --help and --version; add a row here for a new option.
#include "app/commandline.h"

namespace tlv {

namespace {

int help(OptionArgs args, std::ostream& out, std::ostream& err) {
    return printHelp(ostrelCommandLine(), args, out, err);
}
int version(OptionArgs args, std::ostream& out, std::ostream& err) {
    return printVersion(ostrelCommandLine(), args, out, err);
}

// {name, usage, help line, handler}
constexpr CommandLineOption kOstrelOptions[] = {
    {"--help", "", "show this help and exit", help},
    {"--version", "", "show the version and exit", version},
};

constexpr CommandLine kOstrel{"ostrel",
                              "Without an option Ostrel opens its window; a FILE is a skin to open in it.",
                              kOstrelOptions, true};

} // namespace

const CommandLine& ostrelCommandLine() {
    return kOstrel;
}

} // namespace tlv
