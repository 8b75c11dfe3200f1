#pragma once

// The rewards' cheats: the resource-purchase mail popup, the daily reward's timer and window, and
// the play-time reward's popup, window and play time.

#include "debug/cheats/CheatConfig.h"
#include "economy/store/IStore.h"
#include "platform/di/Injection.h"

#include <string_view>

class DeferredMessageContext;

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Ecs {
class IClock;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::PlayTimeReward {
class PlayTimeRewardMailPopup;
}
namespace Ui::ResourcePurchasing {
class ResourcePurchasingMailPopup;
}

namespace Ui::Cheats {

// What ResourcePurchasingCheats keeps; the blueprints are held for the purchase window it may show.
struct ResourcePurchasingCheatsNeeds {
    Ui::ResourcePurchasing::ResourcePurchasingMailPopup& _mailPopup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Blueprints::IBlueprintDatabase& _blueprints;
};

class ResourcePurchasingCheats final : public ICheat, private Platform::Di::Keeps<ResourcePurchasingCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ResourcePurchasingCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // A successful purchase goes back one window; any other result leaves the windows as they are.
    void OnPurchase(Trade::EPurchaseResult result);
};

// What DailyRewardCheat keeps.
struct DailyRewardCheatNeeds {
    ::Shared::SharedContextProvider& _shared;
    Ecs::IClock& _clock;
    DeferredMessageContext& _deferredMessage;
};

// Without the daily reward's entity the timer buttons log and change nothing.
class DailyRewardCheat final : public ICheat, private Platform::Di::Keeps<DailyRewardCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.DailyRewardCheat";
    static constexpr double Day = 86400.0;
    static constexpr double Minute = 60.0;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // One day earlier, so the next day's reward comes due.
    void MoveBackOneDay();
    // Due a minute from now, whatever it was.
    void DueInOneMinute();
    // One daily reward message at the head of the queue, opening the daily reward window when the
    // queue serves it; none while one is pending.
    void Open();

private:
    void SetTimestamp(double timestamp, const char* action);
};

// What PlayTimeRewardCheats keeps.
struct PlayTimeRewardCheatsNeeds {
    Ui::PlayTimeReward::PlayTimeRewardMailPopup& _mailPopup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Shared::SharedContextProvider& _shared;
};

class PlayTimeRewardCheats final : public ICheat, private Platform::Di::Keeps<PlayTimeRewardCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.PlayTimeRewardCheats";
    static constexpr std::string_view MailItem = "Food.Beans";
    static constexpr float AddedSeconds = 600.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Ten more minutes played; without the play time yet it logs and changes nothing.
    void AddPlayTime();
};

} // namespace Ui::Cheats
