#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// A feature that is sold differently to each cohort.
struct FeatureId : Gaming::AId<FeatureId, std::string> {
    using AId::AId;
};

} // namespace Trade
