#pragma once

// Where bought offers were opened from: the set and tool offers as product-purchased listeners, the
// pet offer as its state turns to bought.

#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

class OffersContext;

namespace Shared {
class OffersContextProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What the offer purchase listeners keep.
struct OfferPurchaseAnalyticsListenerNeeds {
    OffersContext& _offers;
    Zelk::Analytics::IAnalytics& _analytics;
};

// A set offer bought at its discount product sends the stored "Offer.Cloth" source once.
class OfferClothPurchaseAnalyticsListener final : public TradeImplementation::IProductPurchasedListener,
                                                  private Platform::Di::Keeps<OfferPurchaseAnalyticsListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<TradeImplementation::IProductPurchasedListener>;
    static constexpr const char* SourceKey = "Offer.Cloth";

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

// A tool offer bought at its product sends the stored "Offer.Tools" source once, under the product.
class OfferToolsPurchaseAnalyticsListener final : public TradeImplementation::IProductPurchasedListener,
                                                  private Platform::Di::Keeps<OfferPurchaseAnalyticsListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<TradeImplementation::IProductPurchasedListener>;
    static constexpr const char* SourceKey = "Offer.Tools";

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

// What OfferStateAnalyticsSystem keeps.
struct OfferStateAnalyticsSystemNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// A pet offer that turns bought sends where it was opened from: "AutoOpen" with how often the
// offer had opened by itself, or "Shop".
class OfferStateAnalyticsSystem final : public AReactiveSystem<OffersEntity>,
                                        private Platform::Di::Keeps<OfferStateAnalyticsSystemNeeds> {
public:
    static constexpr const char* OpenTypeKey = "Offer.Pet.OpenType";
    static constexpr const char* AutoOpenKey = "Offer.Pet.AutoOpenKey";

    OfferStateAnalyticsSystem(const OfferStateAnalyticsSystemNeeds& needs, ::Shared::OffersContextProvider& offers);

    void OnBoughtPetOffer(const OffersEntity& offer);

protected:
    bool Filter(OffersEntity* entity) override;
    void React(std::vector<OffersEntity*>& entities) override;
};

} // namespace Ecs::Analytics
