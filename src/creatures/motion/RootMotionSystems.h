#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ActiveNavigation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Ui::Controls {
class MoveDoubleAxis;
}

namespace Ecs::Games::Agents {

// What PlayerMovementJoystickExecuteSystem keeps.
struct PlayerMovementJoystickExecuteSystemNeeds {
    GameContext& _game;
    Ui::Controls::MoveDoubleAxis& _axis;
};

// The joystick moves the player only when its value changes: a walk started by a tap goes on while
// the stick rests, and the stick's first movement ends it as interrupted.
class PlayerMovementJoystickExecuteSystem final
    : public Ecs::AExecuteSystem,
      private Platform::Di::Keeps<PlayerMovementJoystickExecuteSystemNeeds> {
public:
    explicit PlayerMovementJoystickExecuteSystem(const PlayerMovementJoystickExecuteSystemNeeds& needs);
    void Execute() override;

private:
    // No stick reads this, so the first frame always writes.
    Platform::Vector2 _previous{-100.0f, -100.0f};
};

// AgentRotateByRootMotionSystem's project settings asset.
class AgentRotateByRootMotionSystemSettings {
public:
    float NavigationLerp = 0.4f;
    float OrientationLerp = 0.25f;
    // Read by the footsteps and the locomotion drawing.
    float WeightToResetState = 0.3f;
    float WeightToFireSound = 0.6f;
};

// What AgentRotateByRootMotionSystem keeps.
struct AgentRotateByRootMotionSystemNeeds {
    const AgentRotateByRootMotionSystemSettings& _settings;
};

// Turns each creature toward its smoothed desire and sets the speed its locomotion plays at. Both
// blends are per frame, not per second, as the locomotion was tuned.
class AgentRotateByRootMotionSystem final : public ::Ecs::AExecuteSystem,
                                            private Platform::Di::Keeps<AgentRotateByRootMotionSystemNeeds> {
public:
    using Settings = AgentRotateByRootMotionSystemSettings;

    AgentRotateByRootMotionSystem(const AgentRotateByRootMotionSystemNeeds& needs, GameContext& game);
    void Execute() override;

private:
    void Rotate(GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _agents;
    std::vector<GameEntity*> _buffer;
};

// What AgentTranslateByRootMotionSystem keeps.
struct AgentTranslateByRootMotionSystemNeeds {
    GameContext& _game;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// Moves each creature by the mean of its last root-motion steps along its desire (not its facing),
// slides the step along walls of the walkable mesh and snaps it onto the mesh.
class AgentTranslateByRootMotionSystem final : public Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<AgentTranslateByRootMotionSystemNeeds> {
public:
    static constexpr int MaxWallCasts = 5;

    explicit AgentTranslateByRootMotionSystem(const AgentTranslateByRootMotionSystemNeeds& needs);
    void Execute() override;

    // The step from previous to next slid along every edge that blocks it, at most MaxWallCasts
    // times; after that many blocked casts, the last slid point.
    Platform::Vector3 CastOverWall(const Platform::Vector3& previous, Platform::Vector3 next);

private:
    // A step cast over the walls and snapped onto the mesh, for its inputs. The answer is a pure
    // function of the service, its graphs' version and the two points, so a creature that stands
    // or walks on the spot asks the mesh once.
    struct Snap {
        std::uint64_t serial = 0; // of the active service; 0 while the slot is empty
        std::uint64_t version = 0;
        std::array<std::uint32_t, 6> points{}; // the start and the unsnapped end, bit by bit
        Platform::Vector3 snapped;
    };
    static constexpr std::size_t SnapSlots = 1024;

    void Translate(GameEntity& agent);
    Platform::Vector3 CastAndSnap(const Platform::Vector3& previous, const Platform::Vector3& next);

    Platform::Ecs::Group<GameEntity>& _agents;
    std::vector<GameEntity*> _buffer;
    std::vector<Snap> _snaps = std::vector<Snap>(SnapSlots); // by a hash of the points
};

} // namespace Ecs::Games::Agents
