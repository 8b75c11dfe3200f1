/*
 * Stateless helpers that create brains, queue their trigger words, find a creature's head brain
 * and its state, and answer small questions about nodes and numbers. The words queued here are
 * consumed and cleared by the brain update, which also walks the pooled copies.
 */
#include "ai/fsm/FsmContextExtensions.h"

#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace Ecs::Fsm {

namespace {

// The trigger words a brain's list has room for from the start.
constexpr std::size_t TriggersPerUpdate = 4;

} // namespace

// The new brain has no owner, current state or Active flag yet. The caller adds them, and until it
// is active with a current state the per-frame walks pass it by.
FsmEntity& FsmContextExtensions::Create(FsmContext& context) {
    FsmEntity& fsm = *context.CreateEntity();
    fsm.AddId(Gaming::InstanceIdGenerator::GetNext());
    fsm.AddTransitionTriggers(std::vector<std::string>{});
    // Room for the words one update queues (a state's outcome, a hit taken), made with the machine:
    // its first fight then queues them without growing the list in the frame of the fight.
    fsm.transitionTriggers().List.reserve(TriggersPerUpdate);
    return fsm;
}

// Duplicates are kept, and queue order decides which word is tested first. The brain needs the
// list that Create adds; returning it allows chained calls.
FsmEntity& FsmContextExtensions::AddTrigger(FsmEntity& fsm, const std::string& trigger) {
    fsm.transitionTriggers().List.push_back(trigger);
    return fsm;
}

// An owner can have several brains; the first one flagged as head wins.
FsmEntity* FsmContextExtensions::FindHeadFsm(FsmContext& context, ::InstanceId owner) {
    for (FsmEntity* fsm : GetEntitiesWithOwner(context, owner)) {
        if (fsm->isHeadFsm()) return fsm;
    }
    return nullptr;
}

EFsmState FsmContextExtensions::GetCurrentStateType(FsmContext& context, ::InstanceId owner, FsmStateContext& states) {
    FsmEntity* fsm = FindHeadFsm(context, owner);
    if (fsm == nullptr) throw Platform::Exception("Creature " + owner.ToString() + " has no head state machine");
    FsmStateEntity* state = GetEntityWithId(states, fsm->currentState().Value);
    if (state == nullptr)
        throw Platform::Exception("State " + fsm->currentState().Value.ToString() + " of state machine " +
                                  fsm->id().Value.ToString() + " was not found");
    return state->stateImplementation().Reference->StateId();
}

// The list comes from a pool and stays out of it until the caller gives it back.
FsmPooledList& FsmContextExtensions::GetPooledEntities(Platform::Ecs::Group<FsmEntity>& group) {
    FsmPooledList& list = FsmPooledList::Spawn();
    group.GetEntities(list.List());
    return list;
}

// The two machines have separate node classes and enums, so FsmType chooses which cast to try. A
// node that does not match the expected class counts as not any-state.
bool FsmContextExtensions::IsAny(const AFsmStateBlueprint& node) {
    if (node.FsmType() == EFsmType::Scenario) {
        const auto* scenario = dynamic_cast<const Scenario::AScenarioFsmStateBlueprint*>(&node);
        return scenario != nullptr && scenario->Type() == Scenario::EScenarioFsmState::Any;
    }
    const auto* creature = dynamic_cast<const FsmStateBlueprint*>(&node);
    return creature != nullptr && creature->Type() == EFsmState::Any;
}

bool FsmContextExtensions::Test(ECondition condition, float a, float b) {
    // This is the smallest positive float, so Equal leaves no tolerance: 2.0 against 2.0 differs
    // by 0 and passes, 2.0 against 2.001 does not.
    const float epsilon = std::numeric_limits<float>::denorm_min();
    switch (condition) {
    case ECondition::Equal:
        return std::fabs(a - b) < epsilon;
    case ECondition::NotEqual:
        return std::fabs(a - b) > epsilon;
    case ECondition::Greater:
        return a > b;
    case ECondition::Less:
        return a < b;
    case ECondition::GreaterOrEqual:
        return a >= b;
    case ECondition::LessOrEqual:
        return a <= b;
    }
    // Reached only when the enum holds a number outside its named values.
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'condition', " +
                              std::to_string(static_cast<int>(condition)) + ")");
}

} // namespace Ecs::Fsm
