#pragma once

// Hand-wired: the creature, NPC and world verbs alone, over real contexts.

// The creature, NPC and world verbs over one set of real contexts: creatures with characters, the
// NPCs' records, structures, the map's locations and the player's shared entity.

#include "ai/npc/entities/NpcContextProvider.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "support/services/analytics/NullStatistics.h"

#include <map>
#include <string>
#include <vector>

namespace WorldVerbTests {

using Orvantis::Languages::Talmis::Value;
using Strings = std::vector<std::string>;
using Values = std::vector<Value>;

class CountedStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

struct World {
    // A creature with a character of the same id; the first one made is the player.
    GameEntity& Creature(const std::string& name, int id, const std::string& npc = {}) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(id));
        creature.AddName(name);
        if (!npc.empty()) creature.AddNpc(Ecs::Npc::NpcId(npc));
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 80; // a fresh character is at full health
        UmpireEntity& character = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        character.AddId(InstanceId(id));
        character.AddName(name);
        return creature;
    }
    UmpireEntity& CharacterOf(const GameEntity& creature) { return *GetEntityWithId(umpire, creature.id().Value); }

    NpcEntity& Record(const std::string& name, const std::string& npc, const std::string& location) {
        NpcEntity& record = *npcs.CreateEntity();
        record.AddName(name);
        record.AddNpcId(Ecs::Npc::NpcId(npc));
        record.AddWhereabouts(Plan::LocationId(location), "Bench");
        record.AddNpcState(Ecs::Npc::ENpcState::None);
        return record;
    }

    std::string Whereabouts(const std::string& name) {
        const NpcEntity& record = *GetEntityWithName(npcs, name);
        return record.whereabouts().Name.Value() + "/" + record.whereabouts().Point;
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    NpcContext& npcs = contexts.npc();
    StructureContext& structures = contexts.structure();
    DeferredMessageContext& deferred = contexts.deferredMessage();
    SharedContext& shared = contexts.shared();
    MapContext& map = contexts.map();
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    CountedStatistics statistics;
};

} // namespace WorldVerbTests
