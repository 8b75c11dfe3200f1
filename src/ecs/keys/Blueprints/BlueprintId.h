#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Blueprints {

struct BlueprintId : Gaming::AId<BlueprintId, std::string> {
    using AId::AId;
};

} // namespace Blueprints
