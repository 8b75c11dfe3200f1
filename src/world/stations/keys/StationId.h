#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Stations {

// The id of a station definition; equal when the strings are equal, printed as the bare string.
struct StationId : Gaming::AId<StationId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Stations

template <>
struct std::hash<Stations::StationId> {
    std::size_t operator()(const Stations::StationId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Stations::StationId> {
    static void AppendText(std::string& out, const Stations::StationId& key) { out += key.Value(); }
    static bool IsMissing(const Stations::StationId&) { return false; }
};
