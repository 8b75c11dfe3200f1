#pragma once

#include "commands/planners/IPlanner.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Handlers {

class CommandBatchState;

// What InteractCommandSystem keeps.
struct InteractCommandSystemNeeds {
    std::vector<IPlanner*> _planners;
    ActionsContext& _actions;
    CommandBatchState& _batches;
};

// Hands each new interaction request to the first planner of the list that accepts it, then drops
// the request, planned or not. The list is every bound planner in binding order, so the order
// settles the request types two planners could take.
class InteractCommandSystem final : public Ecs::AReactiveSystem<CommandEntity>,
                                    private Platform::Di::Keeps<InteractCommandSystemNeeds> {
public:
    InteractCommandSystem(const InteractCommandSystemNeeds& needs, CommandContext& commands);

protected:
    bool Filter(CommandEntity* entity) override;
    void React(std::vector<CommandEntity*>& entities) override;

private:
    void Dispatch(CommandEntity& request);
};

} // namespace Ecs::Handlers
