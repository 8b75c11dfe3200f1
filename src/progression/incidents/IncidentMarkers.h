#pragma once

// Keeps the map's location entries and markers in step with the incidents, and tracks in a
// location only the quest of its incident.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/map/IOnMapInitializedListener.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Incidents {

class CreateDefaultPointController;
class CreateMutantAttackPointListener;

// An incident that has succeeded or failed refreshes its location on the map.
class IncidentRefreshLocationListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit IncidentRefreshLocationListener(MapContext& scene) : _scene(scene) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _scene;
};

// A location entry that gains or loses its incident refreshes the map's location. The first entry
// the map scene does not show ends the batch.
class RefreshIncidentLocationSystem final : public AReactiveSystem<MapEntity> {
public:
    RefreshIncidentLocationSystem(::Shared::MapContextProvider& map, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    MapContext& _scene;
};

// After a restart the points of running incidents at map points exist only as incident state: the
// map gets them back when it initializes.
class RestorePointsSystem final : public Maps::IOnMapInitializedListener {
public:
    using Injection = Platform::Di::Interfaces<Maps::IOnMapInitializedListener>;

    RestorePointsSystem(CreateDefaultPointController& points, CreateMutantAttackPointListener& attacks,
                        ::Shared::IncidentContextProvider& incidents, MapContext& scene)
        : _points(points), _attacks(attacks), _incidents(incidents.Context()), _scene(scene) {}

    void OnMapInitialized() override;

private:
    CreateDefaultPointController& _points;
    CreateMutantAttackPointListener& _attacks;
    IncidentContext& _incidents;
    MapContext& _scene;
};

// A mutant attack's march path gets the attack; while it marches, a red incident mark stands at its
// starting place.
class MapPathCreatedSetIncidentSystem final : public AReactiveSystem<MapEntity> {
public:
    static constexpr const char* Prefab = "MapHomePoint";

    MapPathCreatedSetIncidentSystem(MapContext& scene, ::Shared::IncidentContextProvider& incidents,
                                    WorldCanvasContext& worldCanvas, IClock& clock);

    // The share of the march done, 0..1; a path without a length counts as done.
    static double Progress(double now, double departure, double duration);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    MapContext& _scene;
    IncidentContext& _incidents;
    WorldCanvasContext& _worldCanvas;
    IClock& _clock;
};

// When a location has loaded, only the quest of its active incident is tracked among the incident
// quests.
class IncidentQuestTrackOnLoad final : public Ui::IOnLocationLoadedListener {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;

    IncidentQuestTrackOnLoad(Quests::QuestContextProvider& quests, ::Shared::IncidentContextProvider& incidents,
                             ::Shared::MapContextProvider& map, ::Shared::SharedContextProvider& shared)
        : _quests(quests.Context()), _incidents(incidents.Context()), _map(map.Context()), _shared(shared.Context()) {}

    void OnLocationLoaded() override;

private:
    QuestContext& _quests;
    IncidentContext& _incidents;
    MapContext& _map;
    SharedContext& _shared;
};

} // namespace Ecs::Incidents
