#pragma once

#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/IFsmState.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"

#include <unordered_map>

namespace Ecs::Fsm {

// The state object of each kind, filled once, on the first look-up, from every state object the
// scene container binds, in binding order: a later object of the same kind replaces the earlier.
class FsmImplementationsDatabase {
public:
    explicit FsmImplementationsDatabase(Platform::Di::Container& container) : _container(container) {}

    // Throws when no bound object implements the kind.
    IFsmState& operator[](EFsmState state);

private:
    void Initialize();

    Platform::Di::Container& _container;
    std::unordered_map<EFsmState, IFsmState*> _states;
    bool _initialized = false;
};

} // namespace Ecs::Fsm
