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

// Sends where the motorcycle purchase came from, when the funnel stored it.
class MotorcycleAnalytics {
public:
    explicit MotorcycleAnalytics(Zelk::Analytics::IAnalytics& analytics) : _analytics(analytics) {}

    void SendPurchaseAnalytics();

private:
    Zelk::Analytics::IAnalytics& _analytics;
};

// Buying the VIP product makes the player a VIP customer (the other customer bits stay).
class VipHandler final : public IProductPurchasedListener {
public:
    static constexpr std::string_view VipProduct = "Product.Vip.Default";

    using Injection = Platform::Di::Interfaces<IProductPurchasedListener>;

    VipHandler(SharedContext& shared, Zelk::Analytics::IAnalytics& analytics)
        : _shared(shared), _analytics(analytics) {}

    void OnProductPurchased(const Trade::ProductId& productId) override;

private:
    SharedContext& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
};

class MotorcyclePurchaseListener final : public IProductPurchasedListener {
public:
    static constexpr std::string_view MotorcycleProduct = "Product.Motorcycle";

    using Injection = Platform::Di::Interfaces<IProductPurchasedListener>;

    MotorcyclePurchaseListener(SharedContext& shared, MotorcycleAnalytics& analytics)
        : _shared(shared), _analytics(analytics) {}

    void OnProductPurchased(const Trade::ProductId& productId) override;

private:
    SharedContext& _shared;
    MotorcycleAnalytics& _analytics;
};

// Once when the project container starts: the VIP chest is there when the inventory holds its item.
class ChestVipInitializer final : public Platform::Di::IInitializable {
public:
    static constexpr std::string_view ChestItem = "Chest.Upgrade";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    ChestVipInitializer(SharedContext& shared, const Trade::IInventory& inventory)
        : _shared(shared), _inventory(inventory) {}

    void Initialize() override;

private:
    SharedContext& _shared;
    const Trade::IInventory& _inventory;
};

} // namespace TradeImplementation

namespace Ecs::Shared {

// A real-money purchase stamps the player's latest purchase and marks them payment compliant. Only
// the products of the paid table count: their quantity variants are not in it.
class RefreshLatestPurchaseTimestampListener final : public TradeImplementation::IProductPurchasedListener {
public:
    using Injection = Platform::Di::Interfaces<TradeImplementation::IProductPurchasedListener>;

    RefreshLatestPurchaseTimestampListener(SharedContext& shared, const TradeImplementation::IPaidProducts& paid,
                                           const Ecs::IClock& clock)
        : _shared(shared), _paid(paid), _clock(clock) {}

    void OnProductPurchased(const Trade::ProductId& productId) override;

private:
    SharedContext& _shared;
    const TradeImplementation::IPaidProducts& _paid;
    const Ecs::IClock& _clock;
};

} // namespace Ecs::Shared
