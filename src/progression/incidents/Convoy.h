#pragma once

// The convoy's shared pieces: what a convoy scene asks of the running escort, its cages and its gate
// (ConvoyProvider), the caging and spawning helpers, and the convoy's analytics events.

#include "ai/npc/keys/NpcId.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentResultType.h"
#include "progression/quests/keys/QuestId.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ecs::Npc {
class NpcDatabase;
}
namespace Ecs::Quests {
class QuestContextProvider;
class QuestsDatabase;
struct Quest;
} // namespace Ecs::Quests
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Incidents {

class ConvoyIncidentEntry;
class ConvoyResetProcessor;
class IIncidentSuccessHud;
struct SpawnData;

// What ConvoyProvider keeps. The incident panel of the play screen is a list: scenes that show no
// HUD bind none.
struct ConvoyProviderNeeds {
    GameContext& _game;
    StructureContext& _structures;
    ::Shared::IncidentContextProvider& _incidents;
    Quests::QuestContextProvider& _quests;
    const Quests::QuestsDatabase& _questsDatabase;
    std::vector<IIncidentSuccessHud*> _huds;
};

// The running escort as a convoy scene sees it, its cages and its main gate.
class ConvoyProvider : private Platform::Di::Keeps<ConvoyProviderNeeds> {
public:
    static constexpr const char* LogTag = "[ConvoyProvider]";
    static constexpr std::string_view GateName = Trade::StructureKeys::MainGate;

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    virtual ~ConvoyProvider() = default;

    // The Incident context's current incident, or null.
    IncidentEntity* GetCurrentIncident() const;
    // (true, the current incident) while it is an escort neither cooling down nor without a state.
    std::pair<bool, IncidentEntity*> GetConvoyIncident() const;
    bool IsConvoyIncident() const { return GetConvoyIncident().first; }
    // An escort in progress with a task running (it has ConvoyAliveEnemies).
    static bool IsInProgress(const IncidentEntity& incident);
    // The quest row of the chosen task; null without a chosen index, with an index outside the
    // incident's Quests (the index comes from the save) or when the table lacks the row.
    const Quests::Quest* GetSelectedQuest(const IncidentEntity& incident) const;
    // Creatures of that kind that are neither dead nor caged.
    std::int32_t GetAliveEnemyCount(const Npc::NpcId& kind) const;
    // The first `count` cages (in index order) are shown; every cage takes the kind.
    void SetCagesActive(std::int32_t count, const Npc::NpcId& kind);
    // Every cage hidden, open, empty and without a kind.
    void ClearCages();
    // The main gate's signal: 1 open, 0 shut. A location without the gate is left alone.
    void SetGates(bool open);
    // The current incident's quest is ready to complete.
    bool IsIncidentReadyToComplete() const;
    void DisplayIncidentSuccessHud();

    // The location's cages in the order of the structure-type index.
    std::vector<StructureEntity*> Cages() const;
};

// The chosen task's quest row. A chosen index outside the incident's quests (a damaged or old save)
// is reported once and the convoy's progress is reset, so the next look-up finds no task.
const Quests::Quest* SelectedQuestOrReset(ConvoyProvider& provider, ConvoyResetProcessor& reset,
                                          IncidentEntity& incident, const char* tag);

struct ConvoyHelper {
    // The creature stays in the cage: immobilized, with the cage as its capturer.
    static void SetCaptured(GameEntity& creature, StructureEntity& cage);
    // `count` spawns of one creature each of the kind, added to the location's creatures.
    static void SpawnNpcs(std::int32_t count, const Npc::NpcId& kind, const std::string& group, GameContext& game,
                          const Npc::NpcDatabase& npcDatabase);

    // The task's spawn row; null when the convoy has none for it.
    static const SpawnData* FindSpawnData(const ConvoyIncidentEntry& convoy, const Quests::QuestId& task);
    // The kind a task wants: the first condition's additional value; empty without conditions.
    static Npc::NpcId WantedKind(const Quests::Quest& quest);
    // Every creature of the kind present gets the quest-target flag.
    static void MarkQuestTargets(GameContext& game, const Npc::NpcId& kind);
};

} // namespace Ecs::Incidents

namespace Ecs::Analytics {

// The convoy's analytics events ("Incidents" / "Convoy").
class ConvoyAnalytics {
public:
    static constexpr const char* EventName = "Incidents";
    static constexpr const char* SubEventName = "Convoy";
    static constexpr const char* CounterKey = "Convoy.EventCounter";

    ConvoyAnalytics(Zelk::Statistics::IStatistics& statistics, Zelk::Analytics::IAnalytics& analytics)
        : _statistics(statistics), _analytics(analytics) {}
    virtual ~ConvoyAnalytics() = default;

    virtual void OnEventStarted();
    virtual void OnConvoyLocationEnter(bool hasPlayerCome);
    virtual void OnQuestAccept(const std::string& id);
    virtual void OnQuestDone(const std::string& id);
    // Only a lost task is reported: None and Time send nothing.
    virtual void LoseResult(::Ecs::Incidents::EIncidentResultType type);
    virtual void EventEnd();

private:
    void Send(const std::string& parameter, const std::string& value);

    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

} // namespace Ecs::Analytics

namespace Ecs::Incidents {} // namespace Ecs::Incidents
