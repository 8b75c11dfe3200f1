#pragma once

// The started projects of the tests play in the City: the game's new player starts at the base, so
// right after the project's own initialization (bound last, it runs last) a player who is new, at
// the base on both counts, is moved to the City before the first location is chosen. A player the
// save brought back keeps the location it was saved in.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "platform/di/Kernel.h"
#include "startup/scenes/SceneNames.h"

#include <memory>
#include <string>

namespace Support::Startup {

// What NewPlayerInTheCity keeps.
struct NewPlayerInTheCityNeeds {
    SharedContext& _shared;
};

class NewPlayerInTheCity final : public Platform::Di::IInitializable,
                                 private Platform::Di::Keeps<NewPlayerInTheCityNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override {
        SharedEntity* player = _shared.playerEntity();
        if (player == nullptr || !player->hasLocation() || !player->hasCurrentLocation()) return;
        const Plan::LocationId start(std::string(Saves::PlayerLoaderProcessor::NewPlayerLocation));
        if (!(player->location().Name == start) || !(player->currentLocation().Name == start)) return;
        Saves::PlayerLoaderProcessor::SetLocation(*player,
                                                  Plan::LocationId(std::string(Ecs::Databases::LocationName::City)));
    }
};

class NewPlayerInTheCityInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override { container.Bind<NewPlayerInTheCity>(); }
};

} // namespace Support::Startup
