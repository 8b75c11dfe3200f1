/*
 * Turns a successful paid purchase into a free gift and leads the player to the window that
 * presents it. The listener filters purchase results, counts the purchase as done, buys the gift
 * product and starts a wait that ends by opening the window. When the panel shows, its model reads
 * the same counters through the gift model and pushes the form and rows into the presenter, whose
 * events reach the view. The statistics counters are the state shared between the granting side
 * and the window side.
 */
#include "economy/store/subscriptions/PurchaseGift.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/settings/GameSettings.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Ui::PurchaseGift {

using Trade::EPurchaseResult;

int PurchaseGift::Count(const char* key) const { return _statistics.GetEntry(key).Count; }

bool PurchaseGift::IsAvailable() const { return _settings.IsShowPurchaseGift() && Count(TakenKey) == 0; }

// Showings are compared strictly: a count of 4 still allows the window, a count of 5 does not.
bool PurchaseGift::CanShowWindow() const { return IsAvailable() && Count(ShowCountKey) < MaxShowCount; }

bool PurchaseGift::IsFirstTimeShowed() const { return Count(FirstTimeShowKey) != 0; }

bool PurchaseGift::IsPurchaseDone() const { return Count(PurchaseDoneKey) > 0; }

void PurchaseGift::Take() { _statistics.IncrementValue(TakenKey, 1); }

void PurchaseGift::IncrementFirstTimeShowed() { _statistics.IncrementValue(FirstTimeShowKey, 1); }

void PurchaseGift::IncrementPurchaseDone() { _statistics.IncrementValue(PurchaseDoneKey, 1); }

void PurchaseGift::IncrementShowCount() { _statistics.IncrementValue(ShowCountKey, 1); }

void PurchaseGiftModel::SetFirstTimeShowed() {
    if (!_gift.IsFirstTimeShowed()) _gift.IncrementFirstTimeShowed();
}

void PurchaseGiftPanelPresenter::IsActive(bool value) {
    // The field is stored before the event fires, so a listener that calls the getter already sees
    // the new value.
    _isActive = value;
    IsActiveChanged.Fire(value);
}

void PurchaseGiftPanelPresenter::IsPurchaseDone(bool value) {
    _isPurchaseDone = value;
    IsPurchaseDoneChanged.Fire(value);
}

void PurchaseGiftPanelPresenter::Items(std::vector<Trade::ItemRecord> value) {
    _items = std::move(value);
    // Listeners get a reference to the stored rows, which the next set replaces; one that needs
    // them longer must copy them.
    ItemsChanged.Fire(_items);
}

void PurchaseGiftPanelModel::OnShow() {
    _model.SetFirstTimeShowed();
    _presenter.IsPurchaseDone(_model.IsPurchaseDone());
    const auto product = _products.Get(Trade::ProductIdKeys::PurchaseGift);
    // A missing product still sends an empty list, so the drawing code hides the widgets instead
    // of keeping rows from an earlier showing.
    _presenter.Items(product != nullptr ? product->Outcome().List : std::vector<Trade::ItemRecord>{});
}

void PurchaseGiftPanelModel::OnStore() {
    _windows.BackWindow();
    _shop.OpenQueued({}, Trade::EProductCategory::Hot);
}

void PurchaseGiftPanelModel::OnClose() { _windows.BackWindow(); }

void PurchaseGiftPanelModel::OnGetReward() {
    if (_presenter.Purchase().Value() == SubscriptionProduct) {
        _windows.RootWindow();
    } else {
        _windows.BackWindow();
    }
}

PurchaseGiftListener::PurchaseGiftListener(const PurchaseGiftListenerNeeds& needs) : Keeps(needs) {
    if (_paid.Has(Trade::ProductIdKeys::PurchaseGift))
        throw Platform::Exception("[PurchaseGiftListener] The gift product " +
                                      Trade::ProductIdKeys::PurchaseGift.Value() + " is sold for real money",
                                  "Its own purchase would earn the gift again: make it free");
}

PurchaseGiftListener::~PurchaseGiftListener() { _lifetime.Cancel(); }

void PurchaseGiftListener::OnPurchase(const Trade::ProductId& product, EPurchaseResult result) {
    // The gift itself is not a paid product, as the constructor ensures, so its own success stops
    // here and cannot start another grant.
    if (result != EPurchaseResult::Success || !_gift.IsAvailable() || !_paid.Has(product)) return;
    // The gift's own purchase has not answered yet: it is on its way.
    if (_granting) return;
    // Counted before the wait begins, because the window picks its reward form from this counter
    // when it is shown.
    _gift.IncrementPurchaseDone();
    // Set before Buy, so that an answer arriving inside the call can clear it without being
    // overwritten afterwards.
    _granting = true;
    _purchaser.Buy(Trade::ProductIdKeys::PurchaseGift,
                   [this, alive = _lifetime.Token(), product](const Trade::IProduct&, EPurchaseResult) {
                       // The destructor and Dispose cancel this token, so a late answer returns
                       // before it touches any member of the listener.
                       if (alive.IsCancelled()) return;
                       _model.Take(product);
                       _granting = false;
                   });
    WaitForWindow(product, _lifetime.Token()).Own(_lifetime.Token());
}

bool PurchaseGiftListener::IsOnGiftWindow() const {
    for (DuderoEntity* element : _ui.GetGroup(DuderoMatcher::Active())) {
        // The first active window element met decides the result; elements of other types are
        // passed over. The name must match in full, so "Root.Hud" passes and "Root.Hud.Popup"
        // would not.
        if (!element->hasUiType() || element->uiType().Value != ::Ecs::Duderos::EUiType::Window) continue;
        if (!element->hasName()) return false;
        const std::string& name = element->name().Value;
        return std::any_of(std::begin(WindowElements), std::end(WindowElements),
                           [&name](const char* window) { return name == window; });
    }
    // No window element at all: nothing to compare, so the wait goes on.
    return false;
}

// Both parameters are taken by value: the coroutine outlives the OnPurchase call that started it,
// and references to that call's arguments could dangle.
Platform::Tasks::Task<> PurchaseGiftListener::WaitForWindow(Trade::ProductId product,
                                                            Platform::Tasks::CancellationToken token) {
    while (true) {
        // The window is sampled before the frame wait and the notice after it, so opening takes a
        // gift window seen one frame earlier and no notice pending now. If either fails, the loop
        // samples again.
        const bool onWindow = IsOnGiftWindow();
        co_await _scheduler.WaitForFrames(1, token);
        if (onWindow && !_notificator.IsWait()) break;
    }
    _windows.OpenWindow<PurchaseGiftWindow, Trade::ProductId>(product, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::PurchaseGift
