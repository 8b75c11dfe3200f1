/*
 * Turns the program's arguments into one CommandLine value and holds the help text. Parse walks
 * the arguments once from left to right, splits "--name=value", settles the options that take no
 * value first, and fetches the value of the others from the same argument or the next one. The
 * first bad argument ends the walk with an Error result made by Refused, whose message is left for
 * the caller to print. Help, version and bindings end the walk as soon as they are met, so
 * whatever stands after them is not looked at.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace Ecs::Bootstrap {

namespace {

// Starts from a fresh CommandLine, so options read before the bad one are dropped and a refused
// result carries default Options beside its Error.
CommandLine Refused(std::string why) {
    CommandLine refused;
    refused.Action = CommandLine::EAction::Error;
    refused.Error = std::move(why);
    return refused;
}

// Digits only: no sign, no spaces, no fraction; from_chars alone would take "-1" and stop at "1x".
std::optional<std::int64_t> ParseCount(std::string_view text) {
    // "--frames=" arrives here as an empty text and is refused, not read as 0.
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    // After the digit check the failure left is a number too large: "9223372036854775808", one
    // above the 64-bit maximum, comes back as an error and gives nothing, not a wrapped value.
    // Leading zeros pass, so "007" is 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// An empty span gives Action Play with the default options. An option given twice keeps its last
// value: "--frames 5 --frames 9" plays 9 frames.
CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine result;
    // Options.Frames can't tell "--frames 300" from the default of 300, so this flag remembers
    // that the option was given; the check against --script after the loop needs it.
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        // Only names starting with "--" are split, so "-h=1" stays whole and is refused as
        // unknown. The split is at the first '=': "--script=a=b" gives the name "--script" and the
        // value "a=b".
        if (name.starts_with("--")) {
            if (const auto equals = name.find('='); equals != std::string_view::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        }
        // These names must match the chain of branches further down: a name listed here without a
        // branch of its own would fall through to the --clock tests at the end.
        const bool takesValue = name == "--frames" || name == "--data-dir" || name == "--content-dir" ||
                                name == "--clock" || name == "--script" || name == "--download-frames";
        if (!takesValue) {
            // Stands before the flag tests so that "--strict=1" is refused instead of passing as
            // "--strict".
            if (value) return Refused("option '" + std::string(name) + "' takes no value");
            if (name == "--help" || name == "-h") {
                result.Action = EAction::Help;
                // Returning here skips the remaining arguments: "--help --foo" shows the help,
                // while "--foo --help" has already been refused.
                return result;
            }
            if (name == "--version") {
                result.Action = EAction::Version;
                return result;
            }
            if (name == "--bindings") {
                result.Action = EAction::Bindings;
                return result;
            }
            if (name == "--strict") {
                result.Options.Strict = true;
                continue;
            }
            if (name == "--verbose") {
                result.Options.Verbose = true;
                continue;
            }
            if (name == "--cheats") {
                result.Options.Cheats = true;
                continue;
            }
            return Refused("unknown option '" + std::string(name) + "'");
        }
        if (!value) {
            // Keeps the step to the next argument inside the span when the option is the last one.
            if (i + 1 == arguments.size()) return Refused("option '" + std::string(name) + "' needs a value");
            // The next argument is the value whatever it looks like, and moving i keeps the loop
            // from reading it again as an option.
            value = arguments[++i];
        }
        if (name == "--frames") {
            const auto frames = ParseCount(*value);
            if (!frames) {
                return Refused("option '--frames' needs a whole number of frames from 0 to " +
                               std::to_string(std::numeric_limits<std::int64_t>::max()) + ", got '" +
                               std::string(*value) + "'");
            }
            result.Options.Frames = *frames;
            framesGiven = true;
        } else if (name == "--download-frames") {
            const auto frames = ParseCount(*value);
            // ParseCount works in 64 bits but the field has 32, so 2147483648 parses and is
            // refused here; the cast below then can't lose anything.
            if (!frames || *frames > std::numeric_limits<std::int32_t>::max()) {
                return Refused("option '--download-frames' needs a whole number of frames from 0 to " +
                               std::to_string(std::numeric_limits<std::int32_t>::max()) + ", got '" +
                               std::string(*value) + "'");
            }
            result.Options.DownloadFrames = static_cast<std::int32_t>(*frames);
        } else if (name == "--script") {
            if (value->empty()) return Refused("option '--script' needs a file");
            result.Options.Script = std::filesystem::path(*value);
        } else if (name == "--data-dir") {
            // An empty path would still count as a folder given, and the default would not be
            // used, so it is refused.
            if (value->empty()) return Refused("option '--data-dir' needs a folder");
            result.Options.DataDir = std::filesystem::path(*value);
        } else if (name == "--content-dir") {
            if (value->empty()) return Refused("option '--content-dir' needs a folder");
            result.Options.ContentDir = std::filesystem::path(*value);
        } else if (*value == "headless") {
            // Of the options that take a value only --clock is left by now. The match is exact, so
            // "Headless" is refused.
            result.Options.Clock = EGameClock::Headless;
        } else if (*value == "paced") {
            result.Options.Clock = EGameClock::Paced;
        } else {
            return Refused("option '--clock' is 'headless' or 'paced', got '" + std::string(*value) + "'");
        }
    }
    // A script decides how long the game plays.
    if (framesGiven && result.Options.Script) return Refused("options '--frames' and '--script' exclude each other");
    // Reached only when each argument was understood; Action still holds its default, Play.
    return result;
}

// The default of --frames is put in from GameOptions::DefaultFrames and can't drift from the code.
// The rest is typed by hand, so a change to an option in Parse needs its line changed here too.
std::string CommandLine::HelpText() {
    return "Usage: varnholt [options]\n"
           "\n"
           "Varnholt, a survival game, played headless: the game starts, loads its first scene, plays a\n"
           "number of frames, saves and quits. A second run continues from the save.\n"
           "\n"
           "Options:\n"
           "  --frames N        frames to play once the first scene has loaded (default " +
           std::to_string(GameOptions::DefaultFrames) +
           ")\n"
           "  --script FILE     play the script's player inputs and checks instead of the frames, one\n"
           "                    command a line ('#' starts a comment): walk-to NAME [RADIUS],\n"
           "                    joystick X Y SECONDS, tap-action NAME, tap ELEMENT, wait SECONDS,\n"
           "                    wait-until CHECK TIMEOUT, expect CHECK, save-and-quit; the checks:\n"
           "                    location ID, item ID COUNT [CONTAINER], trade ID COUNT,\n"
           "                    quest ID FLAG|absent, destination LOCATION, element NAME\n"
           "                    active|inactive, creature ID dead, experience N, level N\n"
           "  --data-dir DIR    folder of the save file and preferences (default: the user's data\n"
           "                    folder, $XDG_DATA_HOME/varnholt or ~/.local/share/varnholt)\n"
           "  --content-dir DIR the game's data tables and scenes (default: the content folder\n"
           "                    beside the varnholt executable)\n"
           "  --clock KIND      headless: fixed steps as fast as possible (default);\n"
           "                    paced: real time at the game's frame rate\n"
           "  --download-frames N  frames each content download takes, as over a slow connection\n"
           "                    (default: at once, in a frame)\n"
           "  --strict          stop at the first unhandled error of a frame, as a failure (without\n"
           "                    it such errors are logged and counted, and the game goes on)\n"
           "  --verbose         every log line on the error stream, not only warnings and errors\n"
           "                    (all of them always go to varnholt.log in the data folder)\n"
           "  --cheats          the developer's cheat panel, its favourites and the cheats popup in\n"
           "                    the play scenes (the test-helper panel's show button opens it)\n"
           "  --bindings        print the bindings report (per installer and in total, rows bound\n"
           "                    against rows declared) and exit\n"
           "  --help            show this text and exit\n"
           "  --version         print the version and exit\n"
           "\n"
           "Exit codes: 0 played and saved (or the whole script passed), 1 the game or a line of the\n"
           "script failed, 2 a bad command line.\n";
}

} // namespace Ecs::Bootstrap
