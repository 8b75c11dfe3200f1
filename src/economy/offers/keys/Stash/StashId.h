#pragma once

#include "core/ids/AId.h"

namespace Stash {

// The key of a stash row of the stash table and the value of a stash structure's Stash component.
// An id without a string equals only another one without, and prints as "".
struct StashId : Gaming::AId<StashId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;
};

} // namespace Stash
