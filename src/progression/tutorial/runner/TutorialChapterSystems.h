#pragma once

// The three systems that switch the locations' chapters on and off: the project's creation of every
// chapter's tutorial entity, the activation of the entered location's chapter and its deactivation
// when the location's scene starts to unload.

#include "ecs/ContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

class SharedContext;

namespace Ecs::Duderos::Tutorial {

class TutorialStepsData;

// What InitializeTutorialSystem keeps.
struct InitializeTutorialSystemNeeds {
    SharedContext& _shared;
    const TutorialStepsData& _steps;
};

// At game start: a tutorial entity for each scene of the step data, in order, named "Tutorial." +
// the scene's location id, with a new Tutorial component and Active; one of that name already there
// (the save's) is kept as it is.
class InitializeTutorialSystem final : public Platform::Di::IInitializable,
                                       private Platform::Di::Keeps<InitializeTutorialSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

// What ActivateTutorialSystem keeps.
struct ActivateTutorialSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Entering a location, also one whose chapter is complete: its tutorial entity alone is Active.
class ActivateTutorialSystem final : public Platform::Di::IInitializable,
                                     private Platform::Di::Keeps<ActivateTutorialSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

// What DeactivateTutorialOnSceneChangeSystem keeps.
struct DeactivateTutorialOnSceneChangeSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Leaving a location: the active chapter stops once the scene prepares to unload.
class DeactivateTutorialOnSceneChangeSystem final
    : public ::Ecs::ASystem<Zelk::Scenes::IOnSceneStateChangedListener>,
      private Platform::Di::Keeps<DeactivateTutorialOnSceneChangeSystemNeeds> {
public:
    using Keeps::Keeps;

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
};

} // namespace Ecs::Duderos::Tutorial
