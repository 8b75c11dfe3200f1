/*
 * Shows the end-of-content popup in one of two forms, chosen by a statistics counter named after
 * the reward version. While the counter is below one, Show takes the reward form, which also
 * raises the counter, adds the coins and saves. From then on the same version leads to the waiting
 * form, which changes nothing the player owns.
 */
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

namespace Ecs::Structures {

using namespace ::Ui::Popup;

// Version 3 gives "GameCompleteReward.3". The prefix is written out here and must agree with
// RewardKeyFormat; changing it would start a fresh counter and pay players again.
std::string WaitForUpdateNotifyProcessor::RewardKey(int version) {
    return "GameCompleteReward." + std::to_string(version);
}

void WaitForUpdateNotifyProcessor::Show() {
    const std::string key = RewardKey(_info.CompleteGameReward.Version);
    // The counter belongs to one version: after a reward for version 3, raising the table to
    // version 4 reads an untouched counter, and the reward is due once more.
    if (_statistics.GetEntry(key).Count < 1) {
        ShowReward();
    } else {
        ShowWait();
    }
}

// Uses the same title and description as the reward popup; only the icon, the coin count and the
// button's label tell the two apart.
void WaitForUpdateNotifyProcessor::ShowWait() {
    IPopupBuilder& popup = _popups.Create();
    IconPopupBlockBuilderExtension::AddIcon(popup, EIconBlockPosition::TopCenter)
        .SetIcon(WaitIcon)
        .SetIconSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(TitleKey);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::BottomCenter).SetLabel(DescriptionKey);
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(OkKey, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(popup, true, ECloseButtonBlockPosition::TopRight).ShowButton(true);
    popup.Flush(true, false);
}

void WaitForUpdateNotifyProcessor::ShowReward() {
    const auto& reward = _info.CompleteGameReward;
    IPopupBuilder& popup = _popups.Create();
    IconPopupBlockBuilderExtension::AddIcon(popup, EIconBlockPosition::TopCenter)
        .SetIcon(RewardIcon)
        .SetLabel("+")
        .SetCount(reward.Reward)
        .SetStyle(::Ui::Styles::ETextType::Lightblue)
        .SetSize(EIconPopupLabelSize::Big)
        .SetIconSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(TitleKey);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::BottomCenter).SetLabel(DescriptionKey);
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(ClaimKey, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(popup, true, ECloseButtonBlockPosition::TopRight).ShowButton(true);
    popup.Flush(true, false);
    // Given as the popup shows, so the reward is the player's whichever button closes it.
    _statistics.IncrementValue(RewardKey(reward.Version), 1.0);
    _inventory.Add(Trade::TradeItemIdKeys::Coins, reward.Reward);
    // Saving comes last so that the save covers both the counter and the coins. Saved between the
    // two, a game closed at that moment could keep the mark without the coins.
    _saves.Save(false);
}

} // namespace Ecs::Structures
