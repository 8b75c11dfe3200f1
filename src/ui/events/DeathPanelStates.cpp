/*
 * Decides which death the panel shows and what its buttons lead to. The provider derives a state
 * from the arena, the opening message and whether the player is dead; that state's Open then
 * collects a punishment and fills the panel through the builder. A button does not act on the
 * spot: it plays an animation, directly or after a successful revive attempt, and
 * OnAnimationComplete carries out the choice once that animation is over. An animation added to a
 * button therefore needs a matching case in the same state's OnAnimationComplete.
 */
#include "ui/events/DeathPanelStates.h"

#include "core/strings/StringExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "ui/events/DeathModels.h"
#include "ui/events/DeathPanelStateBuilder.h"

#include <string>

namespace Ui::Death {

using Ecs::Incidents::EMutantAttackFailedDue;
using Ecs::Shared::EArenaState;

namespace {

// A revive kind outside the four.
[[noreturn]] void NoRevive(ERevive revive) {
    throw Platform::ArgumentOutOfRangeException(
        "revive", "ERevive " + std::to_string(static_cast<std::int32_t>(revive)) + " is no revive");
}

} // namespace

// Ends the handling of an animation that the state has no case for, so a wrong pairing of button
// and state shows up as an exception that names the animation.
void ADeathPanelState::Unknown(EDeathPanelAnimation animation) {
    throw Platform::Exception(
        Zelk::Extensions::StringExtensions::FormatFrom(UnknownAnimationFormat, ToString(animation)));
}

ReviveResultDelegate ADeathPanelState::OnTryComplete(DeathPanelPresenter& presenter) {
    // The result may arrive after the state is gone, so the callback holds a weak pointer to the
    // state's marker and not the state itself. A failed attempt plays nothing, which leaves the
    // panel and its buttons as they are. Success does not revive yet: that happens when the Revive
    // animation completes.
    return [&presenter, alive = std::weak_ptr<int>(_alive)](bool isSuccessful) {
        if (isSuccessful && !alive.expired()) Play(presenter, EDeathPanelAnimation::Revive);
    };
}

// Regular -----------------------------------------------------------------------------------------

void RegularDeathPanelState::Open() {
    const ERevive revive = _builder.GetRevive();
    // Stored before any button can be clicked, as the analytics call reads it when an animation
    // starts.
    _presenter.ReviveType.Value(revive);
    const Dead::GiveUpPunishment punishment = _builder.GetPunishment(EPunishmentType::Regular);
    _builder.SetCaption(CaptionKey);
    _builder.SetSubCaption(punishment.Loses.empty() ? NoLootKey : LootLostKey);
    _builder.SetLoses(punishment);
    _builder.BeginDescriptions();
    // At most three lines result, as many as the panel has description labels. With two broken
    // cells and half of the resources lost, they are the cells line with "2", the resources line
    // with "50" and the revive message. Without broken cells there is a single line.
    if (punishment.BackpackCells.has_value()) {
        _builder.AddDescriptionKeyFormated(CellsBrokeKey, std::to_string(punishment.BackpackCells->Quantity));
        if (!punishment.Loses.empty())
            _builder.AddDescriptionKeyFormated(ResourcesWillBeDestroyedKey, Percentage(punishment.ResourcesPercentage));
        _builder.AddDescriptionKey(ReviveMessageWithBackpackKey);
    } else {
        _builder.AddDescriptionKey(ReviveMessageKey);
    }
    _builder.FlushDescriptions();
    // Hiding comes first, so that a revive button of another kind from an earlier opening does not
    // stay beside the new one.
    _builder.BeginButton()
        .AddDefaultButton([this] { Play(_presenter, EDeathPanelAnimation::GiveUp); })
        .AddSecondButton(
            revive, [this] { _model.TryRevive(OnTryComplete(_presenter)); }, punishment);
    _builder.FlushButtons();
}

void RegularDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return;
    case EDeathPanelAnimation::GiveUp:
        // The window is not closed from here on giving up; what follows is left to the model.
        _model.GiveUp();
        return;
    case EDeathPanelAnimation::Revive:
        // The player is revived before the window closes.
        _model.Revive();
        _presenter.CloseWindow.Fire();
        return;
    default:
        Unknown(animation);
    }
}

// Arena -------------------------------------------------------------------------------------------

void ArenaDeathPanelState::Open() {
    const ERevive revive = _builder.GetRevive();
    // The switch merely rejects a value outside the four kinds. Whichever kind is available, the
    // arena offers the paid revive below.
    switch (revive) {
    case ERevive::Free:
    case ERevive::Ads:
    case ERevive::Paid:
    case ERevive::ReviveKit:
        break;
    default:
        NoRevive(revive);
    }
    // Matches the button added further down, so the analytics call sees the kind that is offered
    // and not the one GetRevive returned.
    _presenter.ReviveType.Value(ERevive::Paid);
    const Dead::GiveUpPunishment punishment = _builder.GetPunishment(EPunishmentType::Arena);
    _builder.SetCaption(CaptionKey);
    _builder.SetSubCaption(punishment.Loses.empty() ? PointsLostKey : PointsKey);
    _builder.SetLoses(punishment);
    _builder.BeginDescriptions().AddDescriptionKey(punishment.Loses.empty() ? NoPointsKey : WithPointsKey);
    _builder.FlushDescriptions();
    // The buttons an earlier state showed stay as they were.
    _builder
        .AddButton(
            EDeathPanelButton::Default, BackToEllieKey,
            [this] { Play(_presenter, EDeathPanelAnimation::GiveUpOnArena); }, 0)
        .AddSecondButton(
            ERevive::Paid, [this] { _model.TryRevive(OnTryComplete(_presenter)); }, punishment);
    _builder.FlushButtons();
}

void ArenaDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return;
    case EDeathPanelAnimation::Revive:
        _model.Revive();
        _presenter.CloseWindow.Fire();
        return;
    case EDeathPanelAnimation::GiveUpOnArena:
        _model.GiveUp();
        // The close comes later than the give-up, and the task is tied to the state's lifetime
        // because it goes on using the state after the wait.
        CloseAfterDelay().Own(_lifetime.Token());
        return;
    default:
        Unknown(animation);
    }
}

Platform::Tasks::Task<> ArenaDeathPanelState::CloseAfterDelay() {
    // Waits in real time. The lifetime token is passed here too, since the next line reaches the
    // presenter through this state.
    co_await _scheduler.WaitMilliseconds(CloseDelayMilliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
    _presenter.CloseWindow.Fire();
}

// Mutant attack ------------------------------------------------------------------------------------

Dead::GiveUpPunishment AMutantsDeathPanelState::Fill(const char* caption) {
    // Returned to the caller as well, because the descriptions and the revive price are taken from
    // the same punishment and collecting it again could give another.
    Dead::GiveUpPunishment punishment = _builder.GetPunishment(EPunishmentType::MutantAttack);
    _builder.SetCaption(caption);
    _builder.SetSubCaption(punishment.Loses.empty() ? NoResourcesKey : ResourcesWillBeLostKey);
    _builder.SetLoses(punishment);
    return punishment;
}

// For the attacks that are already lost: the texts state the loss as a fact, and the percentage
// line is added even when the list of losses is empty.
void AMutantsDeathPanelState::FillLost() {
    const Dead::GiveUpPunishment punishment = Fill(MutantsKey);
    _builder.BeginDescriptions()
        .AddDescriptionKeyFormated(ResourcesAreLostKey, Percentage(punishment.ResourcesPercentage))
        .AddDescriptionKey(StationsAreLostKey);
    _builder.FlushDescriptions();
}

void AMutantsDeathPanelState::DefaultButton(const char* key, EDeathPanelAnimation animation) {
    // The animation is captured by value, as the click comes long after this call has returned.
    _builder.AddButton(
        EDeathPanelButton::Default, key, [this, animation] { Play(_presenter, animation); }, 0);
}

void MutantsKilledPlayerDeathPanelState::Open() {
    ERevive revive = _builder.GetRevive();
    switch (revive) {
    case ERevive::Free:
    case ERevive::Ads:
    case ERevive::Paid:
        // Free and ads are turned into the paid revive here, so Free shows the Price button with
        // the punishment's RevivePrice. A revive kit keeps its own button.
        revive = ERevive::Paid;
        break;
    case ERevive::ReviveKit:
        break;
    default:
        NoRevive(revive);
    }
    // Set after the mapping above, so that it agrees with the button shown.
    _presenter.ReviveType.Value(revive);
    const Dead::GiveUpPunishment punishment = Fill(CautionKey);
    _builder.BeginDescriptions()
        .AddDescriptionKeyFormated(CauseKey, Percentage(punishment.ResourcesPercentage))
        .AddDescriptionKey(StationsWillBeLostKey);
    _builder.FlushDescriptions();
    _builder.BeginButton();
    DefaultButton(SurrenderKey, EDeathPanelAnimation::GiveUp);
    _builder.AddSecondButton(
        revive, [this] { _model.TryRevive(OnTryComplete(_presenter)); }, punishment);
    _builder.FlushButtons();
}

// Neither choice closes the window here, unlike the revive of the regular state; both end in a
// call to the model.
void MutantsKilledPlayerDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return;
    case EDeathPanelAnimation::GiveUp:
        _model.OnGiveUp();
        return;
    case EDeathPanelAnimation::Revive:
        _model.Revive();
        return;
    default:
        Unknown(animation);
    }
}

void MutantsKilledPlayerAndTimeOutDeathPanelState::Open() {
    FillLost();
    // Time has run out, so no revive is offered: after the hiding, giving up is the one visible
    // button.
    _builder.BeginButton();
    DefaultButton(SurrenderKey, EDeathPanelAnimation::GiveUp);
    _builder.FlushButtons();
}

void MutantsKilledPlayerAndTimeOutDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return;
    case EDeathPanelAnimation::GiveUp:
        _model.OnGiveUp();
        return;
    // Revive falls here too, as no button of this state plays it.
    default:
        Unknown(animation);
    }
}

void MutantsBrokeBaseDeathPanelState::Open() {
    FillLost();
    _builder.SetSkullsVisible(false);
    _builder.BeginButton();
    // Nobody is revived by this button. It borrows the Revive animation, whose completion just
    // closes the window.
    DefaultButton(OkKey, EDeathPanelAnimation::Revive);
    _builder.FlushButtons();
    // Reported as the panel opens and not on the click, after the punishment was collected and the
    // panel filled.
    _model.BaseDestroyed();
}

void MutantsBrokeBaseDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Revive:
        _presenter.CloseWindow.Fire();
        return;
    // These are ignored and not refused, so Unknown is left for values outside the enumerators.
    case EDeathPanelAnimation::Open:
    case EDeathPanelAnimation::GiveUp:
    case EDeathPanelAnimation::GiveUpOnArena:
        return;
    default:
        Unknown(animation);
    }
}

void MutantsRetreatDeathPanelState::Open() {
    const Dead::GiveUpPunishment punishment = Fill(CautionKey);
    _builder.BeginDescriptions();
    // With nothing to lose, the line with the percentage is left out and the one about the
    // stations stands alone.
    if (!punishment.Loses.empty())
        _builder.AddDescriptionKeyFormated(CauseKey, Percentage(punishment.ResourcesPercentage));
    _builder.AddDescriptionKey(StationsWillBeLostKey);
    _builder.FlushDescriptions();
    _builder.SetSkullsVisible(false);
    _builder.BeginButton();
    DefaultButton(SurrenderKey, EDeathPanelAnimation::GiveUp);
    // Staying costs nothing and needs no revive attempt, so the button is added directly, with no
    // call to TryRevive. Its Revive animation ends in closing the window.
    _builder.AddButton(
        EDeathPanelButton::Submit, StayKey, [this] { Play(_presenter, EDeathPanelAnimation::Revive); }, 0);
    _builder.FlushButtons();
}

void MutantsRetreatDeathPanelState::OnAnimationComplete(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return;
    case EDeathPanelAnimation::GiveUp:
        _model.OnSurrender();
        return;
    case EDeathPanelAnimation::Revive:
        _presenter.CloseWindow.Fire();
        return;
    default:
        Unknown(animation);
    }
}

// The provider ------------------------------------------------------------------------------------

DeathPanelStateProvider::DeathPanelStateProvider(const DeathPanelStateProviderNeeds& needs) : Keeps(needs) {
    // If two states report the same value, the later one in the list replaces the earlier.
    for (IDeathPanelState* state : _states) _byState[state->State()] = state;
}

EDeathPanelState DeathPanelStateProvider::CalculateState() {
    GameEntity* player = _game.playerEntity();
    // A missing player counts as not dead, which matters just for the mutant attack below.
    const bool isDead = player != nullptr && player->isDead();
    SharedContext& shared = _shared.Context();
    // The arena is asked first and outranks a mutant attack in the message. In the None and
    // WaitForPlayer states it has no say, and the message decides.
    if (shared.hasArenaState()) {
        const EArenaState arena = shared.arenaState().Value;
        if (arena == EArenaState::ExitOnDeath) return EDeathPanelState::ArenaDeadOnLoad;
        if (arena != EArenaState::None && arena != EArenaState::WaitForPlayer) return EDeathPanelState::ArenaDead;
    }
    DeferredMessageEntity* message = _presenter.DeferredMessage.Value();
    // A message that is absent, disabled or without a mutant attack means a regular death; the
    // player's own state is not consulted.
    if (message == nullptr || !message->isEnabled() || !message->hasMutantAttack()) return EDeathPanelState::Dead;
    // The reason of the failure and the player's state decide together. Time gives
    // MutantsKilledPlayerAndTimeOut for a dead player and MutantsBrokeBase for a living one; Exit
    // with a living player gives MutantsRetreat.
    switch (message->mutantAttack().FailedDue) {
    case EMutantAttackFailedDue::None:
        return EDeathPanelState::Dead;
    case EMutantAttackFailedDue::Time:
        return isDead ? EDeathPanelState::MutantsKilledPlayerAndTimeOut : EDeathPanelState::MutantsBrokeBase;
    case EMutantAttackFailedDue::Death:
    case EMutantAttackFailedDue::Exit:
        return isDead ? EDeathPanelState::MutantsKilledPlayer : EDeathPanelState::MutantsRetreat;
    }
    return EDeathPanelState::Dead;
}

IDeathPanelState& DeathPanelStateProvider::GetState(EDeathPanelState state) {
    const auto found = _byState.find(state);
    // DeadNoResources ends here, as no state registers it, and so does a state left out of the
    // injected list.
    if (found == _byState.end())
        throw Platform::Exception(std::string("The given key '") + ToString(state) +
                                  "' was not present in the dictionary.");
    return *found->second;
}

} // namespace Ui::Death
