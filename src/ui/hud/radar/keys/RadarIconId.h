#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Radar {

// The name of a radar picture in the icon database, say "Radar.Player". Equal, hashed and printed as
// its string; a string becomes one only explicitly, and it reads as its string wherever one is wanted.
struct RadarIconId : Gaming::AId<RadarIconId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Radar

template <>
struct std::hash<Ecs::Radar::RadarIconId> {
    std::size_t operator()(const Ecs::Radar::RadarIconId& id) const { return id.Hash(); }
};
