/*
 * Scores single items by their type and turns those scores into an offer's minimum gear score. The
 * builder looks up the offer's product, asks the calculator about each granted record and writes
 * the result to the offer.
 */
#include "economy/store/gearscore/GearScoreCalculator.h"

#include "economy/store/EntryExtensions.h"
#include "ecs/Offers/OffersEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/Item.h"
#include "platform/core/Exception.h"

#include <cmath>

namespace TradeImplementation {

float GearScoreCalculator::GetGearScore(const ::Zelk::Storekeeper::ItemId& item) const {
    // Records that are no item end here, so the builder can pass in each record without checking
    // its kind first.
    if (!_items.Has(item)) return 0.0F;
    switch (_items.Get(item).Type) {
    case ::Zelk::Storekeeper::EItemType::Cloth: {
        const ::Storekeeper::Clothes::ClothItem& cloth = *_clothes.Get(item);
        const auto* defense = cloth.FindParameter(::Storekeeper::Clothes::EClothParameter::Defense);
        // A cloth without a Defense parameter is scored by durability alone: durability 60 gives
        // 60 / 3 = 20.
        const float amount = defense != nullptr ? defense->Amount : 0.0F;
        return (amount + static_cast<float>(cloth.Durability)) / 3.0F;
    }
    case ::Zelk::Storekeeper::EItemType::Weapon: {
        const ::Storekeeper::Weapons::WeaponItem& weapon = *_weapons.Get(item);
        return (Trade::EntryExtensions::GetDps(weapon) + static_cast<float>(weapon.Durability)) / 3.0F;
    }
    default:
        return 0.0F;
    }
}

bool OfferGearScoreBuilder::Accept(OffersEntity& /*offer*/) { return true; }

void OfferGearScoreBuilder::Build(OffersEntity& offer) {
    const ProductPtr product = _products.Get(offer.productId().Value);
    if (product == nullptr)
        throw Platform::Exception("The offer \"" + offer.offerId().Value.Value() + "\" names the product \"" +
                                  offer.productId().Value.Value() + "\", which is not in the catalogue");
    float sum = 0.0F;
    for (const Trade::ItemRecord& record : product->Outcome().List)
        sum += _calculator.GetGearScore(::Zelk::Storekeeper::ItemId(record.Id.Value()));
    // Item scores are already thirds, and their sum is divided by 3 once more: scores of 20 and 26
    // give 46 / 3 = 15.33, stored as 16. A product that grants nothing gives 0.
    offer.ReplaceMinimumGearScore(std::ceil(sum / 3.0F));
}

} // namespace TradeImplementation
