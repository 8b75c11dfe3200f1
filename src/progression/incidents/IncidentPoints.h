#pragma once

// What the player sees of an incident: its place and markers on the world map, its quest in the
// locations, and which incident is current when a location loads.

#include "core/strategies/GenericStrategies.h"
#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "world/map/keys/IOnMapLoadedListener.h"

#include <vector>

namespace Plan {
class LocationsDatabase;
}

namespace Platform {
class IRandom;
}

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Quests {
class IQuestFactory;
}

namespace Ecs::Incidents {

class MutantAttackPathCreator;

// Puts an incident on the world map: a point of its own when it sits at a map point, and the
// incident written onto its location's shared entry.
class CreateDefaultPointController {
public:
    static constexpr const char* Prefab = "EventMarkPosition";

    CreateDefaultPointController(MapContext& scene, ::Shared::MapContextProvider& map, WorldCanvasContext& worldCanvas,
                                 const Plan::LocationsDatabase& locations, ::Shared::SharedContextProvider& shared)
        : _scene(scene), _map(map.Context()), _worldCanvas(worldCanvas), _locations(locations),
          _shared(shared.Context()) {}

    // A missing anchor point or location row skips the point, with one error naming it.
    void CreatePoint(IncidentEntity& incident);
    // A location the shared map lacks is skipped, with one error naming it.
    void UpdateLocation(IncidentEntity& incident);

private:
    MapContext& _scene;
    MapContext& _map;
    WorldCanvasContext& _worldCanvas;
    const Plan::LocationsDatabase& _locations;
    SharedContext& _shared;
};

// A nest or escort that starts or goes on gets its place, its point and its location entry.
class CreateIncidentPointListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    CreateIncidentPointListener(CreateDefaultPointController& controller, Platform::IRandom& random)
        : _controller(controller), _random(random) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    CreateDefaultPointController& _controller;
    Platform::IRandom& _random;
};

// A mutant attack that starts: its place, its starting point's marker (hidden over the base), its
// march and its location entry, then a save.
class CreateMutantAttackPointListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;
    static constexpr const char* Prefab = "MutantAttackPoint";

    CreateMutantAttackPointListener(MapContext& scene, ::Shared::MapContextProvider& map,
                                    WorldCanvasContext& worldCanvas, Platform::IRandom& random,
                                    MutantAttackPathCreator& paths, ::Saves::ISaveBridge& saves)
        : _scene(scene), _map(map.Context()), _worldCanvas(worldCanvas), _random(random), _paths(paths), _saves(saves) {
    }

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    // The starting point takes the attack's first location and gets its marker, hidden over the
    // base. An incident off a point, or a point the map lacks, makes none.
    void CreatePoint(IncidentEntity& incident);

private:
    MapContext& _scene;
    MapContext& _map;
    WorldCanvasContext& _worldCanvas;
    Platform::IRandom& _random;
    MutantAttackPathCreator& _paths;
    ::Saves::ISaveBridge& _saves;
};

// A mutant attack failed before it marched off a point drops onto the base, its markers hidden.
class DropMutantAttackPointListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    DropMutantAttackPointListener(MapContext& scene, WorldCanvasContext& worldCanvas)
        : _scene(scene), _worldCanvas(worldCanvas) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _scene;
    WorldCanvasContext& _worldCanvas;
};

// An incident reached by the player gets one of its quests at random; an escort chooses its own.
class CreateQuestIncidentListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit CreateQuestIncidentListener(Platform::IRandom& random) : _random(random) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    Platform::IRandom& _random;
};

// A failed incident fails its quests.
class IncidentFailListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit IncidentFailListener(Quests::QuestContextProvider& quests) : _quests(quests.Context()) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    QuestContext& _quests;
};

// When a nest or escort has ended, the tracked quest comes back on screen.
class IncidentCompleteQuestRefreshListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit IncidentCompleteQuestRefreshListener(Quests::QuestContextProvider& quests) : _quests(quests.Context()) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    QuestContext& _quests;
};

// A completed mutant attack quest queues the attack's win.
class QuestMutantAttackCompleteCommand final : public IQuestCompletedCommand {
public:
    using Injection = Platform::Di::Interfaces<IQuestCompletedCommand>;

    QuestMutantAttackCompleteCommand(::Shared::IncidentContextProvider& incidents, DeferredMessageContext& messages)
        : _incidents(incidents.Context()), _messages(messages) {}

    bool Accept(QuestEntity& quest) override;
    void Apply(QuestEntity& quest) override;

private:
    IncidentContext& _incidents;
    DeferredMessageContext& _messages;
};

// The incident's quest is made at once, tracked, and tied to the incident and its deadline.
class CreateIncidentQuestSystem final : public AReactiveSystem<IncidentEntity> {
public:
    CreateIncidentQuestSystem(::Shared::IncidentContextProvider& incidents, Quests::QuestContextProvider& quests,
                              Quests::IQuestFactory& factory, ::Saves::ISaveBridge& saves);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    QuestContext& _quests;
    Quests::IQuestFactory& _factory;
    ::Saves::ISaveBridge& _saves;
};

// Only an escort's quest shows in the quest list, outside the arena, until it is ready to complete.
class HideIncidentQuestSystem final : public AReactiveSystem<QuestEntity> {
public:
    HideIncidentQuestSystem(Quests::QuestContextProvider& quests, ::Shared::IncidentContextProvider& incidents,
                            ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
};

// A structure an incident blocks carries the Incident operate bit.
class IncidentBlockedAddedSystem final : public AReactiveSystem<StructureEntity> {
public:
    explicit IncidentBlockedAddedSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A nest or escort that is no longer running takes its incident border marks off its location.
class DestroyIncidentMapHomePointsSystem final : public AReactiveSystem<IncidentEntity> {
public:
    DestroyIncidentMapHomePointsSystem(::Shared::IncidentContextProvider& incidents, MapContext& scene,
                                       WorldCanvasContext& worldCanvas);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    MapContext& _scene;
    WorldCanvasContext& _worldCanvas;
};

// Marks the incident of a location that loads as current, and lets go of it when it unloads: the
// active one first, else any incident located there.
class IncidentOnLocationChangedListener final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    explicit IncidentOnLocationChangedListener(::Shared::IncidentContextProvider& incidents)
        : _incidents(incidents.Context()) {}

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

private:
    IncidentContext& _incidents;
};

} // namespace Ecs::Incidents
