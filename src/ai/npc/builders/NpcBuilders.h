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

// The four containers of a creature: pockets without cells, and one cell each for the fists and
// the two weapon kinds.
class AddContainersNpcBuilder final : public INpcBuilder {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    explicit AddContainersNpcBuilder(Zelk::Storekeeper::IEntityContainersFactory& containers)
        : _containers(containers) {}

    std::int32_t Order() const override { return 800; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;

private:
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
};

// The named characters' look, their idle operate flag and, for unique ones, the name that ties the
// body to the character's record and its default action.
class AdditionalDataNpcBuilder final : public INpcBuilder {
public:
    static constexpr const char* GenericSkinPrefab = "Player";

    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    explicit AdditionalDataNpcBuilder(const NpcDatabase& database) : _database(database) {}

    std::int32_t Order() const override { return 900; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;

private:
    const NpcDatabase& _database;
};

// The loot drawn for the creature's level, for kinds the loot table knows.
class LootNpcBuilder final : public INpcBuilder {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    LootNpcBuilder(const NpcDatabase& database, Platform::IRandom& random) : _database(database), _random(random) {}

    std::int32_t Order() const override { return 900; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;

private:
    const NpcDatabase& _database;
    Platform::IRandom& _random;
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
