#pragma once

// The three cohorts with no features: the player keeps only which cohort it is in.

#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"

#include <array>

namespace Support::Economy {

class ThreeCohorts final : public TradeImplementation::ICohortSettingsDatabase {
public:
    ThreeCohorts() {
        using TradeImplementation::ECohortType;
        _entries[0].Type = ECohortType::Default;
        _entries[1].Type = ECohortType::Payer;
        _entries[2].Type = ECohortType::Vip;
    }

    const TradeImplementation::CohortSettingsEntry* Get(const TradeImplementation::ECohortType& type) const override {
        for (const auto& entry : _entries) {
            if (entry.Type == type) return &entry;
        }
        return nullptr;
    }

private:
    std::array<TradeImplementation::CohortSettingsEntry, 3> _entries;
};

} // namespace Support::Economy
