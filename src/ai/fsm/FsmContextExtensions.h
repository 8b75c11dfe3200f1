#pragma once

#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "core/collections/APooledList.h"
#include "core/ids/InstanceId.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "platform/ecs/Group.h"

#include <string>

namespace Ecs::Fsm {

using FsmPooledList = Zelk::Extensions::APooledList<FsmEntity*>;

// Helpers of brains and their states, all static.
struct FsmContextExtensions {
    // A new brain: a new id and an empty trigger list.
    static FsmEntity& Create(FsmContext& context);

    // Queues a trigger word for the brain's next active update.
    static FsmEntity& AddTrigger(FsmEntity& fsm, const std::string& trigger);

    // The owner's head brain, or null.
    static FsmEntity* FindHeadFsm(FsmContext& context, ::InstanceId owner);

    // The kind of the head brain's current state; throws when the owner has none.
    static EFsmState GetCurrentStateType(FsmContext& context, ::InstanceId owner, FsmStateContext& states);

    // A pooled copy of the group: Dispose it (or hold it in a Scope) when done.
    static FsmPooledList& GetPooledEntities(Platform::Ecs::Group<FsmEntity>& group);

    // An any-state node of either machine.
    static bool IsAny(const AFsmStateBlueprint& node);

    // Compares two numbers; throws a range error on an unknown comparison.
    static bool Test(ECondition condition, float a, float b);
};

} // namespace Ecs::Fsm
