#pragma once

#include "core/ids/AStringId.h"

namespace Ecs::Shared {

// The id of a batch of waves in the arena.
struct ArenaBatchId : Ecs::Keys::AStringId<ArenaBatchId> {
    using AStringId::AStringId;

    // The empty id.
    static ArenaBatchId None() { return ArenaBatchId(); }
};

} // namespace Ecs::Shared
