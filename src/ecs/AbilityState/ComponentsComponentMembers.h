#pragma once

#include "platform/ecs/Component.h"

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.ComponentsComponent: it reads as its id array.
template <class Fields>
struct ComponentsComponentMembers : Fields {
    using Fields::Array;

    operator const decltype(Fields::Array) & () const { return Array; }
};

} // namespace Ecs::Abilities
