#pragma once

#include "economy/store/keys/TradeImplementation/CohortSettingsEntry.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"

namespace TradeImplementation {

// The settings row of each cohort, as the player's Cohort component takes it.
class ICohortSettingsDatabase {
public:
    virtual ~ICohortSettingsDatabase() = default;
    // Null, with a logged error, when the table has no row of that cohort.
    virtual const CohortSettingsEntry* Get(const ECohortType& type) const = 0;
};

} // namespace TradeImplementation
