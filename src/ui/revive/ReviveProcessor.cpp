/*
 * Runs a revive in two steps, joined by a granted flag and a product pointer. TryRevive sets them
 * at once for a free or kit revive, and from the purchase callback for adverts and coins. DoRevive
 * then uses up the flag and tells the listeners. Another flag marks a purchase under way.
 */
#include "ui/revive/ReviveProcessor.h"

#include "creatures/death/DeathScreenServices.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/entities/storage/IStorage.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/keys/Death/IPlayerDeathAnalytics.h"
#include "ui/revive/AdsReviveProcessor.h"
#include "ui/revive/GiveUpPunishment.h"
#include "ui/revive/IOnReviveSuccessful.h"

#include <string>

namespace Ui::Revive {

using Ecs::Death::ERevive;

void ReviveProcessor::TryRevive() { throw Platform::Exception(NotImplementedMessage); }

void ReviveProcessor::ReviveForFree() {
    Grant(nullptr);
    DoRevive();
}

ERevive ReviveProcessor::GetAvailable() {
    if (_freeRevive.IsAvailable()) return ERevive::Free;
    if (_storage.Count(Trade::ItemIdKeys::ReviveKit) > 0) return ERevive::ReviveKit;
    if (_ads.IsReady() && _ads.CanRevive()) return ERevive::Ads;
    // The fallback when nothing else is on offer; whether the player can afford it is not checked
    // here.
    return ERevive::Paid;
}

void ReviveProcessor::TryRevive(ERevive type, const Dead::GiveUpPunishment& punishment,
                                Death::ReviveResultDelegate reviveResult) {
    // This press gets no answer: its reviveResult is dropped, and only the callback of the
    // purchase under way is called.
    if (_isPurchasing) {
        D::Log("[ReviveProcessor]", "A revive is being bought already; the press buys nothing");
        return;
    }
    // A grant not yet carried out is reused, so asking again reports success without a second
    // purchase or kit.
    if (_isRevived) {
        if (reviveResult) reviveResult(true);
        return;
    }
    switch (type) {
    case ERevive::Free:
        Grant(nullptr);
        if (reviveResult) reviveResult(true);
        return;
    case ERevive::Ads:
    case ERevive::Paid: {
        const bool ads = type == ERevive::Ads;
        const Trade::ProductId& id = ads ? Trade::ProductIdKeys::ReviveAds : Trade::ProductIdKeys::ReviveCurrency;
        // The price is passed as the quantity: a RevivePrice of 35 buys 35 units of the currency
        // product, while an advert buys 1.
        const std::int32_t count = ads ? 1 : punishment.RevivePrice;
        // Set before Buy, so that a callback run inside Buy can clear it; set afterwards, it would
        // stay true and block later presses.
        _isPurchasing = true;
        _purchaser.Buy(id, count,
                       [this, reviveResult = std::move(reviveResult)](const Trade::IProduct& product,
                                                                      Trade::EPurchaseResult result) {
                           OnPurchased(product, result, reviveResult);
                       });
        return;
    }
    case ERevive::ReviveKit:
        Grant(nullptr);
        if (reviveResult) reviveResult(true);
        _storage.Remove(Trade::ItemIdKeys::ReviveKit, 1);
        return;
    }
    throw Platform::ArgumentOutOfRangeException("type", "ERevive " + std::to_string(static_cast<std::int32_t>(type)) +
                                                            " is no revive");
}

void ReviveProcessor::DoRevive() {
    if (!_isRevived) throw Platform::Exception(NotGrantedMessage);
    // Cleared before the listeners run, so one grant gives one revive and a grant made by a
    // listener is not wiped out.
    _isRevived = false;
    const Trade::IProduct* product = _product;
    for (IOnReviveSuccessful* listener : _listeners) listener->OnReviveSuccessful(product);
}

void ReviveProcessor::Grant(const Trade::IProduct* product) {
    // Only the pointer is kept, so the product must live until DoRevive has told the listeners.
    _product = product;
    _isRevived = true;
}

void ReviveProcessor::OnPurchased(const Trade::IProduct& product, Trade::EPurchaseResult result,
                                  const Death::ReviveResultDelegate& reviveResult) {
    _isPurchasing = false;
    const bool success = result == Trade::EPurchaseResult::Success;
    // A failed purchase leaves no grant, so DoRevive throws although the product is stored. The
    // state is settled before reviveResult, which may therefore call DoRevive itself.
    _isRevived = success;
    _product = &product;
    _analytics.OnRevive(product, result);
    if (reviveResult) reviveResult(success);
}

} // namespace Ui::Revive
