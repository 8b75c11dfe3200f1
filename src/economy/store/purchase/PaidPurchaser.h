#pragma once

// Products for real money, through the platform's billing. Goods are given only for a payment that
// succeeded, then saved at once, and only then is the transaction finished: a stop in between
// delivers the payment again at the next start, which completes it the same way without a caller
// and tells the restored-purchase listeners. Goods that wait in memory hold the finish until they
// are given and saved.

#include "economy/store/PurchaseHolds.h"
#include "economy/store/purchase/StoreController.h"
#include "platform/billing/IBilling.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SharedContext;

namespace Ecs::Analytics {
class IStorePurchaseAnalytics;
}
namespace Saves {
class ISaveBridge;
}
namespace TradeImplementation {
class ICohortHandler;
class IPaidProducts;
namespace Assets {
class SkuDatabase;
}
} // namespace TradeImplementation
namespace Zelk::Analytics {
class IAnalytics;
}

namespace TradeImplementation {

// What PaidPurchaser keeps.
struct PaidPurchaserNeeds {
    Platform::Billing::IBilling& _billing;
    const Assets::SkuDatabase& _skus;
    const IPaidProducts& _paid;
    IOutcomeFiller& _outcome;
    SharedContext& _shared;
    ICohortHandler& _cohort;
    Zelk::Analytics::IAnalytics& _analytics;
    Saves::ISaveBridge& _save;
    std::vector<Trade::IRestoredPurchaseListener*> _restoredListeners;
    Ecs::Analytics::IStorePurchaseAnalytics& _storeAnalytics;
};

class PaidPurchaser final : public IPurchaser,
                            public Trade::IPurchaseHolds,
                            public Platform::Di::IInitializable,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<PaidPurchaserNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaser, Trade::IPurchaseHolds, Platform::Di::IInitializable,
                                               Platform::Di::IDisposable>;

    using Keeps::Keeps;
    PaidPurchaser(const PaidPurchaser&) = delete;
    PaidPurchaser& operator=(const PaidPurchaser&) = delete;

    // Initializes the billing with the SKU table and listens to its late answers.
    void Initialize() override;
    void Dispose() override;

    bool CanBuy(const Trade::IProduct& product) override;
    // Ends once the billing answers: Success after the goods were given; Failure, giving nothing,
    // when cancelled, failed, busy or owned already. A pending payment waits for its outcome.
    void Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) override;
    // A hold on the payment that is answering now; the payment is finished once every hold taken
    // on it is released (after a save), never while one is out.
    Trade::PurchaseHold Hold() override;
    // Payments whose finish waits for a hold.
    std::size_t Held() const { return _held.size(); }

private:
    // Puts back the active subscriptions the store reports, each id once; nothing is granted again.
    void OnRestored(const Platform::Billing::Ownership& owned);
    struct Waiting {
        const Trade::IProduct* Product = nullptr;
        Trade::PurchaseCallback Callback;
    };

    void OnAnswer(const Platform::Billing::PurchaseAnswer& answer);
    void Complete(const Trade::IProduct& product, const Platform::Billing::PurchaseAnswer& answer,
                  const Trade::PurchaseCallback& callback);
    const Trade::IProduct* FindBySku(const std::string& sku) const;
    void Finish(const std::string& transaction, const std::string& sku);
    void Released(const std::string& transaction);

    // The purchases waiting for the billing, by store SKU.
    std::map<std::string, Waiting> _waiting;
    // The transaction answering now, and the held ones with their count of holds and SKU.
    std::optional<std::string> _answering;
    std::string _answeringSku;
    std::map<std::string, std::pair<int, std::string>> _held;
    // A hold may outlive the purchaser; its release then does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::uint64_t _updates = 0;
    bool _subscribed = false;
    bool _restoring = false;
};

} // namespace TradeImplementation
