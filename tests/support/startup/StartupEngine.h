#pragma once

#include "platform/engine/FrameClock.h"
#include "startup/project/GameEngine.h"
#include "support/engine/FakeAssetSystem.h"
#include "support/engine/TempFolder.h"

#include <memory>
#include <string>

namespace Support::Startup {

// Goes first, so the data folder exists before the engine and outlives it.
struct StartupDataFolder {
    Support::Engine::TempFolder folder;
};

// The engine as the main job wires it, over a fresh data folder, on the headless clock and with a
// scriptable asset system.
struct StartupEngine : StartupDataFolder, Ecs::Bootstrap::GameEngine<Support::Engine::FakeAssetSystem> {
    explicit StartupEngine(std::string version = "1.6.7", bool debugBuild = false)
        : GameEngine(Platform::Engine::ApplicationSettings{std::move(version), debugBuild, folder.Path(), 30},
                     std::make_unique<Platform::Engine::HeadlessFrameClock>(0.1)) {}
};

} // namespace Support::Startup
