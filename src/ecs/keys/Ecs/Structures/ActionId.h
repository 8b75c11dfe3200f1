#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Structures {

// The id of an interaction action.
struct ActionId : Gaming::AId<ActionId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Structures
