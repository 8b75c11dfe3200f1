#pragma once

// A project started as the game starts it, over content/: a first scene that only starts the
// project container, the shipped scenes and templates, and the container host. The new player's
// location is marked to load at once.
//
// The project is wired in the start-up fixture library; a test includes this and the parts of the
// game it checks.

#include "composition/LocationComposition.h"
#include "composition/SceneRegistration.h"
#include "startup/project/ContainerHost.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

class SceneEntity;

namespace Platform::Physics {
class PhysicsWorld;
}

namespace Support::Startup {

struct BootedProject : ::testing::Test {
    BootedProject();
    // `before` prepares the engine (its preferences, its data folder) before anything starts.
    // `make` makes the installers of the locations' kinds, template records and chapters.
    // `populate` fills the location scenes as they load (their plans, say).
    // `animatedPlayer`: the player's model plays the content's clips, as the game's does.
    // `dataFolder`: a folder the test keeps across runs, so this start finds what an earlier run
    // saved there; empty for a fresh one.
    // `physics`: the world the locations are built in, which the project's sight lines ask; an empty
    // one when not given.
    explicit BootedProject(const std::function<void(StartupEngine&)>& before,
                           const Ecs::Scenes::LocationInstallerMaker& make = Ecs::Scenes::MakeLocationInstaller,
                           const Ecs::Scenes::LocationPopulator& populate = {}, bool animatedPlayer = false,
                           const std::filesystem::path& dataFolder = {},
                           Platform::Physics::PhysicsWorld* physics = nullptr);

    Platform::Di::Container& Project() { return *containers.Project(); }
    // The scene of the location; throws when no scene describes it (a boot that failed).
    SceneEntity& SceneOf(const std::string& location);
    // Frames until the location is current and loaded (at most 200); the callback runs after each.
    bool RunUntilCurrent(SceneEntity& entity, const std::function<void()>& afterFrame = {});
    // The container of a loaded manager scene, nullptr when it is not loaded.
    Platform::Di::Container* ManagerContainer(const std::string& address = "Main");

    // Where the location's tutorial is complete (a game's later trips out of the base), the start-up
    // queue offers a backpack at once: a player closes it, and so does this, within a second of
    // frames, so a test starts at the play screen. Nothing when no offer shows, and at once where
    // the tutorial is still to play (a new game's City).
    void CloseStartupOffer(Platform::Di::Container& gameplay);
    static constexpr int StartupOfferFrames = 30;

    // As the game saves before it quits: a forced pass, then the quit's frame.
    void SaveAndQuit();

    StartupEngine engine;
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
};

} // namespace Support::Startup
