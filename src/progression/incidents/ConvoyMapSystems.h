#pragma once

// The convoy's location on the world map: its marker is shown while a convoy runs, at the point the
// running convoy names, and otherwise only while the player stands at it.

#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "world/map/IOnMapInitializedListener.h"

#include <vector>

namespace Ecs::Incidents {

// Any change of an incident's state, and the map's start once its points are restored, look again
// at the convoy location's map entity. A point the map lacks leaves the marker where it is, with
// one error.
class ChangeConvoyLocationVisibilitySystem final
    : public AReactiveSystem<IncidentEntity, Maps::IOnMapInitializedListener> {
public:
    ChangeConvoyLocationVisibilitySystem(MapContext& scene, ::Shared::IncidentContextProvider& incidents,
                                         ::Shared::SharedContextProvider& shared);

    void OnMapInitialized() override { Evaluate(); }
    void Evaluate();

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    MapContext& _scene;
    IncidentContext& _incidents;
    SharedContext& _shared;
    std::vector<IncidentEntity*> _running;
};

} // namespace Ecs::Incidents
