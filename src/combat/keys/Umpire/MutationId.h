#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Umpire {

// Names a mutation: a row of the mutation table. Prints as its string.
struct MutationId : Gaming::AId<MutationId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Umpire
