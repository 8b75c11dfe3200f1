#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/di/Injection.h"
#include "world/map/keys/IOnMapLoadedListener.h"

namespace Saves {

// Plain saving waits while a scene is half built or half torn down: it is turned on once the world
// map's plan has loaded and off as soon as any scene starts to unload.
class SaveEnabler final : public Zelk::Scenes::IOnSceneStateChangedListener, public Ecs::Maps::IOnMapLoadedListener {
public:
    using Injection =
        Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener, Ecs::Maps::IOnMapLoadedListener>;

    explicit SaveEnabler(Shared::SharedContextProvider& shared) : _shared(shared.Context()) {}

    // The plan itself is not read: its arrival is what counts.
    void OnMapLoaded(Ecs::Maps::MapPlanBehaviour&) override { OnMapLoaded(); }
    void OnMapLoaded() { _shared.isSaveEnable(true); }

    void OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) override {
        if (state == Zelk::Scenes::ESceneState::PrepareToUnload) _shared.isSaveEnable(false);
    }

private:
    SharedContext& _shared;
};

} // namespace Saves
