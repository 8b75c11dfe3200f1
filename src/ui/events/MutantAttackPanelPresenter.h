#pragma once

// The mutant attack window's view model: the message shown and its state, the texts, pictures and
// visibilities of the state, the attack's end time, the attackers and the rewards. Every property
// fires on each set; the panel subscribes without an immediate call.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/incidents/keys/EMutantAttackState.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/icons/IIconDatabase.h"

#include <string>
#include <vector>

namespace Ui::MutantAttack {

class MutantAttackPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~MutantAttackPanelPresenter() override;

    Dudero::EventProperty<void> ClickEventButton;
    Dudero::EventProperty<void> Initialize;

    // The message being shown; none between openings.
    Dudero::MutableProperty<DeferredMessageEntity*> Deferred{nullptr};
    Dudero::MutableProperty<Ecs::Incidents::EMutantAttackState> MutantAttackState{
        Ecs::Incidents::EMutantAttackState::Defense};

    // Localization keys.
    Dudero::MutableProperty<std::string> MainHeader;
    Dudero::MutableProperty<std::string> MutantsInfoLabel;
    Dudero::MutableProperty<std::string> StationsDestroyedLabel;
    Dudero::MutableProperty<std::string> EventButtonLabel;
    // An icon id.
    Dudero::MutableProperty<std::string> MainBackgroundIcon;
    Dudero::MutableProperty<Ui::IconSprite> StationsDestroyedIcon;

    Dudero::MutableProperty<bool> StationsDestroyedLabelVisible{false};
    Dudero::MutableProperty<bool> StationsDestroyedIconVisible{false};
    Dudero::MutableProperty<bool> StationsNotDestroyedLabelVisible{false};
    Dudero::MutableProperty<bool> TimerVisible{false};
    Dudero::MutableProperty<bool> AttackFailedVisible{false};
    Dudero::MutableProperty<bool> MainBackgroundVisible{false};
    Dudero::MutableProperty<bool> DefenseBackgroundVisible{false};

    // The game-clock second at which the attack's time runs out.
    Dudero::MutableProperty<double> AttackDuration{0.0};
    // Attackers by NPC id, in the order they were met.
    Dudero::MutableProperty<Dudero::ItemCounts> MutantsData;
    Dudero::MutableProperty<std::vector<Dudero::RewardItem>> RewardsData;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace Ui::MutantAttack
