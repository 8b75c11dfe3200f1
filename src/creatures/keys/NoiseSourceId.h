#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Ecs::Games {

// The key of a noise-source table row, named by weapon and tool rows. Ids compare ordinally; there
// is no "none": a row with an empty id simply makes no noise.
struct NoiseSourceId : Gaming::AId<NoiseSourceId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Games

template <>
struct std::hash<Ecs::Games::NoiseSourceId> {
    std::size_t operator()(const Ecs::Games::NoiseSourceId& id) const { return id.Hash(); }
};
