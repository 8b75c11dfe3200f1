/*
 * Prints the location id in brackets and converts to that LocationId by reference, so the result
 * is valid only while the component lives.
 */
#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>

namespace Ecs::Npc {

// The hand-written members of Ecs.Npc.PetLocationComponent.
template <class Fields>
struct PetLocationComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "PetLocation[" + Id.ToString() + "]"; }
    operator const ::Plan::LocationId&() const { return Id; }
};

} // namespace Ecs::Npc
