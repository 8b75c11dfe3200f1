#pragma once

// The store reporters' interfaces that features below the reporters call: the revive, the
// resource-purchase screen and the platform store's purchase progress.

#include "economy/store/IStore.h"

#include <string>

namespace Trade {
class IProduct;
}

namespace Ecs::Analytics {

// A revive that succeeded.
class IReviveAnalytics {
public:
    virtual ~IReviveAnalytics() = default;
    virtual void Send(const Trade::IProduct& product) = 0;
};

// The resource-purchase screen.
class IBuyResourcesAnalytics {
public:
    virtual ~IBuyResourcesAnalytics() = default;
    // The screen opened for a station (its id) or a blueprint (its id).
    virtual void OnOpenScreen(const std::string& target) = 0;
    // A coins purchase there failed for lack of coins and the shop opens on its coins category.
    virtual void OnOpenShop() = 0;
};

// What the platform store tells of a product it sells.
struct StoreProduct {
    double LocalizedPrice = 0.0;
    std::string IsoCurrencyCode;
    std::string Receipt;
};

// The platform store's purchase progress.
class IStorePurchaseAnalytics {
public:
    virtual ~IStorePurchaseAnalytics() = default;
    virtual void OnStart(const std::string& sku) = 0;
    virtual void OnPurchase(const std::string& sku, Trade::EPurchaseResult result, bool mayBeRestored) = 0;
    virtual void OnConfirm(const std::string& sku) = 0;
    virtual void OnConfirmPurchaseProduct(const StoreProduct& storeProduct, const Trade::ProductId& productId) = 0;
    virtual void OnRevenue(const std::string& sku, const StoreProduct& storeProduct) = 0;
    virtual void OnFirstSubscription() = 0;
    virtual void OnDeviceId(const std::string& deviceId) = 0;
};

} // namespace Ecs::Analytics
