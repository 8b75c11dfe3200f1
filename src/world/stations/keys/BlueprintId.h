#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Blueprints {

// The id of a recipe; equal when the strings are equal, printed as the bare string.
struct BlueprintId : Gaming::AId<BlueprintId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Blueprints

template <>
struct std::hash<Blueprints::BlueprintId> {
    std::size_t operator()(const Blueprints::BlueprintId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Blueprints::BlueprintId> {
    static void AppendText(std::string& out, const Blueprints::BlueprintId& key) { out += key.Value(); }
    static bool IsMissing(const Blueprints::BlueprintId&) { return false; }
};
