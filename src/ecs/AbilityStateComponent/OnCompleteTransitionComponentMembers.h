#pragma once

#include "combat/keys/Abilities/ITargetComponent.h"
#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.OnCompleteTransitionComponent: retargetable like every state link.
template <class Fields>
struct OnCompleteTransitionComponentMembers : Fields, ITargetComponent {
    using Fields::Target;

    void SetTarget(::InstanceId target) override { Target = target; }
};

} // namespace Ecs::Abilities
