/*
 * Carries out what follows a revive as separate listeners that take the product bought for it.
 * With a null product the purchase report and the advert cooldown do nothing, and the spending
 * listener turns to the free revive instead of the inventory. The heal, the power-up and the raid
 * report ignore the product. The power-up listener also runs on ticks.
 */
#include "ui/revive/ReviveListeners.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/npc/trees/AbilitiesDatabase.h"
#include "creatures/death/DeathScreenServices.h"
#include "economy/store/IProduct.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/revive/AdsReviveProcessor.h"
#include "ui/revive/HealProcessor.h"

namespace Ui::Revive {

namespace {

void SetOwner(Arbolet::Core::BehaviourTree& tree, GameEntity& player) {
    if (Arbolet::Core::Blackboard* board = tree.GetBlackboard()) {
        board->Set(PowerUpOnReviveSuccessfulListener::OwnerKey,
                   Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&player)));
    }
}

} // namespace

void SpendReviveCurrencyOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct* product) {
    if (product == nullptr) {
        _freeRevive.Spend();
        return;
    }
    // Currency goes first and its whole count is cleared, whatever the price was; a kit is taken
    // only when no currency is held, so with both present the kit stays.
    if (_inventory.Has(::Trade::TradeItemIdKeys::ReviveCurrency)) {
        _inventory.Set(::Trade::TradeItemIdKeys::ReviveCurrency, 0);
    } else if (_inventory.Has(::Trade::TradeItemIdKeys::ReviveKit)) {
        _inventory.Remove(::Trade::TradeItemIdKeys::ReviveKit, 1);
    }
}

void RegularOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct*) {
    _heal.HealPlayer(1.0f, true);
    _statistics.IncrementValue(RevivedKey, 1.0);
    if (DeferredMessageEntity* queue = _messages.queueEntity()) queue->isBlocked(false);
    // Saving comes last, after the heal, the count and the unblocked queue have changed the state.
    _save.Save(false);
}

void PowerUpOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct*) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    const Arbolet::Core::BehaviourTree* stored = _abilities.Find(PowerUpName, _trees);
    if (stored == nullptr) {
        D::Error("[PowerUpOnReviveSuccessfulListener]", "no behaviour tree", PowerUpName);
        return;
    }
    // The stored tree is a shared, const template, so the player gets a clone of its own to run
    // and write an owner into.
    Arbolet::Core::BehaviourTreeHandle tree = Arbolet::Core::BehaviourTree::Clone(*stored);
    tree->Start();
    // The owner must be on the blackboard before the traversal begins, for tasks that look it up.
    SetOwner(*tree, *player);
    tree->BeginTraversal();
    player->ReplaceBehaviourTree(std::move(tree));
}

void PowerUpOnReviveSuccessfulListener::Tick() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasBehaviourTree()) return;
    // Applies to whichever tree the player carries now, not just the power-up's; an empty handle
    // is skipped.
    if (const Arbolet::Core::BehaviourTreeHandle& tree = player->behaviourTree().Reference) SetOwner(*tree, *player);
}

void AnalyticsOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct* product) {
    if (product != nullptr) _analytics.Send(*product);
}

void AdvertiseOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct* product) {
    // The null check must come first, as the price is read through the product. A revive bought
    // with coins leaves the advert cooldown alone.
    if (product != nullptr && product->Price().PurchaseMethod() == ::Trade::EPurchaseMethod::Advertise)
        _ads.OnAfterAdsRevive();
}

} // namespace Ui::Revive

namespace Ui::Death {

void RaidOnReviveSuccessfulListener::OnReviveSuccessful(const ::Trade::IProduct*) { _analytics.DeathAndRevival(); }

} // namespace Ui::Death
