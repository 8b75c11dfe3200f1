#pragma once

// The arena screens' presenters: the keeper's board, one reward row of it, and the countdown.

#include "economy/store/keys/TradeItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Ui::Arena {

// The expected opponents of a batch by NPC id.
using OpponentCounts = std::map<std::string, std::int32_t>;

class ArenaPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ArenaPanelPresenter();
    ~ArenaPanelPresenter() override;

    Dudero::EventProperty<void> OnEnter;
    Dudero::EventProperty<void> OnGetReward;
    Dudero::MutableProperty<std::int32_t> Level;
    Dudero::MutableProperty<std::int32_t> ArenaTokenCurrent;
    Dudero::MutableProperty<std::int32_t> ArenaTokenMaximum;
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> Message;
    Dudero::MutableProperty<std::string> EnemyName;
    Dudero::MutableProperty<std::string> ArenaTokenLabel;
    Dudero::MutableProperty<std::int32_t> Waves;
    Dudero::MutableProperty<std::int32_t> ArenaTokenReward;
    Dudero::MutableProperty<std::int32_t> DangerLevel;
    Dudero::MutableProperty<std::int32_t> OpponentsTotal;
    Dudero::MutableProperty<std::int32_t> RewardsToClaim;
    Dudero::MutableProperty<std::int32_t> RewardsTotal;
    Dudero::MutableProperty<std::int32_t> Power;
    Dudero::MutableProperty<std::int32_t> Health;
    Dudero::MutableProperty<std::int32_t> Armor;
    Dudero::MutableProperty<std::int32_t> Weapon;
    Dudero::MutableProperty<bool> AfterBattle;
    Dudero::MutableProperty<Platform::Vector3> Scroll;
    // How many rewards had been received before the latest claim of this scene.
    Dudero::MutableProperty<std::int32_t> LastPickup;
    // True while a fight may start (the arena is not restarting).
    Dudero::MutableProperty<bool> Restarted;
    // Where the reward widgets are made: the view's rewards container.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Engine::SceneObject>> RewardsContainer;
    // One map for the scene, refilled in place; its listeners hear it on every fill.
    Dudero::MutableProperty<std::shared_ptr<OpponentCounts>> OpponentsIcons;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// One level-reward row of the board.
class ArenaRewardPresenter final : public Dudero::APresenter {
public:
    ~ArenaRewardPresenter() override;

    Dudero::MutableProperty<bool> IsRetained;
    Dudero::MutableProperty<Trade::TradeItemId> Name;
    Dudero::MutableProperty<std::int32_t> Quantity;
    Dudero::MutableProperty<std::int32_t> Level;
    // The row's level is completed.
    Dudero::MutableProperty<bool> IsAvailable;
    // The row's level reward was claimed.
    Dudero::MutableProperty<bool> IsPicked;

protected:
    void OnDispose() override;
};

class ArenaTimerPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ArenaTimerPanelPresenter() override;

    Dudero::EventProperty<void> OnClose;
    Dudero::MutableProperty<std::int32_t> CountdownSeconds;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace Ui::Arena
