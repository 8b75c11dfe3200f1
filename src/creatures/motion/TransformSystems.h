#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/nav/ActiveNavigation.h"

#include <vector>

namespace Platform::Engine {
class IDebugDraw;
}
namespace Extensions {
class NavGraphPathExtensions;
}

namespace Ecs::Games::Agents {

// The scene object follows the body's position.
class PositionTransformSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit PositionTransformSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// The scene object follows the body's heading.
class RotationTransformSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit RotationTransformSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What CoordinateActivationSystem keeps.
struct CoordinateActivationSystemNeeds {
    StructureContext& _structure;
};

// The structure the player stands in is switched on, then the one left behind off.
class CoordinateActivationSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                         private Platform::Di::Keeps<CoordinateActivationSystemNeeds> {
public:
    CoordinateActivationSystem(const CoordinateActivationSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What LookAtSystem keeps.
struct LookAtSystemNeeds {
    GameContext& _game;
};

// Asks each frame whether a player exists and does nothing with the answer.
class LookAtSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<LookAtSystemNeeds> {
public:
    using Keeps::Keeps;
    void Execute() override;
};

// Debug drawing of the player's locomotion: the cast ahead along the blend of facing and desire,
// where it hits the wall, the wall's tangent and the slide. Bound by no scene; a developer adds it.
class PlayerLocomotionGizmoSystem final {
public:
    static constexpr float CastLength = 6.0f;

    PlayerLocomotionGizmoSystem(GameContext& game, Extensions::NavGraphPathExtensions& navigation,
                                Platform::Nav::ActiveNavigation& active);
    void Draw(Platform::Engine::IDebugDraw& draw);

private:
    GameContext& _game;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

} // namespace Ecs::Games::Agents
