#pragma once

// The settings row of a cohort as the player's Cohort component holds it; the store economy's
// configuration tables fill it.

#include "economy/store/keys/TradeImplementation/CohortFeature.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"
#include "platform/core/Exception.h"

#include <string_view>
#include <vector>

namespace TradeImplementation {

struct CohortSettingsEntry {
    ECohortType Type = ECohortType::Default;
    std::vector<CohortFeature> Features;

    // The first feature of that id; throws "no [{0}]" when the row does not sell it.
    const CohortFeature& GetFeature(std::string_view featureId) const {
        for (const CohortFeature& feature : Features) {
            if (feature.FeatureId == featureId) return feature;
        }
        throw Platform::Exception("no [" + std::string(featureId) + "]");
    }

    friend bool operator==(const CohortSettingsEntry&, const CohortSettingsEntry&) = default;
};

} // namespace TradeImplementation
