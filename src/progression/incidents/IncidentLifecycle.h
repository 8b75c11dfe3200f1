#pragma once

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace GameSettings {
class MiscellaneousSettings;
}

namespace Saves {
class ILocationResetProcessor;
class ISaveBridge;
} // namespace Saves

namespace Ecs::Quests {
class IQuestResetProcessor;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Incidents {

// What StartIncidentProcessor keeps.
struct StartIncidentProcessorNeeds {
    IClock& _clock;
    ::Saves::ISaveBridge& _saves;
};

// Starts an incident on the world map: its deadline (a mutant attack's adds the march to the
// base), its start time, the state Started and no result yet, then a save.
class StartIncidentProcessor : private Platform::Di::Keeps<StartIncidentProcessorNeeds> {
public:
    using Keeps::Keeps;

    void OnStart(IncidentEntity& incident);
};

// What ActivateIncidentsSystem keeps.
struct ActivateIncidentsSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    StartIncidentProcessor& _start;
    ::Saves::ISaveBridge& _saves;
};

// On the world map, an incident made active starts once its conditions hold; when the map has
// initialized, every active incident is looked at once.
class ActivateIncidentsSystem final : public AReactiveSystem<IncidentEntity, Maps::IOnMapInitializedListener>,
                                      private Platform::Di::Keeps<ActivateIncidentsSystemNeeds> {
public:
    ActivateIncidentsSystem(const ActivateIncidentsSystemNeeds& needs, ::Shared::IncidentContextProvider& incidents);

    void OnMapInitialized() override;
    // Every condition's statistic has reached its count; an empty list holds.
    static bool ConditionsHold(const IncidentEntity& incident, const Zelk::Statistics::IStatistics& statistics);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    void Activate(IncidentEntity& incident);

    IncidentContext& _incidents;
};

// In a location, the player has reached the incident of the location: a started or dropped one
// goes on. The same on a first visit and on a load.
class StartIncidentSystem final : public Structures::ILocationFirstRunProcessor,
                                  public ::Saves::ILocationLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<Structures::ILocationFirstRunProcessor, ::Saves::ILocationLoadProcessor>;

    StartIncidentSystem(::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared,
                        ::Shared::MapContextProvider& map);

    void Build() override { Start(); }
    void Load(const ::Saves::LocationSave&) override { Start(); }
    void Start();

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
    MapContext& _map;
};

// What FailIncidentSystem keeps.
struct FailIncidentSystemNeeds {
    IClock& _clock;
};

// A running incident whose deadline has passed fails by time, once the scene is ready. A cooling
// incident waits; a convoy whose location the player is in is failed by its location instead.
class FailIncidentSystem final
    : public ASystem<Platform::Ecs::IExecuteSystem, Maps::IOnMapInitializedListener, Ui::IOnLocationLoadedListener>,
      private Platform::Di::Keeps<FailIncidentSystemNeeds> {
public:
    FailIncidentSystem(const FailIncidentSystemNeeds& needs, ::Shared::IncidentContextProvider& incidents,
                       ::Shared::SharedContextProvider& shared);

    void OnMapInitialized() override { _ready = true; }
    void OnLocationLoaded() override { _ready = true; }
    void Execute() override;

private:
    SharedContext& _shared;
    Platform::Ecs::Group<IncidentEntity>& _group;
    std::vector<IncidentEntity*> _buffer;
    bool _ready = false;
};

// What NextIncidentDefaultListener keeps.
struct NextIncidentDefaultListenerNeeds {
    IClock& _clock;
    ::Saves::ISaveBridge& _saves;
};

// The cooldown after an incident other than a mutant attack ends: its end, the next incident, the
// map entry let go of the incident, then a save.
class NextIncidentDefaultListener final : public IIncidentStateListener,
                                          private Platform::Di::Keeps<NextIncidentDefaultListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    NextIncidentDefaultListener(const NextIncidentDefaultListenerNeeds& needs, ::Shared::MapContextProvider& map);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _map;
};

// What ActivateNextIncidentSystem keeps.
struct ActivateNextIncidentSystemNeeds {
    IClock& _clock;
};

// A cooldown that has ended makes its next incident active; an incident may follow itself.
class ActivateNextIncidentSystem final : public ASystem<Platform::Ecs::IExecuteSystem, Maps::IOnMapInitializedListener,
                                                        Structures::IOnPlanInitializedListener>,
                                         private Platform::Di::Keeps<ActivateNextIncidentSystemNeeds> {
public:
    ActivateNextIncidentSystem(const ActivateNextIncidentSystemNeeds& needs,
                               ::Shared::IncidentContextProvider& incidents);

    void OnMapInitialized() override { _ready = true; }
    void OnPlanInitialized() override { _ready = true; }
    void Execute() override;

private:
    IncidentContext& _incidents;
    Platform::Ecs::Group<IncidentEntity>& _group;
    std::vector<IncidentEntity*> _buffer;
    bool _ready = false;
};

// What ResetIncidentIfLeaveSystem keeps.
struct ResetIncidentIfLeaveSystemNeeds {
    ResetIncidentStrategy& _strategy;
};

// When a scene starts elsewhere than a running droppable incident, the reset commands act on it.
class ResetIncidentIfLeaveSystem final : public ASystem<Platform::Ecs::IInitializeSystem>,
                                         private Platform::Di::Keeps<ResetIncidentIfLeaveSystemNeeds> {
public:
    ResetIncidentIfLeaveSystem(const ResetIncidentIfLeaveSystemNeeds& needs,
                               ::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared);

    void Initialize() override;

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
};

// What ConvoyResetProcessor keeps.
struct ConvoyResetProcessorNeeds {
    StructureContext& _structures;
};

// Resets a convoy's task progress: its chosen task's quest fails and leaves the incident, the chosen
// index and the count of wanted creatures go, and the location's main gate closes. A quest entity
// or a gate that is not there is skipped.
class ConvoyResetProcessor : private Platform::Di::Keeps<ConvoyResetProcessorNeeds> {
public:
    ConvoyResetProcessor(const ConvoyResetProcessorNeeds& needs, Quests::QuestContextProvider& quests)
        : Keeps(needs), _quests(quests.Context()) {}
    virtual ~ConvoyResetProcessor() = default;

    virtual void ResetProgress(IncidentEntity& incident);

private:
    QuestContext& _quests;
};

// What ResetConvoyFailedIncidentCommand keeps.
struct ResetConvoyFailedIncidentCommandNeeds {
    ::Saves::ILocationResetProcessor& _locations;
    ConvoyResetProcessor& _convoy;
};

// A convoy left while it runs: its location starts over and its task progress is reset; it stays
// in progress.
class ResetConvoyFailedIncidentCommand final : public IResetIncidentCommand,
                                               private Platform::Di::Keeps<ResetConvoyFailedIncidentCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IResetIncidentCommand>;

    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
};

// What ResetDefaultIncidentCommand keeps.
struct ResetDefaultIncidentCommandNeeds {
    ::Saves::ILocationResetProcessor& _locations;
    Quests::IQuestResetProcessor& _quests;
};

// Any other incident left while it runs and has not failed: dropped, its location and its quest
// start over.
class ResetDefaultIncidentCommand final : public IResetIncidentCommand,
                                          private Platform::Di::Keeps<ResetDefaultIncidentCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IResetIncidentCommand>;

    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
};

// When a location unloads, the map entries of incidents that have cooled down let go of them.
class RemoveIncidentSystem final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    RemoveIncidentSystem(::Shared::IncidentContextProvider& incidents, ::Shared::MapContextProvider& map);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

private:
    IncidentContext& _incidents;
    MapContext& _map;
};

// What OnChangeIncidentStateSystem keeps.
struct OnChangeIncidentStateSystemNeeds {
    IncidentStateStrategy& _states;
    IncidentDrawerStrategy& _drawers;
    GameSettings::MiscellaneousSettings& _settings;
};

// Hands every state change to the state listeners, then, while the setting is on, to the popup
// drawers. A change a listener makes reaches them on the next run.
class OnChangeIncidentStateSystem final : public AReactiveSystem<IncidentEntity>,
                                          private Platform::Di::Keeps<OnChangeIncidentStateSystemNeeds> {
public:
    OnChangeIncidentStateSystem(const OnChangeIncidentStateSystemNeeds& needs,
                                ::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;
};

} // namespace Ecs::Incidents
