/*
 * Maps each state kind to its object, collecting the objects from the container on the first
 * look-up.
 */
#include "ai/fsm/FsmImplementationsDatabase.h"

#include "platform/core/Exception.h"

namespace Ecs::Fsm {

IFsmState& FsmImplementationsDatabase::operator[](EFsmState state) {
    if (!_initialized) Initialize();
    auto found = _states.find(state);
    if (found == _states.end())
        throw Platform::Exception("[FsmImplementationsDatabase] No state object is bound for the state '" +
                                  ToString(state) + "'");
    return *found->second;
}

void FsmImplementationsDatabase::Initialize() {
    for (IFsmState* state : _container.ResolveAll<IFsmState>()) _states.insert_or_assign(state->StateId(), state);
    // Set last, so a collection that throws is tried again on the next look-up.
    _initialized = true;
}

} // namespace Ecs::Fsm
