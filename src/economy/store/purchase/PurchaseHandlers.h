#pragma once

// Who hears about purchases: the project's product-purchased listeners, and in each scene the
// listeners of the purchase signal (the purchase overlay among them).

#include "economy/store/IStore.h"
#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <vector>

namespace TradeImplementation {

// What ProductPurchasedHandler keeps.
struct ProductPurchasedHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IProductPurchasedListener*> _listeners;
};

// Declares the product-purchased signal and the purchase signal (optional) on the project's bus at
// composition, so scenes can subscribe to both from their start; calls the project's listeners in
// binding order for every product bought.
class ProductPurchasedHandler final : public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<ProductPurchasedHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    explicit ProductPurchasedHandler(const ProductPurchasedHandlerNeeds& needs);
    void Dispose() override;

private:
    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnBeforePurchase(const Trade::ProductId& product) = 0;
    virtual void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result) = 0;
};

// What OnPurchaseEventHandler keeps.
struct OnPurchaseEventHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IPurchaseListener*> _listeners;
};

// The scene's end of the purchase signal, from its start to its end.
class OnPurchaseEventHandler final : public Platform::Di::IInitializable,
                                     public Platform::Di::IDisposable,
                                     private Platform::Di::Keeps<OnPurchaseEventHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    explicit OnPurchaseEventHandler(const OnPurchaseEventHandlerNeeds& needs) : Keeps(needs) {}
    void Initialize() override;
    void Dispose() override;

private:
    void Handle(const Trade::OnPurchaseSignal& signal);

    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

// What PurchaseListener keeps.
struct PurchaseListenerNeeds {
    DuderoContext& _ui;
};

// Covers the interface with the purchase overlay while a purchase runs.
class PurchaseListener final : public IPurchaseListener, private Platform::Di::Keeps<PurchaseListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaseListener>;
    using Keeps::Keeps;
    void OnBeforePurchase(const Trade::ProductId& product) override;
    void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result) override;

private:
    void Show(bool visible);
};

} // namespace TradeImplementation
