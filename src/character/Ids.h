#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Ecs::Umpire {

// A character table entry; printed as "@" and the id.
class CharacterId : public Gaming::AId<CharacterId, std::string, Gaming::EIdValue::Optional> {
public:
    using AId::AId;
    std::string ToString() const { return "@" + Value(); }
};

// A weapon or ability.
class WeaponId : public Gaming::AId<WeaponId, std::string, Gaming::EIdValue::Optional> {
public:
    using AId::AId;
    const std::string& ToString() const { return Value(); }
};

// A camera impulse of the weapons' impulse table.
class ImpulseId : public Gaming::AId<ImpulseId, std::string, Gaming::EIdValue::Optional> {
public:
    using AId::AId;
    const std::string& ToString() const { return Value(); }
};

} // namespace Ecs::Umpire

template <>
struct std::hash<Ecs::Umpire::CharacterId> {
    std::size_t operator()(const Ecs::Umpire::CharacterId& id) const { return id.Hash(); }
};
template <>
struct std::hash<Ecs::Umpire::WeaponId> {
    std::size_t operator()(const Ecs::Umpire::WeaponId& id) const { return id.Hash(); }
};
template <>
struct std::hash<Ecs::Umpire::ImpulseId> {
    std::size_t operator()(const Ecs::Umpire::ImpulseId& id) const { return id.Hash(); }
};
