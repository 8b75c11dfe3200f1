#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Stash {

// The id of a stash penalty; it prints marked: "@" then its string.
struct StashPenaltyId : Gaming::AId<StashPenaltyId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;

    std::string ToString() const { return "@" + Value(); }
};

} // namespace Stash
