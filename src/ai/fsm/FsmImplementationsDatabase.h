#pragma once

#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/IFsmState.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"

#include <unordered_map>

namespace Ecs::Fsm {

// What FsmImplementationsDatabase keeps.
struct FsmImplementationsDatabaseNeeds {
    Platform::Di::Container& _container;
};

// The state object of each kind, filled once, on the first look-up, from every state object the
// scene container binds, in binding order: a later object of the same kind replaces the earlier.
class FsmImplementationsDatabase : private Platform::Di::Keeps<FsmImplementationsDatabaseNeeds> {
public:
    using Keeps::Keeps;

    // Throws when no bound object implements the kind.
    IFsmState& operator[](EFsmState state);

private:
    void Initialize();

    std::unordered_map<EFsmState, IFsmState*> _states;
    bool _initialized = false;
};

} // namespace Ecs::Fsm
