#pragma once

// The convoy location's systems: its quest giver, the mutants put back into their cages, the task
// resumed at a load, the three ways a task fails (impossible, time, location left), and the
// convoy's analytics hooks.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/structures/containers/ContainerContent.h"

#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Npc {
class NpcContextProvider;
class NpcDatabase;
} // namespace Ecs::Npc
namespace Ecs::Quests {
class QuestContextProvider;
struct Quest;
} // namespace Ecs::Quests
namespace Saves {
class ILocationResetProcessor;
}

namespace Ecs::Analytics {
class ConvoyAnalytics;
}
namespace Ecs::Incidents {

class ConvoyLocationPopupProcessor;
class ConvoyProvider;
class ConvoyResetProcessor;

// The escort's character becomes the convoy's quest giver at its post in the location.
class InitializeConvoyQuestGiverSystem final : public AReactiveSystem<GameEntity> {
public:
    static constexpr const char* Point = "Scientist";

    InitializeConvoyQuestGiverSystem(GameContext& game, ::Shared::IncidentContextProvider& incidents,
                                     Npc::NpcContextProvider& npcs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    IncidentContext& _incidents;
    NpcContext& _npcs;
};

// After a task is done or lost in the convoy location, its giver offers tasks again.
class ScientistResetQuestActionSystem final : public AReactiveSystem<QuestEntity> {
public:
    ScientistResetQuestActionSystem(Quests::QuestContextProvider& quests, GameContext& game,
                                    ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    GameContext& _game;
    SharedContext& _shared;
};

// The first run of a location during a convoy marks the convoy visited and says so.
class ConvoyLocationAnalyticsEnterProcessor final : public Structures::ILocationFirstRunProcessor {
public:
    using Injection = Platform::Di::Interfaces<Structures::ILocationFirstRunProcessor>;

    ConvoyLocationAnalyticsEnterProcessor(ConvoyProvider& provider, ::Ecs::Analytics::ConvoyAnalytics& analytics)
        : _provider(provider), _analytics(analytics) {}

    void Build() override;

private:
    ConvoyProvider& _provider;
    ::Ecs::Analytics::ConvoyAnalytics& _analytics;
};

// A wanted mutant that spawns (a reloaded location's caught ones too) goes into the first shut,
// empty cage.
class EnemySpawnedPutInCageSystem final : public AReactiveSystem<GameEntity> {
public:
    EnemySpawnedPutInCageSystem(GameContext& game, ConvoyProvider& provider);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ConvoyProvider& _provider;
};

// What LocationLoadedConvoyInitializer keeps.
struct LocationLoadedConvoyInitializerNeeds {
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
    Npc::NpcContextProvider& _npcs;
    const Npc::NpcDatabase& _npcDatabase;
    StructureContext& _structures;
    ConvoyProvider& _provider;
    ConvoyResetProcessor& _reset;
};

// A location loaded while a task runs picks the task up again: the success state and the way to the
// giver once it is ready, the wanted mutants marked, the creatures' teams restored, the gate open.
class LocationLoadedConvoyInitializer final : public ASystem<::Ui::IOnLocationLoadedListener>,
                                              private Platform::Di::Keeps<LocationLoadedConvoyInitializerNeeds> {
public:
    static constexpr const char* LogTag = "[LocationLoadedConvoyInitializer]";
    using Keeps::Keeps;

    void OnLocationLoaded() override;

private:
    void SetDestinationToClaimer(const Quests::Quest& quest);
};

// A wanted mutant's death that leaves too few free ones for the task fails the task.
class MutantDeadCheckIncidentFailSystem final : public AReactiveSystem<GameEntity> {
public:
    MutantDeadCheckIncidentFailSystem(GameContext& game, Quests::QuestContextProvider& quests,
                                      ConvoyProvider& provider);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    QuestContext& _quests;
    ConvoyProvider& _provider;
};

// A task that became impossible: its notice and the reset of the convoy's progress; at a load with
// the result still stored, the notice again.
class ConvoyFailedConditionPopupBuilder final
    : public AReactiveSystem<IncidentEntity, ::Ui::IOnLocationLoadedListener> {
public:
    ConvoyFailedConditionPopupBuilder(::Shared::IncidentContextProvider& incidents, ConvoyProvider& provider,
                                      ConvoyLocationPopupProcessor& popups, ConvoyResetProcessor& reset);

    void OnLocationLoaded() override;

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    ConvoyProvider& _provider;
    ConvoyLocationPopupProcessor& _popups;
    ConvoyResetProcessor& _reset;
};

// Leaving after a failed task drops the convoy location's save, so the next visit starts afresh.
class RemoveConvoySaveOnLocationReloadSystem final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    RemoveConvoySaveOnLocationReloadSystem(ConvoyProvider& provider, ::Saves::ILocationResetProcessor& locations)
        : _provider(provider), _locations(locations) {}

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

private:
    ConvoyProvider& _provider;
    ::Saves::ILocationResetProcessor& _locations;
};

// What ConvoyFailByTimeSystem keeps.
struct ConvoyFailByTimeSystemNeeds {
    IClock& _clock;
    ConvoyProvider& _provider;
    ConvoyResetProcessor& _reset;
    ConvoyLocationPopupProcessor& _popups;
};

// A deadline passed while the player was away, or during the last visit, fails the convoy at the
// load of the location.
class ConvoyFailByTimeSystem final : public ASystem<::Ui::IOnLocationLoadedListener>,
                                     private Platform::Di::Keeps<ConvoyFailByTimeSystemNeeds> {
public:
    using Keeps::Keeps;

    void OnLocationLoaded() override;
};

// A convoy's start and its failure, for the analytics.
class ConvoyAnalyticsStateListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit ConvoyAnalyticsStateListener(::Ecs::Analytics::ConvoyAnalytics& analytics) : _analytics(analytics) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    ::Ecs::Analytics::ConvoyAnalytics& _analytics;
};

// A failed convoy cooling down: a location never visited during it is reported, and the mark goes.
class ConvoyFailedCheckLocationVisitedSystem final : public AReactiveSystem<IncidentEntity> {
public:
    ConvoyFailedCheckLocationVisitedSystem(::Shared::IncidentContextProvider& incidents,
                                           ::Ecs::Analytics::ConvoyAnalytics& analytics);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    ::Ecs::Analytics::ConvoyAnalytics& _analytics;
};

} // namespace Ecs::Incidents
