/*
 * Drives one showing of the panel through the presenter's properties. Opening calculates a state,
 * lets it fill the presenter and stores it in CurrentState; when an animation finishes, the state
 * stored there receives it. The animation that started last is kept in AnimationState for that
 * moment.
 */
#include "ui/events/DeathPanelModel.h"

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ui/elements/keys/Death/IPlayerDeathAnalytics.h"
#include "ui/events/DeathPanelStates.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Death {

void DeathPanelModel::ReadCoins() { _presenter.CurrencyAmount.Value(_inventory.Count(Trade::TradeItemIdKeys::Coins)); }

void DeathPanelModel::OnOpen() {
    const EDeathPanelState state = _states.CalculateState();
    _presenter.BlockInput.Fire(true);
    ReadCoins();
    // Set before the state opens, because a state that hides the skulls does so inside its Open;
    // set later, this would show them again.
    _presenter.SkullsVisible.Value(true);
    _states.GetState(state).Open();
    _presenter.CurrentState.Value(state);
    _presenter.PlayAnimation.Fire(EDeathPanelAnimation::Open);
    // The next change of window applies the pause rule again.
    _game.isNpcPaused(_npcPausedStates.contains(state));
}

void DeathPanelModel::OnBack() { ReadCoins(); }

void DeathPanelModel::Play(EDeathPanelAnimation animation) {
    _presenter.PlayAnimation.Fire(animation);
    _presenter.BlockInput.Fire(true);
}

void DeathPanelModel::OnAnimationStartPlaying(EDeathPanelAnimation animation) {
    // Written first: the analytics call reads it back, and OnAnimationComplete later hands it to
    // the state.
    _presenter.AnimationState.Value(animation);
    _analytics.Select(_presenter.AnimationState.Value(), _presenter.ReviveType.Value(), _presenter.RevivePrice.Value());
}

void DeathPanelModel::OnAnimationComplete() {
    _states.GetState(_presenter.CurrentState.Value()).OnAnimationComplete(_presenter.AnimationState.Value());
    _presenter.BlockInput.Fire(false);
}

void DeathPanelModel::OnCurrency() { _shop.Open(nullptr, Trade::EProductCategory::Coins); }

void DeathPanelModel::OnCloseWindow() {
    _windows.BackWindow();
    // Cleared so that the next showing is a full opening and not just a refresh of the coins.
    _presenter.IsBack.Value(false);
    if (DeferredMessageEntity* message = _presenter.DeferredMessage.Value(); message != nullptr && message->isEnabled())
        message->isComplete(true);
    _presenter.DeferredMessage.Value(nullptr);
}

} // namespace Ui::Death
