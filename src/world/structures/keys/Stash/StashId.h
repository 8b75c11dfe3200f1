#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Stash {

// The id of an entry of the stash database.
struct StashId : Gaming::AId<StashId, std::string> {
    using AId::AId;
};

} // namespace Stash
