#pragma once

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

class GameContext;

namespace Ecs::Views {

// Moves the Game context's camera entity halfway to its target every frame, one unit above it, so
// it settles two units above the target. The building mode's own target is left to that mode.
class CameraFollowSystem final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr const char* BuildingTarget = "BuildingTarget";

    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;

    explicit CameraFollowSystem(GameContext& game) : _game(game) {}

    void Execute() override;

private:
    GameContext& _game;
};

} // namespace Ecs::Views
