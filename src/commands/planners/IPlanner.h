#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"

namespace Ecs::Handlers {

// Turns one interaction request into what its agent does, as a rule a command batch. Planners are
// shared and keep nothing per request; every planner refuses a command that is no request.
class IPlanner {
public:
    virtual ~IPlanner() = default;

    virtual bool Accepts(CommandEntity& request) = 0;
    // `action` is the Actions entity the request's Target names, or null: attack, pursue and follow
    // requests name a creature, go-to and switch-target requests name nothing.
    virtual void Plan(CommandEntity& request, ActionsEntity* action) = 0;
};

} // namespace Ecs::Handlers
