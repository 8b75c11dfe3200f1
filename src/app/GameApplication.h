#pragma once

#include "app/CommandLine.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace Ecs::Bootstrap {

// The main job: plays the start of the game headless on the shipped content. The project container
// is built from its template, the first scene's container follows, the game plays on for the asked
// frames, then a forced save goes through the save pipeline and the game quits. Each step a player
// would see is one line on the output, with its frame number; the last one counts the unhandled
// errors of the frames. The game's log goes to LogFileName in the data folder, and from warnings up
// (everything when verbose) to the error stream.
class GameApplication {
public:
    static constexpr std::string_view AppName = "varnholt";
    static constexpr int ExitPlayed = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitUsage = 2;
    // Start-up that has not reached the first scene by then is stuck, not slow.
    static constexpr std::int64_t MaxStartFrames = 600;
    static constexpr int TargetFrameRate = 30;
    static constexpr std::string_view LogFileName = "varnholt.log";
    // Where something that is not a plain file, found at the log's name, is moved.
    static constexpr std::string_view UnsafeLogFileName = "varnholt.log.unsafe";
    // Held locked for the whole run: one game per data folder.
    static constexpr std::string_view LockFileName = "varnholt.lock";
    // A script is typed by hand: anything near this size is the wrong file.
    static constexpr std::uintmax_t MaxScriptBytes = 1024 * 1024;

    struct Settings {
        std::string Version;
        // The content folder when the command line names none.
        std::filesystem::path ContentFolder;
        bool DebugBuild = false;
        // Where the build put the resources the game loads by path (the text tables).
        std::filesystem::path ResourcesFolder;
        // Set (from a signal handler) when the game is asked to end: it saves and quits as on a
        // phone's pause. Null when nothing can ask.
        const volatile std::sig_atomic_t* StopRequested = nullptr;
    };

    GameApplication(Settings settings, std::ostream& out, std::ostream& err);

    // Exit code: ExitPlayed once the save is written, ExitFailed when anything on the way failed.
    int Play(const GameOptions& options);

    // The whole command line: help, version, a refusal (ExitUsage) or a game.
    static int Main(std::span<const std::string_view> arguments, Settings settings, std::ostream& out,
                    std::ostream& err);

    // One start of the game (GameSession.h); public so that a benchmark can drive its frames.
    class Session;

private:
    Settings _settings;
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace Ecs::Bootstrap
