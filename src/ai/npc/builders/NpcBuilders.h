#pragma once

// The steps of the NPC chain that every kind of creature goes through: containers, the named
// characters' data, loot, the sheet's flags, target points and the health-bar rule.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/INpcBuilder.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {

// What AddContainersNpcBuilder keeps.
struct AddContainersNpcBuilderNeeds {
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
};

// The four containers of a creature: pockets without cells, and one cell each for the fists and
// the two weapon kinds.
class AddContainersNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<AddContainersNpcBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 800; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

// What AdditionalDataNpcBuilder keeps.
struct AdditionalDataNpcBuilderNeeds {
    const NpcDatabase& _database;
};

// The named characters' look, their idle operate flag and, for unique ones, the name that ties the
// body to the character's record and its default action.
class AdditionalDataNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<AdditionalDataNpcBuilderNeeds> {
public:
    static constexpr const char* GenericSkinPrefab = "Player";

    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 900; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

// What LootNpcBuilder keeps.
struct LootNpcBuilderNeeds {
    const NpcDatabase& _database;
    Platform::IRandom& _random;
};

// The loot drawn for the creature's level, for kinds the loot table knows.
class LootNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<LootNpcBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 900; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

// The sheet's alias (how a record finds its sheet when saving) and its two rule flags.
class FillCharacterNpcBuilder final : public INpcBuilder {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    std::int32_t Order() const override { return 1000; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

class TargetPointsBuilder final : public INpcBuilder {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    std::int32_t Order() const override { return 10000; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

class HealthBarBuilder final : public INpcBuilder {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    std::int32_t Order() const override { return 11000; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

} // namespace Ecs::Npc
