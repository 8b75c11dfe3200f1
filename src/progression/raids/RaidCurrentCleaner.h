#pragma once

#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"

namespace Ecs::Raids {

// Leaving the raid location ends the entry being played: as its scene starts to unload, the entry
// loses its Current flag (the entry itself stays, with its place in the queue).
class RaidCurrentCleaner final : public ::Zelk::Scenes::IOnSceneStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Scenes::IOnSceneStateChangedListener>;

    explicit RaidCurrentCleaner(::Shared::RaidContextProvider& raids) : _raids(raids) {}

    void OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) override;

private:
    ::Shared::RaidContextProvider& _raids;
};

} // namespace Ecs::Raids
