#pragma once

// Scene loading as the project container holds it, over content/: the scene list and the splash
// screen's cover, which the project template's scenes installer reads.
//
// Made in the start-up fixture library, over its installers.

#include "composition/LocationComposition.h"
#include "composition/SceneRegistration.h"
#include "creatures/views/GameTemplates.h"
#include "platform/di/Installer.h"
#include "startup/scenes/ScenesDatabase.h"
#include "support/startup/StartupEngine.h"

#include <memory>

namespace Plan {
class LocationsDatabase;
}

namespace Support::Startup {

std::shared_ptr<Plan::LocationsDatabase> LocationsFromContent();

Ecs::Installers::ScenesDatabaseAsset SceneListFromContent();

// Registers the shipped manager and location scenes with the engine's asset system; `make` makes
// the installers the locations name, and `populate`, when given, fills the location scenes. The
// manager scenes' interface asset and the scenes' settings assets come from content, as the game
// ships them, with the build's compiled scripts. Given the player's animation, the player's view
// gets its animated model, as the game's does.
void RegisterScenesFromContent(StartupEngine& engine,
                               const Ecs::Scenes::LocationInstallerMaker& make = Ecs::Scenes::MakeLocationInstaller,
                               const Ecs::Scenes::LocationPopulator& populate = {},
                               const Ecs::Views::PlayerAnimation* playerAnimation = nullptr);

// The scene list of the project template, from content.
class SceneListFromContentInstaller final : public Platform::Di::IInstaller {
public:
    explicit SceneListFromContentInstaller(StartupEngine& engine);

    // The fixtures' start scenes hold no cover, so it is put in place here, as the start scene would
    // have, before the scenes installer after this one takes it from the loaded scene objects.
    void InstallBindings(Platform::Di::Container& container) override;

private:
    StartupEngine& _engine;
    std::shared_ptr<Ecs::Installers::ScenesDatabaseAsset> _list;
};

} // namespace Support::Startup
