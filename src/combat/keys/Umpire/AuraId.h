#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Ecs::Umpire {

// Names an aura of a character (and the timed auras of combat, which share the names). Equal when
// the strings are; hashes as its string; a string converts to an id explicitly, an id to its string
// implicitly. A default id holds the empty string and prints as it.
struct AuraId : Gaming::AId<AuraId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Umpire

template <>
struct std::hash<Ecs::Umpire::AuraId> {
    std::size_t operator()(const Ecs::Umpire::AuraId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Ecs::Umpire::AuraId> {
    static void AppendText(std::string& out, const Ecs::Umpire::AuraId& key) { out += key.Value(); }
    static bool IsMissing(const Ecs::Umpire::AuraId&) { return false; }
};
