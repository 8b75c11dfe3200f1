#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Ecs::Structures {

// The id of a set of interaction actions ("Action.Burglar"): the text, both ways.
struct ActionId : Gaming::AId<ActionId, std::string> {
    using AId::AId;
    ActionId(const char* value) : AId(std::string(value)) {}
    ActionId(std::string value) : AId(std::move(value)) {}

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Structures

template <>
struct std::hash<Ecs::Structures::ActionId> {
    std::size_t operator()(const Ecs::Structures::ActionId& id) const { return id.Hash(); }
};
