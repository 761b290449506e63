/*
 * Tests runCommandLine against a small two-option table and against the two programs' own tables.
 * Each run captures stdout, stderr and the returned code. An empty optional means the program goes
 * on starting; --help, --version, handled options, usage errors and handler failures each give an
 * exit code. The echo handler stores what it received, so the tests can check the words passed on
 * after an option.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Overwritten by every echo call, so after a run it holds that run's words.
std::vector<std::string> seenArgs;

int echo(OptionArgs args, std::ostream& out, std::ostream&) {
    seenArgs.assign(args.begin(), args.end());
    out << "echo";
    return 7;
}
// Its exception must come back as kExitFailed, with the message on stderr after the program name.
int fail(OptionArgs, std::ostream&, std::ostream&) {
    throw std::runtime_error("no such user");
}

constexpr CommandLineOption kOptions[] = {
    {"--echo", "[WORD...]", "print echo", echo},
    {"--fail", "", "always fails", fail},
};
constexpr CommandLine kProgram{"prog", "Starts prog.", kOptions};

struct Outcome {
    std::optional<int> code;
    std::string out, err;
};

// code stays nullopt when the words ask for a plain start rather than an option.
Outcome run(const CommandLine& cl, std::vector<std::string_view> words) {
    std::ostringstream out, err;
    Outcome r;
    r.code = runCommandLine(cl, words, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(CommandLine, NoOptionStartsTheProgram) {
    EXPECT_EQ(run(kProgram, {}).code, std::nullopt);
    EXPECT_EQ(run(tolvaneCommandLine(), {}).code, std::nullopt);
}

TEST(CommandLine, HandlerGetsTheWordsAfterItsOption) {
    // Words after the option go to the handler unparsed, even ones that look like options: echo
    // gets --user and ann.
    Outcome r = run(kProgram, {"--echo", "--user", "ann"});
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.out, "echo");
    EXPECT_EQ(seenArgs, (std::vector<std::string>{"--user", "ann"}));
}

// Both programs' tables, with the usage line each --help starts with.
struct Program {
    const CommandLine& commandLine;
    std::string usage;
};
std::vector<Program> programs() {
    return {{tolvaneCommandLine(), "Usage: tolvane [OPTION]\n"},
            {ostrelCommandLine(), "Usage: ostrel [OPTION | FILE]\n"}};
}

TEST(CommandLine, UnknownOptionsAndStrayWordsAreUsageErrors) {
    // The bad word comes first and --help second, so the run must stop at the bad word: stdout
    // stays empty. The list covers a short flag, a bare file name, an empty word, an =value suffix
    // and a case change.
    for (std::string_view word : {"--nope", "-h", "file.qsclock", "", "--echo=1", "--HELP"}) {
        Outcome r = run(tolvaneCommandLine(), {word, "--help"});
        EXPECT_EQ(r.code, kExitBadUsage) << word;
        EXPECT_TRUE(r.out.empty()) << word;
        EXPECT_NE(r.err.find("unknown option '" + std::string(word) + "'"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("tolvane --help"), std::string::npos) << r.err;
    }
}

TEST(CommandLine, OstrelOpensSkinFilesAndRefusesUnknownOptions) {
    EXPECT_EQ(run(ostrelCommandLine(), {}).code, std::nullopt);
    EXPECT_EQ(run(ostrelCommandLine(), {"皮肤/时钟1.qsclock"}).code, std::nullopt);
    // ostrel accepts file names, yet an unknown option before a file is still refused with this
    // exact two-line message.
    for (std::string_view word : {"--nope", "-h", "--remind", "--help=1"}) {
        Outcome r = run(ostrelCommandLine(), {word, "a.qsclock"});
        EXPECT_EQ(r.code, kExitBadUsage) << word;
        EXPECT_TRUE(r.out.empty()) << word;
        EXPECT_EQ(r.err, "ostrel: unknown option '" + std::string(word) +
                             "'\nTry 'ostrel --help' for the list of options.\n");
    }
}

TEST(CommandLine, AProgramThatOpensFilesStartsWithThem) {
    // The same options with opensFiles set: a file word now starts the program, while the
    // unchanged kProgram refuses it.
    CommandLine editor = kProgram;
    editor.opensFiles = true;
    EXPECT_EQ(run(editor, {"皮肤/a.qsclock"}).code, std::nullopt);
    EXPECT_EQ(run(editor, {"--nope"}).code, kExitBadUsage);
    EXPECT_EQ(run(kProgram, {"a.qsclock"}).code, kExitBadUsage);
}

TEST(CommandLine, AThrowingHandlerFailsWithItsMessage) {
    Outcome r = run(kProgram, {"--fail"});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.err, "prog: no such user\n");
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    for (const Program& p : programs()) {
        Outcome r = run(p.commandLine, {"--help"});
        EXPECT_EQ(r.code, kExitOk);
        // rfind at position 0 only matches at the start, so the output must begin with the usage
        // line.
        EXPECT_EQ(r.out.rfind(p.usage, 0), 0u) << r.out;
        for (const auto& o : p.commandLine.options) {
            // Each option stands after a newline and two spaces, followed by a space, and its help
            // text ends a line.
            EXPECT_NE(r.out.find("\n  " + std::string(o.name) + ' '), std::string::npos) << o.name;
            EXPECT_NE(r.out.find(std::string(o.help) + '\n'), std::string::npos) << o.help;
        }
        EXPECT_TRUE(r.err.empty());
    }
}

TEST(CommandLine, VersionIsTheProgramsNameAndVersion) {
    for (const Program& p : programs()) {
        Outcome r = run(p.commandLine, {"--version"});
        EXPECT_EQ(r.code, kExitOk);
        // TOLVANE_VERSION is joined to the literal around it at compile time: name, space,
        // version, newline.
        EXPECT_EQ(r.out, std::string(p.commandLine.program) + " " TOLVANE_VERSION "\n");
    }
}

TEST(CommandLine, HelpAndVersionTakeNoArguments) {
    for (const Program& p : programs())
        for (std::string_view option : {"--help", "--version"}) {
            // One extra word after either option turns it into a usage error, and nothing is
            // printed to stdout.
            Outcome r = run(p.commandLine, {option, "x"});
            EXPECT_EQ(r.code, kExitBadUsage) << p.commandLine.program << ' ' << option;
            EXPECT_TRUE(r.out.empty());
        }
}

} // namespace
} // namespace tlv
