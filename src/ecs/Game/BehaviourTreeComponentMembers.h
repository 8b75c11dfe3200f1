#pragma once

#include "ai/arbolet/keys/Arbolet/Core/BehaviourTree.h"
#include "platform/ecs/Component.h"

namespace Ecs::Games {

// The hand-written members of Ecs.Games.BehaviourTreeComponent.
// A tree may hold its own creature (the "Owner" its host writes into the blackboard), so a component
// waiting in its pool must not keep the tree: the creature would stay retained after its end.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BehaviourTreeComponentMembers : Fields {
    using Fields::Reference;

protected:
    void OnReleased() override { Reference.reset(); }
};

} // namespace Ecs::Games
