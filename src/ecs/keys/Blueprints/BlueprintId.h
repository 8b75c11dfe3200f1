#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "ecs/keys/AStringId.h"

namespace Blueprints {

struct BlueprintId : Ecs::Keys::AStringId<BlueprintId> {
    using AStringId::AStringId;
};

} // namespace Blueprints
