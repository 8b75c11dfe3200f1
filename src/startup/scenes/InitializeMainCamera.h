#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

class GameContext;

namespace Ecs {

// What InitializeMainCamera keeps.
struct InitializeMainCameraNeeds {
    GameContext& _game;
};

// Creates the main camera's entity when a gameplay or world-map container initializes; the view
// binding then shows it as the "CameraMain" template.
class InitializeMainCamera final : public Platform::Di::IInitializable,
                                   private Platform::Di::Keeps<InitializeMainCameraNeeds> {
public:
    static constexpr const char* Prefab = "CameraMain";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs
