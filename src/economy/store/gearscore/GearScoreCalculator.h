#pragma once

// How good one item kind is, which the timed offers compare with their gear-score bands, and the
// builder that derives an offer's lower band from what it sells.

#include "economy/store/products/OfferFactory.h"
#include "economy/store/products/ProductDatabases.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/gearscore/IGearScoreCalculator.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// What GearScoreCalculator keeps.
struct GearScoreCalculatorNeeds {
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::Clothes::IClothDatabase& _clothes;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
};

// In single precision: a cloth scores (its Defense amount + its durability) / 3, a weapon (its
// damage per second + its durability) / 3; any other type, or an id the items lack, scores 0.
class GearScoreCalculator final : public IGearScoreCalculator, private Platform::Di::Keeps<GearScoreCalculatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGearScoreCalculator>;
    using Keeps::Keeps;

    float GetGearScore(const ::Zelk::Storekeeper::ItemId& item) const override;
};

// What OfferGearScoreBuilder keeps.
struct OfferGearScoreBuilderNeeds {
    const IProductDatabase& _products;
    const IGearScoreCalculator& _calculator;
};

// Sets an offer's minimum gear score to a third of the scores of what its product grants, rounded
// up; records that are no item (coins, say) add 0. Takes every offer.
class OfferGearScoreBuilder final : public IOfferBuilder, private Platform::Di::Keeps<OfferGearScoreBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferBuilder>;
    using Keeps::Keeps;

    bool Accept(OffersEntity& offer) override;
    void Build(OffersEntity& offer) override;
};

} // namespace TradeImplementation
