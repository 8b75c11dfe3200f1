#pragma once

// What the play-time reward window shows, computed from the player's reward list in the Shared
// context: the panel model (state texts, the shown reward, the claim, the play time each frame)
// and the entries model (one reward cell and one time label per reward, from the pools).

#include "economy/offers/keys/PlayTimeReward/PlayTimeReward.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"

#include <optional>
#include <vector>

namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Popup {
class ColorizableTextWidgetPool;
class RewardItemWidgetPool;
} // namespace Ui::Popup
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::PlayTimeReward {

class PlayTimeRewardGiveModel;

// What PlayTimeRewardEntriesModel keeps.
struct PlayTimeRewardEntriesModelNeeds {
    PlayTimeRewardPanelPresenter& _presenter;
    const Ui::IIconDatabase& _icons;
    Ui::Popup::RewardItemWidgetPool& _rewardItemPool;
    Ui::Popup::ColorizableTextWidgetPool& _textPool;
    const Ui::Styles::StyleConfig& _styles;
    const Zelk::Localization::ILocalization& _localization;
};

class PlayTimeRewardEntriesModel final : private Platform::Di::Keeps<PlayTimeRewardEntriesModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* RewardItemName = "PlayTimeReward_{0}";
    static constexpr const char* RewardTimeName = "RewardTime_{0}";

    explicit PlayTimeRewardEntriesModel(const PlayTimeRewardEntriesModelNeeds& needs);

    // Gives back the cells and labels of the last opening and takes one of each per reward, under
    // the presenter's panel element.
    void Initialize(const std::vector<PlayTimeReward>& rewards);
    void ClearElements();
    bool CreateRewardItemWidget(std::int32_t index, const PlayTimeReward& reward, bool flag = false);
    void CreateTextWidget(std::int32_t index, const PlayTimeReward& reward);
    // The first available reward's cell is selected; received rewards' cells are checked.
    void UpdateRewardItemUiStatus(const std::vector<PlayTimeReward>& rewards);
    // Received rewards' labels in light green, the others white.
    void UpdateTextItemUiStatus(const std::vector<PlayTimeReward>& rewards);
    void UpdateRewardEntries(const std::vector<PlayTimeReward>& rewards);

    const std::vector<DuderoEntity*>& RewardItems() const { return _rewardItems; }
    const std::vector<DuderoEntity*>& RewardTimes() const { return _rewardTimes; }

private:
    std::vector<DuderoEntity*> _rewardItems;
    std::vector<DuderoEntity*> _rewardTimes;
};

// What PlayTimeRewardPanelModel keeps.
struct PlayTimeRewardPanelModelNeeds {
    PlayTimeRewardPanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _opener;
    ::Shared::SharedContextProvider& _shared;
    const Ui::IIconDatabase& _icons;
    PlayTimeRewardEntriesModel& _entries;
    PlayTimeRewardGiveModel& _give;
    Saves::ISaveBridge& _save;
};

class PlayTimeRewardPanelModel final : public IPlayTimeRewardPanelModel,
                                       public Platform::Di::ITickable,
                                       private Platform::Di::Keeps<PlayTimeRewardPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayTimeRewardPanelModel, Platform::Di::ITickable>;
    static constexpr std::int32_t DelimiterLineCount = 5;

    using Keeps::Keeps;

    void OnInitialize() override;
    void OnStateChanged(const EPlayTimeRewardsState& state) override;
    PlayTimeRewardUiData GetPlayTimeRewardUiData(EPlayTimeRewardsState state) const;
    // The reward the state shows: the first available one, the first locked one, or none.
    static std::optional<::Blueprints::Ingredient> GetReward(EPlayTimeRewardsState state,
                                                             const std::vector<PlayTimeReward>& rewards);
    void SetReward(const ::Blueprints::Ingredient& reward);
    void OnEventButtonClicked() override;
    // Gives the shown reward only when an available reward of it is left, which it marks received
    // first; anything else (a second tap before the state follows, the last reward still shown)
    // gives nothing.
    void OnTakeReward();
    void OnContinue();
    // Marks the first available reward of the item received and shows the one after it; false
    // when there is none.
    bool SetNextReward(std::vector<PlayTimeReward>& rewards, const ::Blueprints::Ingredient& current);
    void Tick() override;

private:
    std::vector<PlayTimeReward>* Rewards() const;
};

} // namespace Ui::PlayTimeReward
