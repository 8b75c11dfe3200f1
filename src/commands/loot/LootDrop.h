#pragma once

// Loot that falls to the ground: a dead creature's loot list and an item thrown out of the
// inventory are laid out around the body (or the player) and each entry becomes a pile.

#include "commands/loot/LootSpawnConfig.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "items/entities/inventory/IInventoryOverflow.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/DropItemToEarthHandler.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "world/stations/keys/Ingredient.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform {
class IRandom;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Loot {

class LootFactory;

class ILootDropProcessor {
public:
    virtual ~ILootDropProcessor() = default;
    // player may be null: the loot is then flung along the world's left axis.
    virtual void CreateCharacterLoot(const Platform::Vector3& spawnPosition,
                                     const std::vector<::Blueprints::Ingredient>& lootList, GameEntity* player) = 0;
};

// What LootCreateAtEarthProcessor keeps.
struct LootCreateAtEarthProcessorNeeds {
    LootFactory& _factory;
    const LootSpawnConfig& _config;
    Platform::IRandom& _random;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// Lays each entry at Radius from the spawn position, within Angle of the direction away from the
// player, snapped to the navigation mesh and pushed apart to 1 from one another.
class LootCreateAtEarthProcessor final : public ILootDropProcessor,
                                         private Platform::Di::Keeps<LootCreateAtEarthProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILootDropProcessor>;

    // Spots closer than this push apart to exactly this far.
    static constexpr float MinDistance = 1.0f;
    static constexpr int MaxPushRuns = 10;
    static constexpr float SettledTolerance = 1e-5f;
    // A player closer to the spot than this (squared) gives no direction.
    static constexpr float MinDirectionSqr = 0.01f;
    static constexpr float FirstDelay = 0.12f;
    static constexpr float DelayStep = 0.1f;

    explicit LootCreateAtEarthProcessor(const LootCreateAtEarthProcessorNeeds& needs);

    void CreateCharacterLoot(const Platform::Vector3& spawnPosition,
                             const std::vector<::Blueprints::Ingredient>& lootList, GameEntity* player) override;

    // The horizontal direction from the player to the spot; the world's left axis without one.
    static Platform::Vector3 BaseDirection(const Platform::Vector3& spawnPosition, const GameEntity* player);
    // The animation delay of the index-th pile of one drop.
    static float SpawnDelay(std::size_t index) { return static_cast<float>(index) * DelayStep + FirstDelay; }
    // One run over every pair; true when any spot moved.
    template <typename TSnap>
    static bool PushApart(std::vector<Platform::Vector3>& spots, TSnap&& snap);

private:
    Platform::Vector3 Snap(const Platform::Vector3& point) const;
    Platform::Tasks::Task<> CreateLoot(std::size_t index, ::Blueprints::Ingredient loot, Platform::Vector3 from,
                                       Platform::Vector3 to);

    // Reused by every drop.
    std::vector<Platform::Vector3> _spots;
};

template <typename TSnap>
bool LootCreateAtEarthProcessor::PushApart(std::vector<Platform::Vector3>& spots, TSnap&& snap) {
    bool moved = false;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            const Platform::Vector3 v = spots[i] - spots[j];
            const float sqr = v.SqrMagnitude();
            // The very same point has no direction to push along.
            if (sqr > MinDistance * MinDistance || sqr == 0.0f) continue;
            const float length = std::sqrt(sqr);
            const Platform::Vector3 u = v / length;
            const float s = (length - MinDistance) * 0.5f;
            // A pair already 1 apart, to float precision, has nothing to move.
            if (std::fabs(s) < SettledTolerance) continue;
            spots[i] = snap(spots[i] - u * s);
            spots[j] = snap(spots[j] + u * s);
            moved = true;
        }
    }
    return moved;
}

// The world map has no ground to drop onto.
class LootDropMok final : public ILootDropProcessor {
public:
    using Injection = Platform::Di::Interfaces<ILootDropProcessor>;

    void CreateCharacterLoot(const Platform::Vector3&, const std::vector<::Blueprints::Ingredient>&,
                             GameEntity*) override {}
};

// What LootCreateSystem keeps.
struct LootCreateSystemNeeds {
    GameContext& _game;
    ILootDropProcessor& _drop;
};

// A creature that dies with a loot list drops it around its body.
class LootCreateSystem final : public Ecs::AReactiveSystem<GameEntity>,
                               private Platform::Di::Keeps<LootCreateSystemNeeds> {
public:
    explicit LootCreateSystem(const LootCreateSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What DropItemToEarthHandler keeps.
struct DropItemToEarthHandlerNeeds {
    ILootDropProcessor& _drop;
    GameContext& _game;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::ICellsManipulator& _manipulator;
};

// Throws a cell's stack out of the inventory onto the ground near the player; the cell is cleared
// either way. Goods given to the player that found no room land there too.
class DropItemToEarthHandler final : public Zelk::Storekeeper::IDropItemToEarthHandler,
                                     public Storekeeper::IInventoryOverflow,
                                     private Platform::Di::Keeps<DropItemToEarthHandlerNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Zelk::Storekeeper::IDropItemToEarthHandler, Storekeeper::IInventoryOverflow>;

    using Keeps::Keeps;

    void Drop(Zelk::Storekeeper::CellId cellId, bool drop) override;
    void Drop(const Storekeeper::AddResult& left) override;

private:
    void DropAtPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);

    std::vector<::Blueprints::Ingredient> _loot;
};

} // namespace Ecs::Loot
