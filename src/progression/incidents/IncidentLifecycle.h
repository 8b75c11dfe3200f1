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

// Starts an incident on the world map: its deadline (a mutant attack's adds the march to the
// base), its start time, the state Started and no result yet, then a save.
class StartIncidentProcessor {
public:
    StartIncidentProcessor(IClock& clock, ::Saves::ISaveBridge& saves) : _clock(clock), _saves(saves) {}

    void OnStart(IncidentEntity& incident);

private:
    IClock& _clock;
    ::Saves::ISaveBridge& _saves;
};

// On the world map, an incident made active starts once its conditions hold; when the map has
// initialized, every active incident is looked at once.
class ActivateIncidentsSystem final : public AReactiveSystem<IncidentEntity, Maps::IOnMapInitializedListener> {
public:
    ActivateIncidentsSystem(::Shared::IncidentContextProvider& incidents, Zelk::Statistics::IStatistics& statistics,
                            StartIncidentProcessor& start, ::Saves::ISaveBridge& saves);

    void OnMapInitialized() override;
    // Every condition's statistic has reached its count; an empty list holds.
    static bool ConditionsHold(const IncidentEntity& incident, const Zelk::Statistics::IStatistics& statistics);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    void Activate(IncidentEntity& incident);

    IncidentContext& _incidents;
    Zelk::Statistics::IStatistics& _statistics;
    StartIncidentProcessor& _start;
    ::Saves::ISaveBridge& _saves;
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

// A running incident whose deadline has passed fails by time, once the scene is ready. A cooling
// incident waits; a convoy whose location the player is in is failed by its location instead.
class FailIncidentSystem final
    : public ASystem<Platform::Ecs::IExecuteSystem, Maps::IOnMapInitializedListener, Ui::IOnLocationLoadedListener> {
public:
    FailIncidentSystem(::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared,
                       IClock& clock);

    void OnMapInitialized() override { _ready = true; }
    void OnLocationLoaded() override { _ready = true; }
    void Execute() override;

private:
    SharedContext& _shared;
    IClock& _clock;
    Platform::Ecs::Group<IncidentEntity>& _group;
    std::vector<IncidentEntity*> _buffer;
    bool _ready = false;
};

// The cooldown after an incident other than a mutant attack ends: its end, the next incident, the
// map entry let go of the incident, then a save.
class NextIncidentDefaultListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    NextIncidentDefaultListener(::Shared::MapContextProvider& map, IClock& clock, ::Saves::ISaveBridge& saves);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _map;
    IClock& _clock;
    ::Saves::ISaveBridge& _saves;
};

// A cooldown that has ended makes its next incident active; an incident may follow itself.
class ActivateNextIncidentSystem final : public ASystem<Platform::Ecs::IExecuteSystem, Maps::IOnMapInitializedListener,
                                                        Structures::IOnPlanInitializedListener> {
public:
    ActivateNextIncidentSystem(::Shared::IncidentContextProvider& incidents, IClock& clock);

    void OnMapInitialized() override { _ready = true; }
    void OnPlanInitialized() override { _ready = true; }
    void Execute() override;

private:
    IncidentContext& _incidents;
    IClock& _clock;
    Platform::Ecs::Group<IncidentEntity>& _group;
    std::vector<IncidentEntity*> _buffer;
    bool _ready = false;
};

// When a scene starts elsewhere than a running droppable incident, the reset commands act on it.
class ResetIncidentIfLeaveSystem final : public ASystem<Platform::Ecs::IInitializeSystem> {
public:
    ResetIncidentIfLeaveSystem(::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared,
                               ResetIncidentStrategy& strategy);

    void Initialize() override;

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
    ResetIncidentStrategy& _strategy;
};

// Resets a convoy's task progress: its chosen task's quest fails and leaves the incident, the chosen
// index and the count of wanted creatures go, and the location's main gate closes. A quest entity
// or a gate that is not there is skipped.
class ConvoyResetProcessor {
public:
    ConvoyResetProcessor(Quests::QuestContextProvider& quests, StructureContext& structures)
        : _quests(quests.Context()), _structures(structures) {}
    virtual ~ConvoyResetProcessor() = default;

    virtual void ResetProgress(IncidentEntity& incident);

private:
    QuestContext& _quests;
    StructureContext& _structures;
};

// A convoy left while it runs: its location starts over and its task progress is reset; it stays
// in progress.
class ResetConvoyFailedIncidentCommand final : public IResetIncidentCommand {
public:
    using Injection = Platform::Di::Interfaces<IResetIncidentCommand>;

    ResetConvoyFailedIncidentCommand(::Saves::ILocationResetProcessor& locations, ConvoyResetProcessor& convoy)
        : _locations(locations), _convoy(convoy) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    ::Saves::ILocationResetProcessor& _locations;
    ConvoyResetProcessor& _convoy;
};

// Any other incident left while it runs and has not failed: dropped, its location and its quest
// start over.
class ResetDefaultIncidentCommand final : public IResetIncidentCommand {
public:
    using Injection = Platform::Di::Interfaces<IResetIncidentCommand>;

    ResetDefaultIncidentCommand(::Saves::ILocationResetProcessor& locations, Quests::IQuestResetProcessor& quests)
        : _locations(locations), _quests(quests) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    ::Saves::ILocationResetProcessor& _locations;
    Quests::IQuestResetProcessor& _quests;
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

// Hands every state change to the state listeners, then, while the setting is on, to the popup
// drawers. A change a listener makes reaches them on the next run.
class OnChangeIncidentStateSystem final : public AReactiveSystem<IncidentEntity> {
public:
    OnChangeIncidentStateSystem(::Shared::IncidentContextProvider& incidents, IncidentStateStrategy& states,
                                IncidentDrawerStrategy& drawers, GameSettings::MiscellaneousSettings& settings);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    IncidentStateStrategy& _states;
    IncidentDrawerStrategy& _drawers;
    GameSettings::MiscellaneousSettings& _settings;
};

} // namespace Ecs::Incidents
