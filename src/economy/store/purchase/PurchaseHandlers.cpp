#include "economy/store/purchase/PurchaseHandlers.h"

#include "economy/store/IProduct.h"
#include "economy/store/purchase/StoreController.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"

namespace TradeImplementation {

ProductPurchasedHandler::ProductPurchasedHandler(const ProductPurchasedHandlerNeeds& needs) : Keeps(needs) {
    _bus.DeclareSignal<Trade::ProductPurchasedSignal>();
    DeclareOnPurchaseSignal(_bus);
    _token = _bus.Subscribe<Trade::ProductPurchasedSignal>([this](const Trade::ProductPurchasedSignal& signal) {
        // A copy of the id: a listener may add a variant to the catalogue meanwhile.
        const Trade::ProductId id = signal.Product.Id();
        for (IProductPurchasedListener* listener : _listeners) listener->OnProductPurchased(id);
    });
    _subscribed = true;
}

void ProductPurchasedHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Trade::ProductPurchasedSignal>(_token);
}

void OnPurchaseEventHandler::Initialize() {
    _token = _bus.Subscribe<Trade::OnPurchaseSignal>([this](const Trade::OnPurchaseSignal& signal) { Handle(signal); });
    _subscribed = true;
}

void OnPurchaseEventHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Trade::OnPurchaseSignal>(_token);
}

void OnPurchaseEventHandler::Handle(const Trade::OnPurchaseSignal& signal) {
    for (IPurchaseListener* listener : _listeners) {
        if (signal.IsComplete) {
            listener->OnPurchase(signal.Product, signal.Result);
        } else {
            listener->OnBeforePurchase(signal.Product);
        }
    }
}

void PurchaseListener::OnBeforePurchase(const Trade::ProductId&) { Show(true); }

void PurchaseListener::OnPurchase(const Trade::ProductId&, Trade::EPurchaseResult) { Show(false); }

void PurchaseListener::Show(bool visible) {
    if (_ui.hasPurchaseOverlay()) _ui.ReplacePurchaseOverlay(visible);
}

} // namespace TradeImplementation
