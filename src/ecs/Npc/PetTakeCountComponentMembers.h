/*
 * Prints the count in decimal between brackets, so a Value of 3 reads PetTakeCount[3]; the
 * string_view argument is ignored.
 */
#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Npc {

// The hand-written members of Ecs.Npc.PetTakeCountComponent.
template <class Fields>
struct PetTakeCountComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "PetTakeCount[" + std::to_string(Value) + "]"; }
};

} // namespace Ecs::Npc
