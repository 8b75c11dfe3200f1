#pragma once

// The death window's values: what its panel shows (caption, loss icons, descriptions, coins, the
// revive price and the five buttons) and the events between the panel, its model and the states.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/keys/Death/EDeathPanelAnimation.h"
#include "ui/elements/keys/Death/ERevive.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/revive/GiveUpPunishment.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui::Death {

using Ecs::Death::EDeathPanelAnimation;
using Ecs::Death::ERevive;

enum class EDeathPanelState : std::int32_t {
    Dead = 0,
    // Never chosen; no panel state has it.
    DeadNoResources = 1,
    ArenaDead = 2,
    MutantsKilledPlayer = 3,
    MutantsBrokeBase = 4,
    MutantsRetreat = 5,
    ArenaDeadOnLoad = 6,
    MutantsKilledPlayerAndTimeOut = 7,
};

enum class EDeathPanelButton : std::int32_t {
    Default = 0,
    Submit = 1,
    Price = 2,
    Ads = 3,
    ReviveKit = 4,
};

// The text forms the element names and the failures use.
const char* ToString(EDeathPanelState state);
const char* ToString(EDeathPanelButton button);
const char* ToString(EDeathPanelAnimation animation);

// One of the panel's five buttons, made when the panel binds its views.
struct DeathPanelButton {
    // The button's element, while the panel's elements live.
    DuderoEntity* Target = nullptr;
    bool IsVisible = false;
    // May be empty: a click then does nothing.
    std::function<void()> OnClick;
    std::string LocalizationKey;
    std::int32_t Price = 0;
};

using DeathPanelButtons = std::map<EDeathPanelButton, DeathPanelButton>;

class DeathPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    // One icon of the loss list.
    struct Punishment {
        std::int32_t Quantity = 0;
        std::int32_t Stars = 0;
        // An item or trade item id, used as the icon's id.
        std::string Icon;
        bool LargeCounter = false;
        bool BackpackCell = false;
    };

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    DeathPanelPresenter();
    ~DeathPanelPresenter() override;

    // A state asks to play an animation.
    Dudero::EventProperty<EDeathPanelAnimation> Play;
    // The coins element was clicked.
    Dudero::EventProperty<void> OnCurrency;
    // The director element finished its animation.
    Dudero::EventProperty<void> OnAnimationComplete;
    // A state asks to close the window.
    Dudero::EventProperty<void> CloseWindow;
    // Nothing fires it; its handler does nothing.
    Dudero::EventProperty<void> GiveUpComplete;
    // The animation now starts.
    Dudero::EventProperty<EDeathPanelAnimation> PlayAnimation;
    Dudero::MutableProperty<EDeathPanelAnimation> AnimationState{EDeathPanelAnimation::Open};
    Dudero::MutableProperty<ERevive> ReviveType{ERevive::Free};
    // Shows or hides the input blocker.
    Dudero::EventProperty<bool> BlockInput;
    Dudero::MutableProperty<std::int32_t> CurrencyAmount;
    Dudero::MutableProperty<std::int32_t> RevivePrice;
    Dudero::MutableProperty<bool> SkullsVisible;
    // One list for the scene, edited in place, then fired.
    Dudero::MutableProperty<std::shared_ptr<std::vector<std::string>>> Descriptions;
    Dudero::MutableProperty<std::optional<std::string>> CaptionLocalizationKey;
    Dudero::MutableProperty<std::optional<std::string>> PunishmentCaptionLocalizationKey;
    // One list for the scene, edited in place, then fired.
    Dudero::MutableProperty<std::shared_ptr<std::vector<Punishment>>> Punishments;
    Dudero::MutableProperty<bool> PunishmentContainerVisible;
    // One map for the scene, edited in place, then fired.
    Dudero::MutableProperty<std::shared_ptr<DeathPanelButtons>> Buttons;
    Dudero::MutableProperty<EDeathPanelState> CurrentState{EDeathPanelState::Dead};
    Dudero::MutableProperty<std::optional<Dead::GiveUpPunishment>> GiveUpPunishment;
    Dudero::MutableProperty<bool> IsActive;
    // The next show only refreshes the coins.
    Dudero::MutableProperty<bool> IsBack;
    // The message that opened the window; the panel retains it while it is held here.
    Dudero::MutableProperty<DeferredMessageEntity*> DeferredMessage;

    // The punishment of the current state; an empty one before any state collected it.
    const Dead::GiveUpPunishment& CurrentPunishment() const;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace Ui::Death
