#pragma once

// The end-of-content notice: the popup shown when the player has reached the last content of the
// game. The first time for a reward version it grants the version's coins; every later time it
// asks the player to wait for the next update.

#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Trade {
class IInventory;
}
namespace Saves {
class ISaveBridge;
}
namespace Ui::UpdateGameVersionInfo {
class UpdateGameVersionInfoDatabase;
}

namespace Ecs::Structures {

class IWaitForUpdateNotifyProcessor {
public:
    virtual ~IWaitForUpdateNotifyProcessor() = default;
    virtual void Show() = 0;
};

// What WaitForUpdateNotifyProcessor keeps.
struct WaitForUpdateNotifyProcessorNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Ui::Popup::IPopupBuilder& _popups;
    Trade::IInventory& _inventory;
    Saves::ISaveBridge& _saves;
    Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase& _info;
};

class WaitForUpdateNotifyProcessor final : public IWaitForUpdateNotifyProcessor,
                                           private Platform::Di::Keeps<WaitForUpdateNotifyProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWaitForUpdateNotifyProcessor>;

    static constexpr const char* RewardKeyFormat = "GameCompleteReward.{0}";
    static constexpr const char* TitleKey = "Ui.Pop-up.Repair.Station.PickupTruck.Complete.Title";
    static constexpr const char* DescriptionKey = "Ui.Pop-up.GameComplete.WaitForUpdate.Description";
    static constexpr const char* OkKey = "Ui.Buttons.Ok";
    static constexpr const char* ClaimKey = "Ui.Buttons.Claim";
    static constexpr const char* WaitIcon = "Station.PickupTruck";
    static constexpr const char* RewardIcon = "Coins";

    using Keeps::Keeps;

    void Show() override;

    // The counter of the reward version.
    static std::string RewardKey(int version);

private:
    void ShowWait();
    void ShowReward();
};

} // namespace Ecs::Structures
