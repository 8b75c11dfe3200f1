#pragma once

// Handing out a claimed play-time reward, and the popup that says it went to the mailbox.

#include "platform/di/Injection.h"

#include <string>

class GameContext;

namespace Blueprints {
struct Ingredient;
}
namespace Ecs::Analytics {
class IPlayTimeRewardAnalytics;
}
namespace Storekeeper::PickingUp {
class IGiveStrategy;
class ISafeGiveStrategy;
} // namespace Storekeeper::PickingUp
namespace Trade {
class IInventory;
}
namespace TradeImplementation::Assets {
class TradeItemDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::PlayTimeReward {

// What PlayTimeRewardMailPopup keeps.
struct PlayTimeRewardMailPopupNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    const Zelk::Localization::ILocalization& _localization;
    Zelk::BbCode::IBbCodeFormatter& _formatter;
};

// The popup that tells the player a reward waits in the mailbox. It waits in the deferred queue
// until the player is free.
class PlayTimeRewardMailPopup : private Platform::Di::Keeps<PlayTimeRewardMailPopupNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* CaptionKey = "Ui.PlayTimeReward.Popup.Caption";
    static constexpr const char* MessageKey = "Ui.PlayTimeReward.Popup.Message";
    static constexpr const char* OkKey = "Ui.Buttons.Ok";

    using Keeps::Keeps;
    virtual ~PlayTimeRewardMailPopup() = default;

    // The item's icon, the caption, the message naming the item ("<item>.Name"), an Ok button and
    // a hidden close cross.
    virtual void ShowPopup(const std::string& itemId);
};

// What PlayTimeRewardGiveModel keeps.
struct PlayTimeRewardGiveModelNeeds {
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _safeGive;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
    GameContext& _game;
    PlayTimeRewardMailPopup& _mailPopup;
    Ecs::Analytics::IPlayTimeRewardAnalytics& _analytics;
    Trade::IInventory& _inventory;
    const TradeImplementation::Assets::TradeItemDatabase& _tradeItems;
};

// Gives a claimed play-time reward.
class PlayTimeRewardGiveModel : private Platform::Di::Keeps<PlayTimeRewardGiveModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;
    virtual ~PlayTimeRewardGiveModel() = default;

    // A currency goes to the trade-item inventory and is reported as "<id>_<quantity>". Anything
    // else goes to the player, all of it to the mailbox when it does not fit (the popup says so
    // first), and is reported by its id. Throws before giving anything when there is no player.
    virtual void ReceiveReward(const Blueprints::Ingredient& reward);
    // The mailbox popup when the player's containers cannot take the whole reward now; nothing
    // when there is no player to ask.
    void ShowPopupIfInventoryFull(const Blueprints::Ingredient& reward);
};

} // namespace Ui::PlayTimeReward
