#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

namespace Zelk::Scenes {

// Keeps saving off while the location's systems start; the save flow turns it on again. Bound last
// in a location's container, so it initializes after every other system there.
class SceneMarkAsInitializedSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem> {
public:
    SceneMarkAsInitializedSystem(::Shared::SceneContextProvider& scene, ::Shared::SharedContextProvider& shared)
        : _scene(scene.Context()), _shared(shared.Context()) {}

    void Initialize() override;

private:
    SceneContext& _scene;
    SharedContext& _shared;
};

} // namespace Zelk::Scenes
