#pragma once

// The planners that move an agent: a target switch, pursuing and following a creature, walking to
// a spot (an NPC's or the player's), the pet's mark, waiting at an action and entering a room.

#include "commands/planners/IPlanner.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"

namespace Platform {
class IRandom;
}

namespace Ecs::Handlers {

class CommandBuilder;

// What SwitchTargetPlanner keeps.
struct SwitchTargetPlannerNeeds {
    CommandBuilder& _builder;
};

// The agent switches its target: one command of its own.
class SwitchTargetPlanner final : public IPlanner, private Platform::Di::Keeps<SwitchTargetPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What PursuePlanner keeps.
struct PursuePlannerNeeds {
    CommandBuilder& _builder;
};

// The agent runs after the request's target.
class PursuePlanner final : public IPlanner, private Platform::Di::Keeps<PursuePlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What NpcGotoPlanner keeps.
struct NpcGotoPlannerNeeds {
    CommandBuilder& _builder;
    GameContext& _game;
};

// A creature run by its own state machine walks to the spot; nobody is shown a destination.
class NpcGotoPlanner final : public IPlanner, private Platform::Di::Keeps<NpcGotoPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What GotoPlanner keeps.
struct GotoPlannerNeeds {
    CommandBuilder& _builder;
    GameContext& _game;
};

// Any other walk to a spot (the player's tap on the ground): the destination is marked.
class GotoPlanner final : public IPlanner, private Platform::Di::Keeps<GotoPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What PetMarkPlanner keeps.
struct PetMarkPlannerNeeds {
    CommandBuilder& _builder;
    Platform::IRandom& _random;
};

// The pet eats at a random spot half a step to a step beside the action, turned a quarter.
class PetMarkPlanner final : public IPlanner, private Platform::Di::Keeps<PetMarkPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    static constexpr float MinOffset = 0.5f;
    static constexpr float MaxOffset = 1.0f;
    static constexpr float TurnAngle = 90.0f;

    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What WaitForUpdatePlanner keeps.
struct WaitForUpdatePlannerNeeds {
    CommandBuilder& _builder;
};

// The agent walks up to the action and waits there for its update.
class WaitForUpdatePlanner final : public IPlanner, private Platform::Di::Keeps<WaitForUpdatePlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What FollowPlanner keeps.
struct FollowPlannerNeeds {
    CommandBuilder& _builder;
};

// The agent keeps following the request's target.
class FollowPlanner final : public IPlanner, private Platform::Di::Keeps<FollowPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What EnterRoomPlanner keeps.
struct EnterRoomPlannerNeeds {
    CommandBuilder& _builder;
    GameContext& _game;
};

// Through a doorway or up and down stairs: a walk to the action unless the agent is already at
// it, the cost check, the walk through and the action's completion.
class EnterRoomPlanner final : public IPlanner, private Platform::Di::Keeps<EnterRoomPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    // Closer than this to the action the agent walks through from where it stands.
    static constexpr float NearDistance = 2.5f;

    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

} // namespace Ecs::Handlers
