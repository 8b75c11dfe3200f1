#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Structures {

// The id of an interaction action.
struct ActionId : Ecs::Keys::AStringId<ActionId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Structures
