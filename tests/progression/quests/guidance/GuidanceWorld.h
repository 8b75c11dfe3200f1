#pragma once

// Hand-wired: each test builds the guidance systems it checks over the project's contexts.

// The project's contexts as the quest guidance sees them, with the player, the world map's
// locations, incidents, named characters and quests made in a line each.

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestPriorityComparer.h"
#include "progression/quests/guidance/QuestArrowChangeDestinationHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace GuidanceTests {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Ecs::Quests::EQuestType;
using Ecs::Shared::EAddressType;

// A destination as the tests compare it: location, target, kind.
using Address = std::tuple<std::string, std::string, EAddressType>;

// Names each case of a table by its name field.
struct NameOfCaseT {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& caseInfo) const {
        return caseInfo.param.name;
    }
};
inline constexpr NameOfCaseT NameOfCase{};

struct GuidanceWorld {
    ::Contexts contexts;
    QuestContext& quests = contexts.quest();
    SharedContext& shared = contexts.shared();
    MapContext& map = contexts.map();
    IncidentContext& incidents = contexts.incident();
    NpcContext& npcs = contexts.npc();

    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
    Shared::SharedContextProvider sharedProvider{shared};
    Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    Shared::IncidentContextProvider incidentProvider{contexts};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Ecs::Quests::QuestPriorityComparer comparer;
    Ecs::Quests::QuestArrowChangeDestinationHandler handler{{comparer},  questProvider,    sharedProvider,
                                                            npcProvider, incidentProvider, mapProvider};

    // The player at a location; the location's Map entity is made unless withMapEntity is false.
    SharedEntity& Player(const std::string& location, bool withMapEntity = true);
    MapEntity& Location(const std::string& name);
    IncidentEntity& Incident(const std::string& location, EIncidentState state,
                             EIncidentType type = EIncidentType::Nest);
    NpcEntity& Npc(const std::string& name, const std::string& location);

    QuestEntity& Quest(const std::string& id, EQuestType type, const std::string& claimer = "");
    // A quest that is shown at the player's place: active, tracked and on screen.
    QuestEntity& Shown(const std::string& id, EQuestType type, const std::string& claimer = "");
    QuestEntity& Condition(const QuestEntity& quest, const std::string& key);
    QuestEntity& Condition(const QuestEntity& quest, const Address& address);
    QuestEntity* Find(const std::string& id);

    std::optional<Address> Destination();
    void SetDestination(const Address& address);
};

} // namespace GuidanceTests
