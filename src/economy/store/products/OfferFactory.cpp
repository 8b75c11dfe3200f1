#include "economy/store/products/OfferFactory.h"

#include "core/ids/InstanceIdGenerator.h"
#include "economy/store/products/Product.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace TradeImplementation {

OffersEntity& OfferFactory::Create(const Assets::OfferEntry& entry) {
    // The content check refuses such rows; a row made in code is refused here, before the entity
    // exists, so a half-made offer never reaches the queues.
    const std::string row = "The offer \"" + entry.OfferId.Value() + "\"";
    ProductPtr product = _products.Has(entry.ProductId) ? _products.Get(entry.ProductId) : nullptr;
    if (product == nullptr)
        throw Platform::Exception(row + " names the product \"" + entry.ProductId.Value() +
                                  "\", which is not in the catalogue");
    if (!(entry.Duration >= -0x1p63f && entry.Duration < 0x1p63f))
        throw Platform::Exception(row + " has a duration that no whole number of seconds can hold");
    std::shared_ptr<Trade::IPrice> price = _prices.Create(entry.DiscountSku);

    // 1. The discount product's id: the product, a point, the offer.
    const Trade::ProductId discountProductId(entry.ProductId.Value() + "." + entry.OfferId.Value());

    // 2. The components, in the order the offers' rules list them.
    OffersContext& context = _offers;
    OffersEntity& offer = *context.CreateEntity();
    offer.AddId(Gaming::InstanceIdGenerator::GetNext());
    offer.AddOfferId(entry.OfferId);
    offer.AddProductId(entry.ProductId);
    offer.AddDiscountProductId(discountProductId);
    offer.AddOfferDuration(static_cast<std::int64_t>(std::trunc(entry.Duration)));
    offer.AddSku(entry.OriginalSku);
    offer.AddDiscountSku(entry.DiscountSku);
    offer.AddDiscount(entry.Discount);
    offer.AddOfferEndTime(0);
    offer.AddOfferType(entry.OfferType);
    offer.AddIconId(entry.IconId);
    offer.AddHudIconId(entry.HudIconId);
    offer.isOfferShowed(false);
    offer.isFirstRun(true);
    offer.isRepurchasable(entry.Repurchasable);
    offer.AddOfferState(Ecs::Offers::EOfferState::Available);
    offer.AddShowCount(entry.ShowCount);
    offer.AddShowRemain(entry.ShowCount);
    offer.AddRefuseCondition(entry.RefuseCondition);
    offer.AddOrder(entry.Order);
    offer.AddOfferGroup(entry.Group);
    offer.AddShopCohort(entry.Cohort);
    offer.AddMinimumGearScore(entry.MinimumGearScore);
    offer.AddMaximumGearScore(entry.MaximumGearScore);

    // 3. Every accepting builder runs; none stops the others.
    for (IOfferBuilder* builder : _builders) {
        if (builder->Accept(offer)) builder->Build(offer);
    }

    // 4, 5. The discount product sells what the regular one sells at the discount SKU's price.
    auto discountProduct =
        std::make_shared<Trade::Product>(discountProductId, std::move(price), product->Outcome(), product->Discount());
    _products.Add(discountProductId, discountProduct);
    _paidProducts.Add(discountProductId, std::move(discountProduct));

    // 6.
    return offer;
}

} // namespace TradeImplementation
