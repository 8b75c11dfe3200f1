#pragma once

// The store: whether the player can pay for a product, the purchaser that takes the payment for
// its method, and the purchase signals around every purchase it tries.

#include "economy/store/IStore.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductFactory;
class IRewardedAdvertiseProvider;
class IOutcomeFiller;
namespace Assets {
class ProductsDatabaseAsset;
struct ProductEntry;
} // namespace Assets
} // namespace TradeImplementation
namespace Zelk::Statistics {
class IStatistics;
}

namespace TradeImplementation {

class IAffordanceChecker {
public:
    virtual ~IAffordanceChecker() = default;
    virtual bool IsAffordable(const Trade::IProduct& product) = 0;
};

class IAffordanceCheckerFacade {
public:
    virtual ~IAffordanceCheckerFacade() = default;
    virtual bool IsAffordable(const Trade::IProduct& product) = 0;
};

// What AffordanceCheckerFacade keeps.
struct AffordanceCheckerFacadeNeeds {
    std::vector<IAffordanceChecker*> _checkers;
};

// Yes as soon as one checker, in binding order, says yes.
class AffordanceCheckerFacade final : public IAffordanceCheckerFacade,
                                      private Platform::Di::Keeps<AffordanceCheckerFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAffordanceCheckerFacade>;
    explicit AffordanceCheckerFacade(const AffordanceCheckerFacadeNeeds& needs) : Keeps(needs) {}
    bool IsAffordable(const Trade::IProduct& product) override;
};

// What CurrencyAffordanceChecker keeps.
struct CurrencyAffordanceCheckerNeeds {
    const Trade::IInventory& _inventory;
};

// The inventory holds the discounted price of the price's currency.
class CurrencyAffordanceChecker final : public IAffordanceChecker,
                                        private Platform::Di::Keeps<CurrencyAffordanceCheckerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAffordanceChecker>;
    using Keeps::Keeps;
    bool IsAffordable(const Trade::IProduct& product) override;
};

// What AdvertiseAffordanceChecker keeps.
struct AdvertiseAffordanceCheckerNeeds {
    IRewardedAdvertiseProvider& _provider;
};

// A rewarded video can be shown now.
class AdvertiseAffordanceChecker final : public IAffordanceChecker,
                                         private Platform::Di::Keeps<AdvertiseAffordanceCheckerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAffordanceChecker>;
    using Keeps::Keeps;
    bool IsAffordable(const Trade::IProduct& product) override;
};

class FreeAffordanceChecker final : public IAffordanceChecker {
public:
    using Injection = Platform::Di::Interfaces<IAffordanceChecker>;
    bool IsAffordable(const Trade::IProduct& product) override;
};

// Every other method, that is a paid product: the platform store decides.
class DefaultAffordanceChecker final : public IAffordanceChecker {
public:
    using Injection = Platform::Di::Interfaces<IAffordanceChecker>;
    bool IsAffordable(const Trade::IProduct& product) override;
};

// Takes the payment of one purchase method and has the outcome given. The product is the
// catalogue's, which outlives every purchase.
class IPurchaser {
public:
    virtual ~IPurchaser() = default;
    virtual bool CanBuy(const Trade::IProduct& product) = 0;
    virtual void Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) = 0;
};

class IPurchasersFacade {
public:
    virtual ~IPurchasersFacade() = default;
    virtual void Purchase(const Trade::IProduct& product, Trade::PurchaseCallback callback) = 0;
};

// The plain facade as its proxy asks for it: the composition binds the plain one for the proxy
// alone, beside the proxy that everybody else gets as the IPurchasersFacade.
class IPlainPurchasersFacade : public IPurchasersFacade {};

// What PurchasersFacade keeps.
struct PurchasersFacadeNeeds {
    std::vector<IPurchaser*> _purchasers;
};

// The first purchaser, in binding order, that can buy the product gets it; Failure when none can.
class PurchasersFacade final : public IPlainPurchasersFacade, private Platform::Di::Keeps<PurchasersFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchasersFacade, IPlainPurchasersFacade>;
    explicit PurchasersFacade(const PurchasersFacadeNeeds& needs) : Keeps(needs) {}
    void Purchase(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
};

// What SignalPurchasersProxyFacade keeps.
struct SignalPurchasersProxyFacadeNeeds {
    IPlainPurchasersFacade& _facade;
    Platform::Di::SignalBus& _bus;
};

// What everybody gets as the purchasers' facade: the purchase signal before and after. A purchase
// that throws before it ended still ends, with Failure, so nothing waits for it for ever.
class SignalPurchasersProxyFacade final : public IPurchasersFacade,
                                          private Platform::Di::Keeps<SignalPurchasersProxyFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchasersFacade>;
    using Keeps::Keeps;
    void Purchase(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
};

// Declares the purchase signal, optional, unless the bus has it.
void DeclareOnPurchaseSignal(Platform::Di::SignalBus& bus);

// What CurrencyPurchaser keeps.
struct CurrencyPurchaserNeeds {
    Trade::IInventory& _inventory;
    IOutcomeFiller& _outcome;
};

class CurrencyPurchaser final : public IPurchaser, private Platform::Di::Keeps<CurrencyPurchaserNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaser>;
    using Keeps::Keeps;
    bool CanBuy(const Trade::IProduct& product) override;
    void Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
};

// What AdvertisePurchaser keeps.
struct AdvertisePurchaserNeeds {
    IRewardedAdvertiseProvider& _provider;
    Trade::IInventory& _inventory;
    IOutcomeFiller& _outcome;
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts finished adverts on the product's advert counter, which a purchase never lowers: once it
// reached the amount, every further finished advert of the product gives the outcome.
class AdvertisePurchaser final : public IPurchaser, private Platform::Di::Keeps<AdvertisePurchaserNeeds> {
public:
    static constexpr const char* WatchedCounter = "Advertise.Watched";

    using Injection = Platform::Di::Interfaces<IPurchaser>;
    using Keeps::Keeps;
    bool CanBuy(const Trade::IProduct& product) override;
    void Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
};

// What FreePurchaser keeps.
struct FreePurchaserNeeds {
    IOutcomeFiller& _outcome;
};

class FreePurchaser final : public IPurchaser, private Platform::Di::Keeps<FreePurchaserNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaser>;
    using Keeps::Keeps;
    bool CanBuy(const Trade::IProduct& product) override;
    void Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
};

// What StoreController keeps.
struct StoreControllerNeeds {
    const Assets::ProductsDatabaseAsset& _asset;
    IProductDatabase& _products;
    IAffordanceCheckerFacade& _affordance;
    IPurchasersFacade& _purchasers;
    const IProductFactory& _factory;
};

class StoreController final : public Trade::IStore, private Platform::Di::Keeps<StoreControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Trade::IStore>;

    // Throws on two product rows of one id.
    explicit StoreController(const StoreControllerNeeds& needs);

    bool IsAffordable(const Trade::ProductId& id) override;
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override;
    void Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) override;

private:
    std::unordered_map<std::string, const Assets::ProductEntry*> _rows;
};

} // namespace TradeImplementation
