#pragma once

// Least stand-in: the Dudero components need this type now; the mutation screens complete it.

#include "core/ids/AId.h"

namespace Ecs::Umpire {

// Names a mutation branch.
struct BranchId : Gaming::AId<BranchId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Umpire
