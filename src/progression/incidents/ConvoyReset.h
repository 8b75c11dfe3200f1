#pragma once

// Leaving the convoy's location: once its convoy has ended, the player stands at the base on the
// world map again.

#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"

namespace Ecs::Incidents {

// When the convoy location's scene prepares to unload and the location's map entry holds no
// active incident (started, in progress or dropped), the player's map place becomes the base.
class ConvoyResetLocationHandler final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    ConvoyResetLocationHandler(::Shared::IncidentContextProvider& incidents, ::Shared::MapContextProvider& map,
                               ::Shared::SharedContextProvider& shared);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

private:
    IncidentContext& _incidents;
    MapContext& _map;
    SharedContext& _shared;
};

} // namespace Ecs::Incidents
