#pragma once

#include "platform/engine/FrameClock.h"
#include "startup/project/GameEngine.h"
#include "support/engine/FakeAssetSystem.h"
#include "support/engine/TempFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Support::Startup {

// Goes first, so the data folder exists before the engine and outlives it: a fresh one, removed
// afterwards, or one the test keeps across runs (a restart), which is left as the run leaves it.
struct StartupDataFolder {
    StartupDataFolder() { folder.emplace(); }
    explicit StartupDataFolder(std::filesystem::path kept) : _kept(std::move(kept)) {
        if (_kept.empty()) folder.emplace();
    }

    const std::filesystem::path& DataFolder() const { return folder ? folder->Path() : _kept; }

    // Only the fresh folder.
    std::optional<Support::Engine::TempFolder> folder;

private:
    std::filesystem::path _kept;
};

// The engine as the main job wires it, over a data folder, on the headless clock and with a
// scriptable asset system.
struct StartupEngine : StartupDataFolder, Ecs::Bootstrap::GameEngine<Support::Engine::FakeAssetSystem> {
    static constexpr const char* DefaultVersion = "1.6.7";

    explicit StartupEngine(std::string version = DefaultVersion, bool debugBuild = false)
        : GameEngine(Platform::Engine::ApplicationSettings{std::move(version), debugBuild, DataFolder(), 30},
                     std::make_unique<Platform::Engine::HeadlessFrameClock>(0.1)) {}
    // Over a folder the test keeps, as a restarted game finds what the last run saved; an empty
    // path gives a fresh one.
    explicit StartupEngine(std::filesystem::path keptFolder)
        : StartupDataFolder(std::move(keptFolder)),
          GameEngine(Platform::Engine::ApplicationSettings{DefaultVersion, false, DataFolder(), 30},
                     std::make_unique<Platform::Engine::HeadlessFrameClock>(0.1)) {}
};

} // namespace Support::Startup
