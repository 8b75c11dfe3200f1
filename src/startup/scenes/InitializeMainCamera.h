#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

class GameContext;

namespace Ecs {

// Creates the main camera's entity when a gameplay or world-map container initializes; the view
// binding then shows it as the "CameraMain" template.
class InitializeMainCamera final : public Platform::Di::IInitializable {
public:
    static constexpr const char* Prefab = "CameraMain";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    explicit InitializeMainCamera(GameContext& game) : _game(game) {}

    void Initialize() override;

private:
    GameContext& _game;
};

} // namespace Ecs
