#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Ecs::Combat {

// The kind of a projectile: the key of the projectile table's rows, named by weapon rows and by the
// creatures' abilities. Ids compare ordinally ("Bullet" is not "bullet").
struct ProjectileId : Gaming::AId<ProjectileId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Combat

template <>
struct std::hash<Ecs::Combat::ProjectileId> {
    std::size_t operator()(const Ecs::Combat::ProjectileId& id) const { return id.Hash(); }
};
