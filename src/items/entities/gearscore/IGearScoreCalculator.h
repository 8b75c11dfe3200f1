#pragma once

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// The score of an item kind, which the offers compare with their gear-score bands.
class IGearScoreCalculator {
public:
    virtual ~IGearScoreCalculator() = default;
    virtual float GetGearScore(const ::Zelk::Storekeeper::ItemId& item) const = 0;
};

// Scores every kind 0 until the store's calculator over the cloth and weapon rows is built.
class GearScoreCalculator final : public IGearScoreCalculator {
public:
    using Injection = Platform::Di::Interfaces<IGearScoreCalculator>;

    float GetGearScore(const ::Zelk::Storekeeper::ItemId& /*item*/) const override { return 0.0F; }
};

} // namespace TradeImplementation
