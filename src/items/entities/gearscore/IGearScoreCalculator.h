#pragma once

#include "items/storekeeper/ItemId.h"

namespace TradeImplementation {

// The score of an item kind, which the offers compare with their gear-score bands. The store's
// GearScoreCalculator rates clothes and weapons from their rows.
class IGearScoreCalculator {
public:
    virtual ~IGearScoreCalculator() = default;
    virtual float GetGearScore(const ::Zelk::Storekeeper::ItemId& item) const = 0;
};

} // namespace TradeImplementation
