#pragma once

#include "core/ids/AId.h"

namespace Ecs::Shared {

// The id of a batch of waves in the arena.
struct ArenaBatchId : Gaming::AId<ArenaBatchId, std::string> {
    using AId::AId;

    // The empty id.
    static ArenaBatchId None() { return ArenaBatchId(); }
};

} // namespace Ecs::Shared
