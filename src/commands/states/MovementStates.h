#pragma once

// The states that walk a creature: to a point, to an exit, after a creature, into attack range,
// to a waypoint creature and through a passage. The path follower walks; these states set where
// to and read how the walk ended.

#include "commands/IHumanState.h"
#include "creatures/CreatureSight.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

namespace Platform {
class IRandom;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Physics {
class IPhysics;
class LayerTable;
} // namespace Platform::Physics
namespace Extensions {
class NavGraphPathExtensions;
}
namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}
namespace Trade {
class IEquipmentProvider;
}
namespace Imra::SimpleUi {
class IInputModule;
}

namespace Ecs::Humans::States {

using HumanStateInterfaces = Platform::Di::Interfaces<IHumanState>;

// Walks to the command's position; a walk that was interrupted fails the batch.
class GotoHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Goto; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// As the walk to a point; a listener on the command decides when it is done. Its Enter and Exit
// are not called here.
class GotoExitHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::GotoExit; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What FollowHumanState keeps.
struct FollowHumanStateNeeds {
    GameContext& _game;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Platform::IRandom& _random;
};

// Keeps near the target creature, at a random point 1 to Distance from it. Once a point is chosen
// the follow runs until it fails or a newer batch replaces it.
class FollowHumanState final : public IHumanState, private Platform::Di::Keeps<FollowHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr float Distance = 3.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Follow; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    void ChooseFollowPoint(GameEntity& agent, CommandEntity& command, const GameEntity& target);
    bool IsReachable(const GameEntity& agent, const GameEntity& target);
};

// What PursueHumanState keeps.
struct PursueHumanStateNeeds {
    GameContext& _game;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Platform::Physics::IPhysics& _physics;
    const Platform::Physics::LayerTable& _layers;
    Trade::IEquipmentProvider& _equipment;
    Ecs::Games::Weapons::IWeaponChangeHelper& _weapons;
};

// Closes in on the target until it is in sight and within the active weapon's attack range. A
// non-player creature out of range that holds no ranged weapon takes up a usable one instead, and
// the batch ends.
class PursueHumanState final : public IHumanState, private Platform::Di::Keeps<PursueHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    // Beyond the attack range, still counted as in range.
    static constexpr float RangeTolerance = 0.1f;
    // Facing this close and this near, the agent keeps walking where it walks.
    static constexpr float KeepCourseAngle = 15.0f;
    static constexpr float KeepCourseDistance = 3.0f;
    static constexpr float MovingTargetFactor = 0.25f;

    explicit PursueHumanState(const PursueHumanStateNeeds& needs);

    Enums::EHumanState Id() const override { return Enums::EHumanState::Pursue; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

    // The target's position moved towards the agent by the range times the weapon's pursuit
    // factor times factor.
    static Platform::Vector3 PursuitPoint(const GameEntity& agent, const GameEntity& target, float factor);

private:
    bool HasUsableRangedWeapon(const GameEntity& agent);

    Ecs::Games::CreatureSight _sight;
};

// What WaypointHumanState keeps.
struct WaypointHumanStateNeeds {
    GameContext& _game;
};

// Walks up to the target creature, half a metre short of it, and follows it while it moves.
class WaypointHumanState final : public IHumanState, private Platform::Di::Keeps<WaypointHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr float ApproachOffset = 0.5f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Waypoint; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What WalkTroughHumanState keeps.
struct WalkTroughHumanStateNeeds {
    Imra::SimpleUi::IInputModule& _input;
    StructureContext& _structures;
    ActionsContext& _actions;
};

// Walks through a door or down stairs to the command's offset, with the player's input and the
// passage's navigation cut off on the way. It never fails by itself: a walk interrupted before
// the far side still counts as done.
class WalkTroughHumanState final : public IHumanState, private Platform::Di::Keeps<WalkTroughHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::WalkTrough; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    // Input on and the passage's cut on (true), or both off.
    void SetPassageBlock(const CommandEntity& command, bool isEnabled);
};

} // namespace Ecs::Humans::States
