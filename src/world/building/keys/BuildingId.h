#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Ecs::Building {

// The catalogue id of a piece; it doubles as the trade-item id of a piece the player holds. Two ids
// are equal when their strings are; an id converts to and from its string and prints as it.
struct BuildingId : Gaming::AId<BuildingId, std::string> {
    using AId::AId;
    BuildingId() = default;
    BuildingId(std::string value) : AId(std::move(value)) {}   // NOLINT: converts from its string
    BuildingId(const char* value) : AId(std::string(value)) {} // NOLINT: and from a literal

    operator const std::string&() const { return Value(); } // NOLINT: and back

    // The empty id.
    static BuildingId None() { return BuildingId(); }
    bool IsNone() const { return Value().empty(); }
};

} // namespace Ecs::Building

template <>
struct std::hash<Ecs::Building::BuildingId> {
    std::size_t operator()(const Ecs::Building::BuildingId& id) const { return id.Hash(); }
};
