#pragma once

// Timed offers as the catalogue makes them: one Offers entity per offer row, with a discount
// product of its own that the shop, the HUD and the offer windows sell the offer by.

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "ecs/Offers/OffersFwd.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class OffersContextProvider;
}

namespace TradeImplementation {

// Completes an offer entity after the factory has set its components.
class IOfferBuilder {
public:
    virtual ~IOfferBuilder() = default;
    virtual bool Accept(OffersEntity& offer) = 0;
    virtual void Build(OffersEntity& offer) = 0;
};

// Makes the timed offer of an offer row.
class IOfferFactory {
public:
    virtual ~IOfferFactory() = default;
    // Makes the offer's entity and its discount product; returns the entity.
    virtual OffersEntity& Create(const Assets::OfferEntry& entry) = 0;
};

// What OfferFactory keeps.
struct OfferFactoryNeeds {
    Shared::OffersContextProvider& _offers;
    IProductDatabase& _products;
    const IPriceFactory& _prices;
    IPaidProducts& _paidProducts;
    // Every accepting builder runs, in binding order.
    std::vector<IOfferBuilder*> _builders;
};

// Runs only while the catalogue is filled, after the ordinary products; keeps nothing of its own.
// A row whose product or discount SKU is unknown is refused before anything is made.
class OfferFactory final : public IOfferFactory, private Platform::Di::Keeps<OfferFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferFactory>;
    using Keeps::Keeps;

    OffersEntity& Create(const Assets::OfferEntry& entry) override;
};

} // namespace TradeImplementation
