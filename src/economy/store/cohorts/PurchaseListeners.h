#pragma once

// The small reactions to bought products and to the inventory at start: the VIP customer, the latest
// real-money purchase, the motorcycle and the VIP chest.

#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <string_view>

class SharedContext;

namespace Ecs {
class IClock;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IPaidProducts;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace TradeImplementation {

// What MotorcycleAnalytics keeps.
struct MotorcycleAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Sends where the motorcycle purchase came from, when the funnel stored it.
class MotorcycleAnalytics : private Platform::Di::Keeps<MotorcycleAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void SendPurchaseAnalytics();
};

// What VipHandler keeps.
struct VipHandlerNeeds {
    SharedContext& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Buying the VIP product makes the player a VIP customer (the other customer bits stay).
class VipHandler final : public IProductPurchasedListener, private Platform::Di::Keeps<VipHandlerNeeds> {
public:
    static constexpr std::string_view VipProduct = "Product.Vip.Default";

    using Injection = Platform::Di::Interfaces<IProductPurchasedListener>;

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

// What MotorcyclePurchaseListener keeps.
struct MotorcyclePurchaseListenerNeeds {
    SharedContext& _shared;
    MotorcycleAnalytics& _analytics;
};

class MotorcyclePurchaseListener final : public IProductPurchasedListener,
                                         private Platform::Di::Keeps<MotorcyclePurchaseListenerNeeds> {
public:
    static constexpr std::string_view MotorcycleProduct = "Product.Motorcycle";

    using Injection = Platform::Di::Interfaces<IProductPurchasedListener>;

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

// What ChestVipInitializer keeps.
struct ChestVipInitializerNeeds {
    SharedContext& _shared;
    const Trade::IInventory& _inventory;
};

// Once when the project container starts: the VIP chest is there when the inventory holds its item.
class ChestVipInitializer final : public Platform::Di::IInitializable,
                                  private Platform::Di::Keeps<ChestVipInitializerNeeds> {
public:
    static constexpr std::string_view ChestItem = "Chest.Upgrade";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace TradeImplementation

namespace Ecs::Shared {

// What RefreshLatestPurchaseTimestampListener keeps.
struct RefreshLatestPurchaseTimestampListenerNeeds {
    SharedContext& _shared;
    const TradeImplementation::IPaidProducts& _paid;
    const Ecs::IClock& _clock;
};

// A real-money purchase stamps the player's latest purchase and marks them payment compliant. Only
// the products of the paid table count: their quantity variants are not in it.
class RefreshLatestPurchaseTimestampListener final
    : public TradeImplementation::IProductPurchasedListener,
      private Platform::Di::Keeps<RefreshLatestPurchaseTimestampListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<TradeImplementation::IProductPurchasedListener>;

    using Keeps::Keeps;

    void OnProductPurchased(const Trade::ProductId& productId) override;
};

} // namespace Ecs::Shared
