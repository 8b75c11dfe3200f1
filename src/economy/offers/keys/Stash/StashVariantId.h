#pragma once

#include "core/ids/AId.h"

namespace Stash {

// The id of a stash variant; prints as its string, "" when it has none.
struct StashVariantId : Gaming::AId<StashVariantId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;
};

} // namespace Stash
