#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Stash {

// The id of an entry of the stash database.
struct StashId : Ecs::Keys::AStringId<StashId> {
    using AStringId::AStringId;
};

} // namespace Stash
