#pragma once

// Hand-wired: the builders' collaborators of other areas are stand-ins (items, tables, one state).

// A headless scene for the NPC builder chain: the contexts, the item layer in miniature, a small
// NPC table, a weapon table, a blueprint with one recorded state, and every builder of the chain
// wired as the gameplay scene binds them.
//
// The scene is wired once in the NPC builders' fixture library; this header names only what tests
// reach, so a test includes the scene and what it checks, not every builder and database it wires.

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/builders/INpcBuilder.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "core/ids/InstanceId.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/math/Vector3.h"
#include "startup/pools/IPrefabProvider.h"
#include "support/services/analytics/NullStatistics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CoreTests {
class ManualTime;
}
namespace Ecs::Fsm {
class FsmStateStrategy;
}
namespace Ecs::Npc {
class NpcBuilder;
class NpcDatabase;
} // namespace Ecs::Npc
namespace Support::Items {
struct EntityContainerWorld;
}
namespace Support::Pets {
class PetAnalyticsKit;
}

namespace NpcBuilderTests {

using namespace Ecs::Npc;
using Ecs::Storekeeper::EContainerType;
using Ecs::Umpire::ETeam;
using Zelk::Storekeeper::ItemId;

// What the recorded state saw on entry: the state's name and its TransitionChangedAt then.
struct EnterRecord {
    std::string state;
    bool hadTimestamp = false;
    float timestamp = 0;
    InstanceId agent;
};

class FixedLevels final : public INpcLevelProvider {
public:
    std::int32_t GetLevel(const NpcId& id) override;
    std::int32_t level = 1;
    std::vector<std::string> asked;
};

// Templates of the scene's lists; a name is held once the test "loads" it.
class Prefabs final : public Ecs::IPrefabProvider {
public:
    const Ecs::AssetReference& Get(std::string_view name) const override;
    bool Has(std::string_view name) const override;
    void Load(const std::string& name, const std::string& key);

private:
    std::map<std::string, Ecs::AssetReference> _held;
};

class Statistics final : public Support::Analytics::NullStatistics {
public:
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override;
    std::map<std::string, std::int32_t> counts;
};

// A builder that throws, to see what a failed creation leaves behind.
class ThrowingBuilder final : public INpcBuilder {
public:
    std::int32_t Order() const override { return 15000; }
    void Build(const NpcEntry& entry, const NpcParameters&, GameEntity&, UmpireEntity&) override;
    std::string failFor;
};

class NpcBuilderWorld {
public:
    NpcBuilderWorld();
    ~NpcBuilderWorld();
    NpcBuilderWorld(const NpcBuilderWorld&) = delete;
    NpcBuilderWorld& operator=(const NpcBuilderWorld&) = delete;

    // Every builder of the chain, in binding order (the manifest's, not the chain's).
    std::vector<INpcBuilder*> Chain();
    // The chain and then the extras, made on first use.
    NpcBuilder& Builder();

    std::pair<GameEntity*, UmpireEntity*> Create(const std::string& id, ETeam team = ETeam::Any,
                                                 Platform::Vector3 position = {1, 0, 2}, float angle = 90);

    StorekeeperEntity* Container(const GameEntity& agent, EContainerType type);
    // The item of the container's first cell: "" when it is empty, "<none>" without the container.
    std::string CellItem(const GameEntity& agent, EContainerType type);

    // The dog's record in that state, at the base's kennel.
    NpcEntity& DogRecord(ENpcState state);
    GameEntity& Player();

private:
    // The scene's parts, declared in the order the scene builds them.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    ::Contexts& contexts;
    GameContext& game;
    UmpireContext& umpire;
    Support::Items::EntityContainerWorld& items;
    CoreTests::ManualTime& time;
    const ::Storekeeper::Weapons::IWeaponDatabase& weapons;
    Statistics& statistics;
    // The player stands at "Location.Forest".
    Support::Pets::PetAnalyticsKit& petAnalytics;
    NpcDatabase& database;
    FixedLevels& levels;
    Prefabs& prefabs;
    std::vector<EnterRecord>& entered;
    Ecs::Fsm::FsmStateStrategy& strategy;
    INpcBuilder& additional;
    INpcBuilder& loot;

    std::vector<INpcBuilder*> extras;
};

} // namespace NpcBuilderTests
