#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Blueprints {

struct BlueprintId : Ecs::Keys::AStringId<BlueprintId> {
    using AStringId::AStringId;
};

} // namespace Blueprints
