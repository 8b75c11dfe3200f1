#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Umpire {

// Names a mutation branch: a row of the branch table. An id without a string prints as the empty text.
struct BranchId : Gaming::AId<BranchId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;
};

} // namespace Ecs::Umpire
