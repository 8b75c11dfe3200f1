/*
 * Gives the presenter its starting containers, its teardown and the text forms of its enums. The
 * lists and the button map are created once and then edited in place by the state builder, so they
 * must exist before a state opens.
 */
#include "ui/events/DeathPanelPresenter.h"

namespace Ui::Death {

const char* ToString(EDeathPanelState state) {
    switch (state) {
    case EDeathPanelState::Dead:
        return "Dead";
    case EDeathPanelState::DeadNoResources:
        return "DeadNoResources";
    case EDeathPanelState::ArenaDead:
        return "ArenaDead";
    case EDeathPanelState::MutantsKilledPlayer:
        return "MutantsKilledPlayer";
    case EDeathPanelState::MutantsBrokeBase:
        return "MutantsBrokeBase";
    case EDeathPanelState::MutantsRetreat:
        return "MutantsRetreat";
    case EDeathPanelState::ArenaDeadOnLoad:
        return "ArenaDeadOnLoad";
    case EDeathPanelState::MutantsKilledPlayerAndTimeOut:
        return "MutantsKilledPlayerAndTimeOut";
    }
    // Reached by a value outside the enumerators, such as a cast integer.
    return "?";
}

// These texts become part of element names: Ads gives a name ending in ".AdsButton", so a changed
// text no longer finds its element.
const char* ToString(EDeathPanelButton button) {
    switch (button) {
    case EDeathPanelButton::Default:
        return "Default";
    case EDeathPanelButton::Submit:
        return "Submit";
    case EDeathPanelButton::Price:
        return "Price";
    case EDeathPanelButton::Ads:
        return "Ads";
    case EDeathPanelButton::ReviveKit:
        return "ReviveKit";
    }
    return "?";
}

const char* ToString(EDeathPanelAnimation animation) {
    switch (animation) {
    case EDeathPanelAnimation::Open:
        return "Open";
    case EDeathPanelAnimation::GiveUp:
        return "GiveUp";
    case EDeathPanelAnimation::Revive:
        return "Revive";
    case EDeathPanelAnimation::GiveUpOnArena:
        return "GiveUpOnArena";
    }
    return "?";
}

DeathPanelPresenter::DeathPanelPresenter() {
    Descriptions.Value(std::make_shared<std::vector<std::string>>());
    Punishments.Value(std::make_shared<std::vector<Punishment>>());
    Buttons.Value(std::make_shared<DeathPanelButtons>());
}

// Called here and not left to the base destructor, where a virtual call would no longer reach this
// class's OnDispose.
DeathPanelPresenter::~DeathPanelPresenter() { Dispose(); }

const Dead::GiveUpPunishment& DeathPanelPresenter::CurrentPunishment() const {
    // Static, so that a reference can be returned even when no punishment is stored.
    static const Dead::GiveUpPunishment none{};
    const auto& punishment = GiveUpPunishment.Value();
    return punishment.has_value() ? *punishment : none;
}

// Follows the order of the properties in the header; a property added there needs its own line
// here.
void DeathPanelPresenter::OnDispose() {
    Play.Dispose();
    OnCurrency.Dispose();
    OnAnimationComplete.Dispose();
    CloseWindow.Dispose();
    GiveUpComplete.Dispose();
    PlayAnimation.Dispose();
    AnimationState.Dispose();
    ReviveType.Dispose();
    BlockInput.Dispose();
    CurrencyAmount.Dispose();
    RevivePrice.Dispose();
    SkullsVisible.Dispose();
    Descriptions.Dispose();
    CaptionLocalizationKey.Dispose();
    PunishmentCaptionLocalizationKey.Dispose();
    Punishments.Dispose();
    PunishmentContainerVisible.Dispose();
    Buttons.Dispose();
    CurrentState.Dispose();
    GiveUpPunishment.Dispose();
    IsActive.Dispose();
    IsBack.Dispose();
    DeferredMessage.Dispose();
}

} // namespace Ui::Death
