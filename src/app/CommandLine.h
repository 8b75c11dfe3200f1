#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ecs::Bootstrap {

enum class EGameClock : std::uint8_t {
    Headless, // a fixed step per frame, as fast as the machine goes
    Paced,    // frames paced to the target frame rate on the machine's clocks
};

struct GameOptions {
    static constexpr std::int64_t DefaultFrames = 300;

    // Frames played once the first scene has loaded, before quitting.
    std::int64_t Frames = DefaultFrames;
    // Nothing: the user's data folder.
    std::optional<std::filesystem::path> DataDir;
    // Nothing: the content folder beside the executable.
    std::optional<std::filesystem::path> ContentDir;
    EGameClock Clock = EGameClock::Headless;
    // The first unhandled error of a frame stops the game as a failure instead of being counted.
    bool Strict = false;
    // Every log line on the error stream, not only warnings and errors.
    bool Verbose = false;
    // The gameplay scenes bind the cheat panel, its favourites and the cheats popup.
    bool Cheats = false;
    // A script of player inputs and checks, played after the start instead of the fixed frames.
    std::optional<std::filesystem::path> Script;
    // Frames each content group download takes, as over a slow connection; 0: the asset system's own.
    std::int32_t DownloadFrames = 0;
};

// What the command line asks for. Options take their value as the next argument or after "=".
struct CommandLine {
    enum class EAction : std::uint8_t { Play, Help, Version, Bindings, Error };

    EAction Action = EAction::Play;
    GameOptions Options;
    // Why the command line was refused, for EAction::Error.
    std::string Error;

    static CommandLine Parse(std::span<const std::string_view> arguments);
    static std::string HelpText();
};

} // namespace Ecs::Bootstrap
