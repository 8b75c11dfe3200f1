/*
 * Answers two questions for a shelf entry: whether it is listed and what a press does.
 * Availability is read afresh on each call and nothing is cached here, so a purchase or an unlock
 * counts the next time the shop asks. OnClick does not repeat the availability check. Where a
 * press records its source in analytics, the value is stored before the window opens or the store
 * is called. The subscription and drop box deals take their id from the product's first outcome
 * record through one shared helper, and treat its null result as "no deal".
 */
#include "economy/store/shop/providers/OpenProviders.h"

#include "economy/store/ChestOfferWindow.h"
#include "economy/store/DropboxAnalytics.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/SpinnerRewardWindow.h"
#include "ui/hud/startup/StartupWindows.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"
#include "world/stations/keys/StationId.h"

#include <string>

namespace Ui::Store {

using Tarvesk::Windows::EOpenWindowType;
namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;

namespace {

// The trade item of the product's first record: the subscription or drop box the entry stands for.
// None, logged, for a product without a record, which the content check refuses on the shelf.
const Trade::TradeItemId* FirstRecordItem(const Trade::IProduct& product, const char* provider) {
    // The result points into this record list rather than at a copy, so callers use it at once and
    // do not keep it.
    const auto& records = product.Outcome().List;
    // front() is undefined on an empty list, so this test has to come first.
    if (records.empty()) {
        D::Error("[", provider, "] The product \"", product.Id().Value(), "\" has no outcome record");
        return nullptr;
    }
    return &records.front().Id;
}

} // namespace

void DailyOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct& product) {
    // The loot box is the same for whichever product is pressed; only the product id passed along
    // varies.
    _windowOpener.OpenWindow<::Ui::SpinnerRewardWindow, ::Ui::SpinnerRewardData>(
        ::Ui::SpinnerRewardData{product.Id(), Ecs::Lootbox::LootBoxId(LootBoxId)}, EOpenWindowType::Default);
}

bool DailyDropOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    return _helper.IsDailyRewardUnlocked();
}

void DailyDropOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    DeferredMessageEntity* message = nullptr;
    // Create hands the entity back through message. When it returns false the press ends here,
    // before the pointer is used, and nothing is queued.
    if (!Deferred::Create(_deferred, Ecs::DeferredMessage::EDeferredMessageType::DailyReward, message, true)) return;
    message->AddWindowType(::Ui::WindowTypeKey::Of<::Ui::DailyRewardWindow>());
    message->AddBoolean(false);
    message->isSelfSufficient(true);
    // Queued last, so the message already carries its window type and flags when it enters the
    // queue.
    Deferred::Enqueue(_deferred, *message);
}

bool ChestVipOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    return !_shared.Context().isChestVip();
}

void ChestVipOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    _analytics.StoreValue(AnalyticsKey, std::string("Shop"));
    _analytics.StoreValue(AnalyticsValueKey, std::string("Show"));
    // The station is a fixed id from the class, so neither the shelf entry nor the product affects
    // which offer opens.
    _windowOpener.OpenWindow<ChestOfferWindow, Stations::StationId>(Stations::StationId(StationId),
                                                                    EOpenWindowType::Default);
}

bool MotorcycleOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    SharedContext& shared = _shared.Context();
    // The has-check guards the accessor. A missing component and one holding false both count as
    // not owned: with a false Value, !(true && false) is true and the deal stays listed.
    return !(shared.hasMotorcycle() && shared.motorcycle().Value);
}

void MotorcycleOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    _analytics.StoreValue(AnalyticsKey, std::string("Shop"));
    _analytics.StoreValue(AnalyticsValueKey, std::string("Show"));
    // Buys a fixed product id, not the one on the shelf entry. The callback is a static function,
    // so it holds no pointer to this provider.
    _store.Buy(Trade::ProductIdKeys::Motorcycle, &MotorcycleOpenProvider::OnPurchased);
}

bool SubscriptionOfferOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct& product) const {
    const Trade::TradeItemId* subscription = FirstRecordItem(product, "SubscriptionOfferOpenProvider");
    // The null test short-circuits, so a product without a record never reaches the subscription
    // query.
    return subscription != nullptr && !_subscriptions.HasSubscription(subscription->Value());
}

void SubscriptionOfferOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    _analytics.IsButtonClicked(true);
    _subscriptions.ShowLastSheet();
}

bool PurchaseGiftOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    return _gift.IsAvailable();
}

void PurchaseGiftOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    // The source travels as the window's own data here, not through stored analytics values.
    _windowOpener.OpenWindow<Ui::PurchaseGift::PurchaseGiftWindow, std::string>(std::string(OpenedFrom),
                                                                                EOpenWindowType::Default);
}

void DropboxOpenGameplayProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct& product) {
    const Trade::TradeItemId* dropbox = FirstRecordItem(product, "DropboxOpenGameplayProvider");
    // Leaving before StoreValue keeps a product without a record from marking a drop box as shown.
    if (dropbox == nullptr) return;
    _analytics.StoreValue(AnalyticsKey, std::string("Shop"));
    _windowOpener.OpenWindow<Ui::Dropboxes::DropboxWindow, Ui::Dropboxes::DropboxId>(
        Ui::Dropboxes::DropboxId(dropbox->Value()), EOpenWindowType::Default);
}

void DropboxOpenMapProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct& product) {
    const Trade::TradeItemId* dropbox = FirstRecordItem(product, "DropboxOpenMapProvider");
    if (dropbox == nullptr) return;
    // Shares the gameplay provider's key, so changing that constant changes what both scenes
    // record.
    _analytics.StoreValue(DropboxOpenGameplayProvider::AnalyticsKey, std::string("Shop"));
    _windowOpener.OpenWindow<Ui::Dropboxes::SelectDropboxCountWindow, Ui::Dropboxes::DropboxId>(
        Ui::Dropboxes::DropboxId(dropbox->Value()), EOpenWindowType::Default);
    _dropboxAnalytics.SendBuy();
}

} // namespace Ui::Store
