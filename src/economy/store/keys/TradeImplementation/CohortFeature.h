#pragma once

#include "economy/store/keys/TradeImplementation/ECohortFeatureType.h"

#include <string>

namespace TradeImplementation {

// How one feature is sold to a cohort.
struct CohortFeature {
    std::string FeatureId;
    ECohortFeatureType Type = ECohortFeatureType::Ads;

    friend bool operator==(const CohortFeature&, const CohortFeature&) = default;
};

} // namespace TradeImplementation
