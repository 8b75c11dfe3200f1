/*
 * Turns an offer id into the data a backpack window draws: price texts, discount and seconds left,
 * the backpack with two of its parameters, and the bonus items. BuildOffer leads: it finds the
 * offer in the Offers context, follows its product id to the product's outcome list and sorts that
 * list with IsBackpack, while ReadParameter supplies the numbers of a backpack found there. An
 * offer that lacks some part still yields a result with the rest filled in.
 */
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"

#include "core/time/Clock.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/logging/D.h"

#include <cmath>
#include <limits>
#include <string>

namespace Ui::Offers {

namespace {

// Whole seconds as the 32 bits the windows count with, held at the nearest end beyond them.
std::int32_t Saturated(std::int64_t seconds) {
    // The bounds are tested before the cast because a 64-bit difference such as 3000000000 does
    // not fit in 32 bits; here it becomes 2147483647.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

std::int32_t Truncated(float amount) {
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
    if (std::isnan(amount)) return 0;
    // A float cannot hold 2147483647 and the literal rounds to 2147483648, so this test catches
    // the first value the cast could not take. Within the bounds the fraction is dropped toward
    // zero: 2.9 gives 2 and -2.9 gives -2.
    if (amount >= 2147483647.0F) return std::numeric_limits<std::int32_t>::max();
    if (amount <= -2147483648.0F) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(amount);
}

std::string PriceText(const TradeImplementation::IPaidProducts& paid, const Trade::SkuId& sku) {
    const TradeImplementation::ProductPtr product = paid.Get(sku);
    return product != nullptr ? product->Price().Text() : std::string();
}

} // namespace

BackpackOfferInfoFiller::BackpackInfo BackpackOfferInfoFiller::IsBackpack(const Zelk::Storekeeper::ItemId& id) const {
    // Each failed test returns the default result, false with both pointers null, so callers test
    // the flag before they follow a pointer.
    if (!_items.Has(id)) return {};
    const Zelk::Storekeeper::Item& item = _items.Get(id);
    if (item.Type != Zelk::Storekeeper::EItemType::Cloth || !_clothes.Has(id)) return {};
    const Storekeeper::Clothes::ClothItem& cloth = *_clothes.Get(id);
    if (cloth.TypeId != Ecs::Shared::ECloth::Bag) return {};
    return {true, &item, &cloth};
}

std::int32_t BackpackOfferInfoFiller::ReadParameter(const Storekeeper::Clothes::ClothItem& cloth,
                                                    Storekeeper::Clothes::EClothParameter type,
                                                    const Zelk::Storekeeper::ItemId& item, std::string_view tag) {
    const Storekeeper::Clothes::ClothParameter* parameter = cloth.FindParameter(type);
    if (parameter == nullptr) {
        D::Error(std::string(tag), "the backpack \"" + item.Value() + "\" has no " +
                                       Storekeeper::Clothes::ToString(type) + " parameter; 0 is read");
        return 0;
    }
    return Truncated(parameter->Amount);
}

BackpackOfferInfo BackpackOfferInfoFiller::BuildOffer(const TradeImplementation::Assets::OfferId& id) const {
    BackpackOfferInfo info;
    OffersEntity* offer = GetEntityWithOfferId(_offers.Context(), id);
    if (offer == nullptr) {
        D::Error("[BackpackOfferInfoFiller]", "no offer \"" + id.Value() + "\" to show");
        return info;
    }

    // The discount sku feeds Price and the plain sku feeds FakePrice; an offer without one of them
    // leaves that text as it was built.
    if (offer->hasDiscountSku()) info.Price = PriceText(_paid, offer->discountSku().Value);
    if (offer->hasSku()) info.FakePrice = PriceText(_paid, offer->sku().Value);

    const Ecs::Offers::EDiscount discount =
        offer->hasDiscount() ? offer->discount().Value : Ecs::Offers::EDiscount::None;
    info.DiscountImage = "Discount." + Ecs::Offers::ToName(discount);
    info.IsDiscount = discount != Ecs::Offers::EDiscount::None;

    // An offer never shown has no end time yet; it counts from 0 as the stored 0 would.
    const std::int64_t endTime = offer->hasOfferEndTime() ? offer->offerEndTime().Timestamp : 0;
    // An end at 1000 with the clock at 400 gives 600; an end already passed gives a negative
    // number.
    info.DiscountDuration = Saturated(endTime - _clock.Timestamp());

    // Prices and discount are filled by now, so an offer without a product still returns them,
    // with no backpack and no bonus.
    if (!offer->hasProductId()) return info;
    const TradeImplementation::ProductPtr product = _products.Get(offer->productId().Value);
    if (product == nullptr) return info;
    for (const Trade::ItemRecord& record : product->Outcome().List) {
        // Currency is sorted out before the item lookup and enters the bonus list under the Coins
        // id.
        if (record.IsCurrency()) {
            info.Bonus.push_back({Trade::ItemIdKeys::Coins, record.Quantity});
            continue;
        }
        const Zelk::Storekeeper::ItemId item(record.Id.Value());
        const BackpackInfo backpack = IsBackpack(item);
        if (!backpack.IsBackpack) {
            info.Bonus.push_back({item, record.Quantity});
            continue;
        }
        // A backpack never enters the bonus list. Should the outcome hold two, the later one
        // overwrites the id and both numbers.
        info.BackpackId = backpack.Item->TypeId.Value();
        info.Size = ReadParameter(*backpack.Cloth, Storekeeper::Clothes::EClothParameter::InventorySlotsMax, item,
                                  "[BackpackOfferInfoFiller]");
        info.Broke = ReadParameter(*backpack.Cloth, Storekeeper::Clothes::EClothParameter::SlotsBrokeOnDeath, item,
                                   "[BackpackOfferInfoFiller]");
    }
    return info;
}

} // namespace Ui::Offers
