/*
 * Holds the state that the spawn tests share and wires the spawn code to it. One Contexts object
 * feeds the references, record providers and builder, so whatever a helper creates is visible to
 * the code being tested. Tests add structures, records and players through the helpers and
 * describe what should spawn with Order. Levels are constant and templates exist only once loaded,
 * which keeps both under the test's control. Members are initialised from ones declared above
 * them, so their order matters.
 */
#pragma once

// Hand-wired: each test builds the spawn builders it checks, over stand-in levels and templates.

// A headless location for the spawn side: the contexts, a small NPC table, templates that load on
// request, the player's records, and helpers that make spawn points and orders.

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Exception.h"
#include "platform/math/Plane.h"
#include "startup/pools/IPrefabProvider.h"
#include "support/core/SeededRandom.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SpawnTests {

using Ecs::Games::CreatureSpawn;
using Ecs::Npc::NpcId;
using Ecs::Structures::EStructureType;
using Ecs::Umpire::ETeam;

// Every creature gets level 1, the one level for which the table below holds parameters.
class FixedLevels final : public Ecs::Npc::INpcLevelProvider {
public:
    std::int32_t GetLevel(const NpcId&) override { return 1; }
};

// Templates of the scene's lists; a name is held once the test loads it.
class Prefabs final : public Ecs::IPrefabProvider {
public:
    // Throws for a name that was not loaded, so callers that can do without a template ask Has
    // first. The reference stays valid through later loads, because a std::map does not move its
    // elements.
    const Ecs::AssetReference& Get(std::string_view name) const override {
        const auto found = _held.find(std::string(name));
        if (found == _held.end()) throw Platform::Exception("No template \"" + std::string(name) + "\"");
        return found->second;
    }
    bool Has(std::string_view name) const override { return _held.contains(std::string(name)); }
    // Loading a name again replaces its reference. "Creature.Wolf" is held with the key
    // "key.Creature.Wolf".
    void Load(const std::string& name) { _held[name] = Ecs::AssetReference{"key." + name}; }

private:
    std::map<std::string, Ecs::AssetReference> _held;
};

// Maximum and Available start equal, so Order("Wolf", 3) describes three creatures with none used
// yet. The order is neither unique nor a follower unless the test sets those flags.
inline CreatureSpawn Order(const std::string& id, std::int32_t available, const std::string& group = "Camp",
                           ETeam team = ETeam::Any) {
    CreatureSpawn spawn;
    spawn.Group = group;
    spawn.Id = NpcId(id);
    spawn.Team = team;
    spawn.Maximum = available;
    spawn.Available = available;
    return spawn;
}

// Some members are references into the world's own contexts, so a copy would still point at the
// first world. Create one per test and pass it by reference.
struct SpawnWorld {
    // Loads a template for every creature in the table except Ghost. Asking for "Creature.Ghost"
    // therefore throws, which gives tests a known creature that cannot be built.
    SpawnWorld() {
        for (const char* id : {"Mutant", "Wolf", "Bandit", "Dog", "Trader"})
            prefabs.Load(std::string("Creature.") + id);
    }

    // Static because it runs while the database member is being initialised and needs nothing from
    // the world.
    static Ecs::Npc::NpcDatabase::Tables Tables() {
        Ecs::Npc::NpcDatabase::Tables tables;
        // Ghost's template is never loaded.
        const std::pair<const char*, ETeam> rows[] = {{"Mutant", ETeam::Mutants},   {"Wolf", ETeam::Animals},
                                                      {"Bandit", ETeam::Survivors}, {"Dog", ETeam::Pet},
                                                      {"Trader", ETeam::Survivors}, {"Ghost", ETeam::Mutants}};
        for (const auto& [id, team] : rows) {
            // Each row gets its own parameters object, so the rows share no state through the
            // pointer.
            auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
            parameters->Level = 1;
            parameters->Health = 50;
            Ecs::Npc::NpcEntry entry;
            entry.Id = NpcId(id);
            entry.Team = team;
            entry.Prefab = std::string("Creature.") + id;
            entry.Settings = {parameters};
            tables.List.push_back(entry);
        }
        // Each row names Player alone; no relation between the listed teams themselves is entered.
        for (ETeam team : {ETeam::Mutants, ETeam::Animals, ETeam::Survivors, ETeam::Pet, ETeam::Military})
            tables.Friendship.push_back({team, {ETeam::Player}});
        return tables;
    }

    // The rotation is a fixed, nonzero 30, so a test can tell that an angle was taken from the
    // structure. The default position is the origin.
    StructureEntity& Structure(const std::string& name, EStructureType type, Platform::Vector3 position = {}) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        entity.AddStructure(type);
        entity.AddPosition(position);
        entity.AddRotation(30.0f);
        return entity;
    }
    // Starts free and open: no group, owner, reservation or spawn list. Tests add what they need
    // to the returned entity, before the provider's Prepare.
    StructureEntity& Point(const std::string& name, Platform::Vector3 position = {}) {
        return Structure(name, EStructureType::NpcPosition, position);
    }

    // Writes to the NPC context that the records member is built on, so providers find the new
    // record.
    NpcEntity& Record(const std::string& id) {
        return Ecs::Npc::NpcContextExtensions::Create(contexts.npc(), NpcId(id));
    }

    // This is the player's saved side, in the shared context. PlayerBody makes the separate entity
    // in the game context, and neither creates the other.
    SharedEntity& PlayerRecord(std::int32_t level, const std::string& location = "Location.City") {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddSaveCharacter(level, 100, 0, 0, 0, 0, 0, {});
        player.AddCurrentLocation(Plan::LocationId(location));
        return player;
    }

    // The id is fixed, so call this once per world; a second body would carry the same id.
    GameEntity& PlayerBody() {
        GameEntity& player = *game.CreateEntity();
        player.AddId(InstanceId(9000));
        player.isPlayer(true);
        return player;
    }

    // A box-shaped view: x and y within 10, z from 0 to 100.
    void CameraLooksAlongZ() {
        // Each plane is a normal and a distance, and a point is inside when their dot product plus
        // the distance is not negative. For z 50 the last two planes give 50 and 50, so it is
        // inside; for z -50 the first of them gives -50, so it is not.
        game.SetCameraFrustum(std::make_shared<std::vector<Platform::Plane>>(
            std::vector<Platform::Plane>{{{1.0f, 0.0f, 0.0f}, 10.0f},
                                         {{-1.0f, 0.0f, 0.0f}, 10.0f},
                                         {{0.0f, 1.0f, 0.0f}, 10.0f},
                                         {{0.0f, -1.0f, 0.0f}, 10.0f},
                                         {{0.0f, 0.0f, 1.0f}, 0.0f},
                                         {{0.0f, 0.0f, -1.0f}, 100.0f}}));
    }

    // Entities marked destroyed can still be in the context, so they are filtered out and only
    // living creatures are returned.
    std::vector<GameEntity*> Creatures() {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : game.GetEntities())
            if (entity->hasNpc() && !entity->isDestroyed()) found.push_back(entity);
        return found;
    }

    ::Contexts contexts;
    // Bound to the contexts member, which must stay declared above it.
    GameContext& game = contexts.game();
    StructureContext& structures = contexts.structure();
    Ecs::Npc::NpcContextProvider records{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    // The fixed seed makes every run draw the same sequence.
    Support::Core::SeededRandom random{7};
    Ecs::Npc::NpcDatabase database{Tables()};
    FixedLevels levels;
    Prefabs prefabs;
    // Comes last because it is built from the game context, database, levels and prefabs above.
    Ecs::Npc::NpcBuilder builder{{game, contexts.umpire(), database, levels, prefabs, {}}};
};

} // namespace SpawnTests
