#pragma once

#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "ecs/Fsm/FsmFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Fsm {

// What FsmFactory keeps.
struct FsmFactoryNeeds {
    FsmStatesBuilder& _builder;
};

// Turns a blueprint into a brain and one state entity per node. The caller gives the brain its
// owner and start time, activates it and enters its first state.
class FsmFactory : private Platform::Di::Keeps<FsmFactoryNeeds> {
public:
    using Keeps::Keeps;

    // A build that fails destroys what it made and leaves the builder idle before it throws.
    FsmEntity& Create(const FsmBlueprintRef& blueprint);
};

} // namespace Ecs::Fsm
