#pragma once

// The three cohorts with no features, for the project container until the store's cohort table is
// bound there. The player only keeps which cohort it is in; the store reads the features.

#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "platform/di/Injection.h"

#include <array>

namespace Saves {

class CohortSettingsStandIn final : public TradeImplementation::ICohortSettingsDatabase {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<TradeImplementation::ICohortSettingsDatabase>>;

    CohortSettingsStandIn() {
        using TradeImplementation::ECohortType;
        _entries[0].Type = ECohortType::Default;
        _entries[1].Type = ECohortType::Payer;
        _entries[2].Type = ECohortType::Vip;
    }

    const TradeImplementation::CohortSettingsEntry* Get(TradeImplementation::ECohortType type) const override {
        for (const auto& entry : _entries) {
            if (entry.Type == type) return &entry;
        }
        return nullptr;
    }

private:
    std::array<TradeImplementation::CohortSettingsEntry, 3> _entries;
};

} // namespace Saves
