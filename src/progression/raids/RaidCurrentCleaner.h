#pragma once

#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"

namespace Ecs::Raids {

// What RaidCurrentCleaner keeps.
struct RaidCurrentCleanerNeeds {
    ::Shared::RaidContextProvider& _raids;
};

// Leaving the raid location ends the entry being played: as its scene starts to unload, the entry
// loses its Current flag (the entry itself stays, with its place in the queue).
class RaidCurrentCleaner final : public ::Zelk::Scenes::IOnSceneStateChangedListener,
                                 private Platform::Di::Keeps<RaidCurrentCleanerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Scenes::IOnSceneStateChangedListener>;

    using Keeps::Keeps;

    void OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) override;
};

} // namespace Ecs::Raids
