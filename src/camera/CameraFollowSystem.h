#pragma once

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

class GameContext;

namespace Ecs::Views {

// What CameraFollowSystem keeps.
struct CameraFollowSystemNeeds {
    GameContext& _game;
};

// Moves the Game context's camera entity halfway to its target every frame, one unit above it, so
// it settles two units above the target. The building mode's own target is left to that mode.
class CameraFollowSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<CameraFollowSystemNeeds> {
public:
    static constexpr const char* BuildingTarget = "BuildingTarget";

    using Keeps::Keeps;

    void Execute() override;
};

} // namespace Ecs::Views
