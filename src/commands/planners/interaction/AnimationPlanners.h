#pragma once

// The planners that play an animation the request names: a looped one, a long one, and the start
// of the building mode.

#include "commands/planners/IPlanner.h"
#include "platform/di/Injection.h"

namespace Ecs::Handlers {

class CommandBuilder;

class PlayLoopedAnimationPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit PlayLoopedAnimationPlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

class PlayLongAnimationPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit PlayLongAnimationPlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

class BuildingModePlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit BuildingModePlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

} // namespace Ecs::Handlers
