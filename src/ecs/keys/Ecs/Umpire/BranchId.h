#pragma once

// Least stand-in: the Dudero components need this type now; the mutation screens complete it.

#include "core/ids/AStringId.h"

namespace Ecs::Umpire {

// Names a mutation branch.
struct BranchId : Ecs::Keys::AStringId<BranchId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Umpire
