#pragma once

// The planners that play an animation the request names: a looped one, a long one, and the start
// of the building mode.

#include "commands/planners/IPlanner.h"
#include "platform/di/Injection.h"

namespace Ecs::Handlers {

class CommandBuilder;

// What PlayLoopedAnimationPlanner keeps.
struct PlayLoopedAnimationPlannerNeeds {
    CommandBuilder& _builder;
};

class PlayLoopedAnimationPlanner final : public IPlanner, private Platform::Di::Keeps<PlayLoopedAnimationPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What PlayLongAnimationPlanner keeps.
struct PlayLongAnimationPlannerNeeds {
    CommandBuilder& _builder;
};

class PlayLongAnimationPlanner final : public IPlanner, private Platform::Di::Keeps<PlayLongAnimationPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What BuildingModePlanner keeps.
struct BuildingModePlannerNeeds {
    CommandBuilder& _builder;
};

class BuildingModePlanner final : public IPlanner, private Platform::Di::Keeps<BuildingModePlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

} // namespace Ecs::Handlers
