// The command line of the game: what each form asks for, and what is refused with exit code 2.

#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "composition/AllInstallerManifests.h"
#include "composition/InstallerManifest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::Bootstrap::CommandLine;
using Ecs::Bootstrap::EGameClock;
using Ecs::Bootstrap::GameApplication;
using Ecs::Bootstrap::GameOptions;
using EAction = CommandLine::EAction;

// One row of the accepted table, filled by position. The three flags at the end default to false,
// so a row leaves them out until it needs one: a row for cheats has to spell out strict and
// verbose first, as in "false, false, true".
struct Accepted {
    // Views only, they own no text. The rows point at string literals, which outlive the table.
    std::vector<std::string_view> arguments;
    EAction action;
    std::int64_t frames;
    // Kept as a plain string, so "none given" and "given but empty" look alike here. That loses
    // nothing, as the parser refuses an empty folder.
    std::string dataDir; // empty: none given
    EGameClock clock;
    bool strict = false;
    bool verbose = false;
    bool cheats = false;
};

// Besides the plain forms, the rows hold these rules: a value may follow as the next argument or
// after "=", zero and INT64_MAX are valid frame counts, of a repeated option the last one counts
// ("--clock=paced --clock headless" gives Headless), and "-h" wins over an unknown option behind
// it.
TEST(CommandLineTest, AcceptedFormsAndWhatTheyAskFor) {
    const std::int64_t byDefault = GameOptions::DefaultFrames;
    const std::vector<Accepted> cases = {
        {{}, EAction::Play, byDefault, "", EGameClock::Headless},
        {{"--frames", "30"}, EAction::Play, 30, "", EGameClock::Headless},
        {{"--frames=0"}, EAction::Play, 0, "", EGameClock::Headless},
        {{"--frames", "9223372036854775807"}, EAction::Play, INT64_MAX, "", EGameClock::Headless},
        {{"--data-dir", "/tmp/a b"}, EAction::Play, byDefault, "/tmp/a b", EGameClock::Headless},
        {{"--data-dir=rel/dir"}, EAction::Play, byDefault, "rel/dir", EGameClock::Headless},
        {{"--clock", "paced"}, EAction::Play, byDefault, "", EGameClock::Paced},
        {{"--clock=paced", "--clock", "headless"}, EAction::Play, byDefault, "", EGameClock::Headless},
        {{"--frames", "5", "--data-dir", "d", "--clock", "paced"}, EAction::Play, 5, "d", EGameClock::Paced},
        {{"--help"}, EAction::Help, byDefault, "", EGameClock::Headless},
        {{"-h", "--bogus"}, EAction::Help, byDefault, "", EGameClock::Headless},
        {{"--version"}, EAction::Version, byDefault, "", EGameClock::Headless},
        {{"--bindings"}, EAction::Bindings, byDefault, "", EGameClock::Headless},
        {{"--strict"}, EAction::Play, byDefault, "", EGameClock::Headless, true, false},
        {{"--verbose", "--frames", "2"}, EAction::Play, 2, "", EGameClock::Headless, false, true},
        {{"--strict", "--verbose", "--bindings"}, EAction::Bindings, byDefault, "", EGameClock::Headless, true, true},
        {{"--cheats"}, EAction::Play, byDefault, "", EGameClock::Headless, false, false, true},
        {{"--cheats", "--script", "a.script", "--strict"},
         EAction::Play,
         byDefault,
         "",
         EGameClock::Headless,
         true,
         false,
         true},
    };
    for (const Accepted& c : cases) {
        const CommandLine parsed = CommandLine::Parse(c.arguments);
        std::string shown;
        // The arguments joined by spaces go into the trace, so a failed check names its row and
        // not just the shared line in the loop.
        for (auto a : c.arguments) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(parsed.Action, c.action);
        // An accepted form leaves no error text behind, not even "-h --bogus", where one argument
        // is unknown.
        EXPECT_EQ(parsed.Error, "");
        EXPECT_EQ(parsed.Options.Frames, c.frames);
        // Presence is checked on its own: a row with an empty dataDir expects no value at all, not
        // an empty path.
        EXPECT_EQ(parsed.Options.DataDir.has_value(), !c.dataDir.empty());
        // A missing value has already failed above when one was due. The guard keeps the optional
        // from being dereferenced while empty.
        if (parsed.Options.DataDir) {
            EXPECT_EQ(parsed.Options.DataDir->string(), c.dataDir);
        }
        EXPECT_EQ(parsed.Options.Clock, c.clock);
        EXPECT_EQ(parsed.Options.Strict, c.strict);
        EXPECT_EQ(parsed.Options.Verbose, c.verbose);
        EXPECT_EQ(parsed.Options.Cheats, c.cheats);
    }
}

struct Refused {
    std::vector<std::string_view> arguments;
    // Number rows mostly give just the quoted value, such as "got '12x'". This shows that the
    // whole argument was rejected and echoed unchanged, not cut to the digits that could be read.
    std::string message; // a part of the error
};

// The number rows mark the edges of the range: 9223372036854775808 is one above INT64_MAX for
// --frames, and 2147483648 is one above INT32_MAX for --download-frames. Signs, blanks and
// fractions are refused too. --frames and --script exclude each other in either order, even when
// the count is 0.
TEST(CommandLineTest, RefusedFormsExitWithTwoAndSayWhy) {
    const std::vector<Refused> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"play"}, "unknown option 'play'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "abc"}, "got 'abc'"},
        {{"--frames", "-1"}, "got '-1'"},
        {{"--frames", "+5"}, "got '+5'"},
        {{"--frames", "12x"}, "got '12x'"},
        {{"--frames", "1.5"}, "got '1.5'"},
        {{"--frames="}, "got ''"},
        {{"--frames", "9223372036854775808"}, "got '9223372036854775808'"},
        {{"--frames", " 5"}, "got ' 5'"},
        {{"--data-dir"}, "option '--data-dir' needs a value"},
        {{"--data-dir="}, "option '--data-dir' needs a folder"},
        {{"--clock", "fast"}, "option '--clock' is 'headless' or 'paced', got 'fast'"},
        {{"--help=yes"}, "option '--help' takes no value"},
        {{"--strict=1"}, "option '--strict' takes no value"},
        {{"--cheats=on"}, "option '--cheats' takes no value"},
        {{"--cheats", "on"}, "unknown option 'on'"},
        {{"--bindings=all"}, "option '--bindings' takes no value"},
        {{"--frames", "5", "--oops"}, "unknown option '--oops'"},
        {{"--script"}, "option '--script' needs a value"},
        {{"--script="}, "option '--script' needs a file"},
        {{"--script", "a.script", "--frames", "5"}, "options '--frames' and '--script' exclude each other"},
        {{"--frames=0", "--script=a.script"}, "options '--frames' and '--script' exclude each other"},
        {{"--download-frames", "-3"}, "option '--download-frames' needs a whole number of frames"},
        {{"--download-frames", "2147483648"}, "got '2147483648'"},
    };
    for (const Refused& c : cases) {
        std::string shown;
        for (auto a : c.arguments) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine parsed = CommandLine::Parse(c.arguments);
        // Each row is checked twice, first on the parser alone and then through Main, so a failure
        // shows whether the parsing or the reporting broke.
        EXPECT_EQ(parsed.Action, EAction::Error);
        EXPECT_NE(parsed.Error.find(c.message), std::string::npos) << parsed.Error;

        std::ostringstream out;
        std::ostringstream err;
        // The content folder doesn't exist, and the exit code has to be the usage one all the
        // same: the refusal must come before the game needs its content.
        EXPECT_EQ(GameApplication::Main(c.arguments, {"0.1.0", "/nonexistent", false, {}}, out, err),
                  GameApplication::ExitUsage);
        // Errors belong to the error stream only, so a caller reading the normal output gets
        // nothing from a refused command.
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("see --help"), std::string::npos);
    }
}

TEST(CommandLineTest, DownloadFramesSlowTheContentDownloads) {
    const std::string_view arguments[] = {"--download-frames", "1800", "--frames", "3"};
    const CommandLine parsed = CommandLine::Parse(arguments);
    ASSERT_EQ(parsed.Action, EAction::Play) << parsed.Error;
    EXPECT_EQ(parsed.Options.DownloadFrames, 1800);
    // With no arguments at all the count is 0, so downloads are slowed only on request.
    EXPECT_EQ(CommandLine::Parse(std::span<const std::string_view>{}).Options.DownloadFrames, 0);
}

TEST(CommandLineTest, ContentDirNamesTheFolderTheGameReads) {
    struct Case {
        std::vector<std::string_view> arguments;
        // On a refused row this isn't looked at, since the loop goes on to the next row after
        // checking the error.
        std::string contentDir; // empty: none given, the folder beside the executable
        std::string error;      // a part of the error; empty: accepted
    };
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"--content-dir", "/opt/varnholt/content"}, "/opt/varnholt/content", ""},
        {{"--content-dir=rel/content", "--frames", "3"}, "rel/content", ""},
        {{"--content-dir", "a", "--content-dir", "b"}, "b", ""},
        {{"--content-dir"}, "", "option '--content-dir' needs a value"},
        {{"--content-dir="}, "", "option '--content-dir' needs a folder"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto a : c.arguments) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine parsed = CommandLine::Parse(c.arguments);
        // The error column decides the kind of row. A refused one stops here, because its options
        // have no meaning to check.
        if (!c.error.empty()) {
            EXPECT_EQ(parsed.Action, EAction::Error);
            EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << parsed.Error;
            continue;
        }
        EXPECT_EQ(parsed.Action, EAction::Play);
        // For a repeated option this expects the last value: "a" then "b" gives "b".
        EXPECT_EQ(parsed.Options.ContentDir.has_value(), !c.contentDir.empty());
        if (parsed.Options.ContentDir) {
            EXPECT_EQ(parsed.Options.ContentDir->string(), c.contentDir);
        }
        // The content folder and the data folder are separate options, and naming the first must
        // not set the second.
        EXPECT_FALSE(parsed.Options.DataDir.has_value());
    }
}

TEST(CommandLineTest, ScriptNamesTheFileOfPlayerInputsThatReplacesTheFrames) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string script; // empty: none
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"--script", "content/scripts/loop.script"}, "content/scripts/loop.script"},
        {{"--script=after.script", "--data-dir", "/tmp/d"}, "after.script"},
        {{"--script", "a", "--script", "b"}, "b"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto a : c.arguments) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine parsed = CommandLine::Parse(c.arguments);
        // Fatal, unlike the checks in the other tables: the first row that doesn't parse ends the
        // test, and the rows after it aren't run.
        ASSERT_EQ(parsed.Action, EAction::Play) << parsed.Error;
        EXPECT_EQ(parsed.Options.Script.has_value(), !c.script.empty());
        if (parsed.Options.Script) {
            EXPECT_EQ(parsed.Options.Script->string(), c.script);
        }
        // A script leaves the frame count at its default. The parser doesn't turn it into 0 or
        // some other mark, so code that picks between the two has to look at Script.
        EXPECT_EQ(parsed.Options.Frames, GameOptions::DefaultFrames);
    }
}

// Both options are run through Main, as their result is the printed text and the exit code.
TEST(CommandLineTest, HelpListsEveryOptionAndVersionPrintsIt) {
    const std::vector<std::string_view> help = {"--help"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(GameApplication::Main(help, {"0.1.0", "/nonexistent", false, {}}, out, err), GameApplication::ExitPlayed);
    // The list mixes options, clock kinds, script commands and a script check, so the help has to
    // cover the script language as well. Each is searched for on its own, and their order in the
    // text is free. A renamed option or command has to be changed here too.
    for (const char* option :
         {"--frames N", "--data-dir DIR", "--content-dir DIR", "--clock KIND", "headless", "paced", "--strict",
          "--verbose", "--cheats", "--bindings", "--help", "--version", "--script FILE", "walk-to NAME [RADIUS]",
          "wait-until CHECK TIMEOUT", "save-and-quit", "creature ID dead"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
    EXPECT_EQ(err.str(), "");

    const std::vector<std::string_view> version = {"--version"};
    // A fresh stream, because the version line is compared whole and the help text would still be
    // in the first one.
    std::ostringstream versionOut;
    EXPECT_EQ(GameApplication::Main(version, {"0.1.0", "/nonexistent", false, {}}, versionOut, err), 0);
    // The number is the one passed to Main in the call above, not one built into the program, and
    // the line holds nothing else.
    EXPECT_EQ(versionOut.str(), "varnholt 0.1.0\n");
}

// The report of the game's installers, printed without starting the game: no content is read.
TEST(CommandLineTest, BindingsPrintsTheReportOfTheGameInstallersAndExits) {
    const std::vector<std::string_view> bindings = {"--bindings"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(GameApplication::Main(bindings, {"0.1.0", "/nonexistent", false, {}}, out, err),
              GameApplication::ExitPlayed);
    // The expected text is built here from the same manifests, so a new installer needs no change
    // to this test.
    EXPECT_EQ(out.str(), Composition::BindingsReport(Ecs::AllInstallerManifests()));
    // Comparing two results of the same function would also pass if both were empty. The fixed
    // heading and one known installer name rule that out.
    EXPECT_TRUE(out.str().starts_with("Installer rows bound / declared\n")) << out.str();
    EXPECT_NE(out.str().find("GameplayInstaller"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

} // namespace
