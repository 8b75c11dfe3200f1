#pragma once

// The death panel's logic: the state chosen and opened at every showing, the animation cycle that
// every choice goes through, the closing of the window and the way to the coins shop.

#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "ui/events/DeathPanelPresenter.h"

#include <set>

namespace Ecs::Analytics {
class IPlayerDeathAnalytics;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}
namespace Ui {
class IShopOpener;
}

namespace Ui::Death {

class DeathPanelStateProvider;

// What DeathPanelModel keeps.
struct DeathPanelModelNeeds {
    Ui::IShopOpener& _shop;
    DeathPanelPresenter& _presenter;
    Trade::IInventory& _inventory;
    Tarvesk::Windows::IWindowOpener& _windows;
    DeathPanelStateProvider& _states;
    Ecs::Analytics::IPlayerDeathAnalytics& _analytics;
    GameContext& _game;
};

class DeathPanelModel final : private Platform::Di::Keeps<DeathPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The state chosen anew and opened, then the Open animation with input blocked.
    void OnOpen();
    // Back from a window opened over the panel: only the coins are read again.
    void OnBack();
    // A button's animation: played with input blocked.
    void Play(EDeathPanelAnimation animation);
    void OnAnimationStartPlaying(EDeathPanelAnimation animation);
    // The current state takes the finished animation; input is released after.
    void OnAnimationComplete();
    void OnCurrency();
    // Back one window; the message that opened it is complete.
    void OnCloseWindow();

private:
    void ReadCoins();

    // The states during which the other creatures stand still.
    const std::set<EDeathPanelState> _npcPausedStates{EDeathPanelState::MutantsRetreat};
};

} // namespace Ui::Death
