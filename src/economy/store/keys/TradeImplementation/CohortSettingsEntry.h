#pragma once

// The settings row of a cohort as the player's Cohort component holds it; the store economy's
// configuration tables fill it.

#include "economy/store/keys/TradeImplementation/CohortFeature.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"

#include <vector>

namespace TradeImplementation {

struct CohortSettingsEntry {
    ECohortType Type = ECohortType::Default;
    std::vector<CohortFeature> Features;

    friend bool operator==(const CohortSettingsEntry&, const CohortSettingsEntry&) = default;
};

} // namespace TradeImplementation
