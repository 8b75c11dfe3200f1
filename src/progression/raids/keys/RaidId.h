#pragma once

// A raid of the raid table, by its id; the entity indices and the raid save key on it.

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Raids {

struct RaidId : Gaming::AId<RaidId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Raids
