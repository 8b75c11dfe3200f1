/*
 * Turns the player's choices on the death panel and the results of revive purchases into death
 * funnel events. Select covers the panel: it picks a sender by the kind of revive offered, and the
 * sender picks the event by animation. OnRevive covers currency purchases, so a paid offer is
 * split between the two: giving up is reported by Select, buying by OnRevive.
 */
#include "services/analytics/reporters/offers/PlayerDeathAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "services/analytics/IAnalytics.h"

namespace Ecs::Analytics {

using Death::EDeathPanelAnimation;
using Death::ERevive;

namespace {

// Both ways of giving up, in the arena and outside it, count as closing the offer.
bool IsGivingUp(EDeathPanelAnimation animation) {
    return animation == EDeathPanelAnimation::GiveUp || animation == EDeathPanelAnimation::GiveUpOnArena;
}

} // namespace

void PlayerDeathAnalytics::Select(EDeathPanelAnimation animation, ERevive revive, std::int32_t price) {
    // The panel opening is not yet a choice, so it sends nothing whatever the revive kind.
    if (animation == EDeathPanelAnimation::Open) return;
    switch (revive) {
    case ERevive::Ads:
        SendAds(animation);
        break;
    case ERevive::Paid:
        SendPaid(animation, price);
        break;
    case ERevive::ReviveKit:
        SendReviveKit(animation);
        break;
    case ERevive::Free:
        break;
    }
}

void PlayerDeathAnalytics::OnRevive(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    // Products with another purchase method are left out; results other than the two below send
    // nothing either.
    if (product.Price().PurchaseMethod() != Trade::EPurchaseMethod::Currency) return;
    if (result == Trade::EPurchaseResult::NotEnoughCurrency)
        BuyNoCoins();
    else if (result == Trade::EPurchaseResult::Success)
        BuySuccess();
}

void PlayerDeathAnalytics::SendAds(EDeathPanelAnimation animation) {
    if (IsGivingUp(animation))
        AdsClose();
    else if (animation == EDeathPanelAnimation::Revive)
        AdsSuccess();
}

void PlayerDeathAnalytics::SendReviveKit(EDeathPanelAnimation animation) {
    if (IsGivingUp(animation))
        ReviveKitClose();
    else if (animation == EDeathPanelAnimation::Revive)
        ReviveKitSuccess();
}

void PlayerDeathAnalytics::SendPaid(EDeathPanelAnimation animation, std::int32_t price) {
    // A paid revive sends nothing here, as its outcome is reported from the purchase result in
    // OnRevive.
    if (!IsGivingUp(animation)) return;
    // Strictly less: with a price of 50, holding 49 coins sends "CloseNoCoins" and holding exactly
    // 50 sends "CloseHaveCoins".
    if (_inventory.Count(Trade::TradeItemId(std::string(Trade::TradeItemIdKeys::CoinsId))) < price)
        CloseNoCoins();
    else
        CloseHaveCoins();
}

// The successes carry the scene id as their value; closes and failed buys repeat a fixed word.
void PlayerDeathAnalytics::AdsSuccess() { Send("AdsActive", "ShowAds", SceneId()); }
void PlayerDeathAnalytics::AdsClose() { Send("AdsActive", "Close", "Close"); }
void PlayerDeathAnalytics::ReviveKitSuccess() { Send("Defib", "Success", SceneId()); }
void PlayerDeathAnalytics::ReviveKitClose() { Send("Defib", "Close", "Close"); }
void PlayerDeathAnalytics::BuySuccess() { Send("AdsInactive", "BuySuccess", SceneId()); }
void PlayerDeathAnalytics::BuyNoCoins() { Send("AdsInactive", "BuyNoCoins", "BuyNoCoins"); }
void PlayerDeathAnalytics::CloseNoCoins() { Send("AdsInactive", "CloseNoCoins", "CloseNoCoins"); }
void PlayerDeathAnalytics::CloseHaveCoins() { Send("AdsInactive", "CloseHaveCoins", "CloseHaveCoins"); }

void PlayerDeathAnalytics::Send(const char* kind, const std::string& parameter, const std::string& value) {
    _analytics.Create("PurchaseFunnel").SubEvent("Death").SubEvent(kind).SetParameter(parameter, value).Flush();
}

std::string PlayerDeathAnalytics::SceneId() {
    SceneEntity* scene = _scene.currentEntity();
    // A current scene without a scene entry also gives the empty text.
    if (scene == nullptr || !scene->hasSceneEntry()) return {};
    return scene->sceneEntry().Scene.Value();
}

} // namespace Ecs::Analytics
