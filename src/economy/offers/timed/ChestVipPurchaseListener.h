#pragma once

#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "platform/di/Injection.h"

#include <string_view>

class SharedContext;

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Offers {

// What ChestVipPurchaseListener keeps.
struct ChestVipPurchaseListenerNeeds {
    SharedContext& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Buying the VIP chest upgrade unlocks the VIP chest, and sends where the purchase came from when
// the window that sold it stored that.
class ChestVipPurchaseListener final : public TradeImplementation::IProductPurchasedListener,
                                       private Platform::Di::Keeps<ChestVipPurchaseListenerNeeds> {
public:
    static constexpr std::string_view ChestVipProduct = "Product.Chest.Upgrade.Vip";
    static constexpr std::string_view SourceKey = "Offer.Chest.Vip";

    using Injection = Platform::Di::Interfaces<TradeImplementation::IProductPurchasedListener>;

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

} // namespace Ecs::Offers
