#pragma once

#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/spawn/NpcSpawnInterfaces.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <cstddef>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc {

// What LocationCreatureFlatListSystem keeps.
struct LocationCreatureFlatListSystemNeeds {
    Platform::IRandom& _random;
};

// Splits every order for several creatures into single orders and then mixes the list, so that
// kinds and groups take turns at the free points.
class LocationCreatureFlatListSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                             private Platform::Di::Keeps<LocationCreatureFlatListSystemNeeds> {
public:
    LocationCreatureFlatListSystem(const LocationCreatureFlatListSystemNeeds& needs, GameContext& game);

    // The walk and the shuffle on one list; true when something was split.
    static bool Flatten(std::vector<::Ecs::Games::CreatureSpawn>& list, Platform::IRandom& random);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What LocationCreatureFactorySystem keeps.
struct LocationCreatureFactorySystemNeeds {
    NpcBuilder& _builder;
    GameContext& _game;
    INpcSpawnPointFacade& _spawnPoints;
    std::vector<ILocationCreatureBuilder*> _creatureBuilders;
};

// Once the location's plan is built, places frame after frame every order that still has creatures
// to place: a point from the facade, the creature from the builder chain, then the location
// builders that apply what the point and the order say about it.
class LocationCreatureFactorySystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, ::Ecs::Structures::IOnPlanInitializedListener>,
      private Platform::Di::Keeps<LocationCreatureFactorySystemNeeds> {
public:
    // The location builders run in binding order.
    explicit LocationCreatureFactorySystem(const LocationCreatureFactorySystemNeeds& needs) : Keeps(needs) {}

    void OnPlanInitialized() override { _canSpawn = true; }
    // An order whose creature can't be made (an id the table lacks, a failing builder) is logged
    // and closed with Available 0, and the pass goes on with the next one.
    void Execute() override;

    bool CanSpawn() const { return _canSpawn; }

private:
    // Up to the order's Available creatures; true when at least one was made.
    bool PlaceOrder(std::size_t index);

    bool _canSpawn = false;
};

} // namespace Ecs::Npc
