/*
 * Fills the presenter of the play-time reward window and carries out a claim made from it. The
 * panel model reads the reward list from the shared context's entity on every use, so both models
 * work on the same live statuses. Opening builds the pooled cells and labels through the entries
 * model; a state change then picks the shown reward, recolours the labels and sets the button. A
 * claim gives the item, marks it received, announces the list and asks for a save, in that order.
 * Elements must be built before a status update can show anything.
 */
#include "economy/offers/rewards/PlayTimeRewardPanelModels.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "economy/offers/rewards/PlayTimeRewardSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Ui::PlayTimeReward {

namespace {

// Puts the index in place of the first "{0}": "PlayTimeReward_{0}" with index 2 gives
// "PlayTimeReward_2". A format without the placeholder comes back unchanged.
std::string NameOf(const char* format, std::int32_t index) {
    std::string name(format);
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(index));
    return name;
}

// The parent element's own object, where the pooled elements go.
Platform::Engine::SceneObject* ContainerOf(DuderoEntity& parent) {
    // The component is tested before it is read, and its reference may still resolve to null.
    // Callers treat a null result as "create nothing".
    if (!parent.hasRectTransform()) return nullptr;
    Platform::Ui::RectTransform* rect = parent.rectTransform().Reference.Get();
    return rect != nullptr ? &rect->Owner() : nullptr;
}

// Text look-ups of the time captions as the caption helper takes them.
struct CaptionTexts {
    // Held by reference, so the object must not outlive the localization service; it is only built
    // as a temporary for a single call.
    const Zelk::Localization::ILocalization& localization;
    std::string Find(const std::string& key) const { return localization.Find(key).Str(); }
};

// The first reward of the item still to claim; the list's size when there is none.
std::size_t FirstAvailable(const std::vector<PlayTimeReward>& rewards, const ::Blueprints::Ingredient& item) {
    // Only the item and the status are compared, not the count. With the same item available at
    // positions 1 and 3, position 1 is returned.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Entry.ItemId == item.Item && rewards[i].Status == EPlayTimeRewardStatus::CanBeReceived) return i;
    return rewards.size();
}

} // namespace

// --- Entries ---

PlayTimeRewardEntriesModel::PlayTimeRewardEntriesModel(const PlayTimeRewardEntriesModelNeeds& needs) : Keeps(needs) {
    // Room for six to avoid early reallocations, not a limit: longer lists simply grow the
    // vectors.
    _rewardItems.reserve(6);
    _rewardTimes.reserve(6);
}

void PlayTimeRewardEntriesModel::Initialize(const std::vector<PlayTimeReward>& rewards) {
    // Must come first, otherwise the elements of the previous opening would stay in the vectors
    // and shift the index that pairs a cell with its reward.
    ClearElements();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        CreateRewardItemWidget(static_cast<std::int32_t>(i), rewards[i]);
        CreateTextWidget(static_cast<std::int32_t>(i), rewards[i]);
    }
    // The presenter gets its own copy of the pointers, so clearing the member vectors later does
    // not change a list already published.
    _presenter.RewardsList.Value(std::make_shared<std::vector<DuderoEntity*>>(_rewardItems));
    _presenter.TimesList.Value(std::make_shared<std::vector<DuderoEntity*>>(_rewardTimes));
    // Runs after creation because the create methods set only count, icon and text; selection,
    // check mark and colour come from these two updates.
    UpdateRewardItemUiStatus(rewards);
    UpdateTextItemUiStatus(rewards);
}

void PlayTimeRewardEntriesModel::ClearElements() {
    // Empty lists are published before anything goes back to the pools, so the presenter's lists
    // no longer name elements that are being returned.
    _presenter.RewardsList.Value(std::make_shared<std::vector<DuderoEntity*>>());
    _presenter.TimesList.Value(std::make_shared<std::vector<DuderoEntity*>>());
    // Entities that are null or no longer enabled are not handed to the pool; their pointers are
    // just dropped by the clear below.
    for (DuderoEntity* item : _rewardItems)
        if (item != nullptr && item->isEnabled()) _rewardItemPool.Return(*item);
    for (DuderoEntity* time : _rewardTimes)
        if (time != nullptr && time->isEnabled()) _textPool.Return(*time);
    _rewardItems.clear();
    _rewardTimes.clear();
}

// The flag is returned untouched on every path, so the result does not tell whether a cell was
// made. Initialize ignores it.
bool PlayTimeRewardEntriesModel::CreateRewardItemWidget(std::int32_t index, const PlayTimeReward& reward, bool flag) {
    DuderoEntity* parent = _presenter.Parent.Value();
    Platform::Engine::SceneObject* container = parent != nullptr ? ContainerOf(*parent) : nullptr;
    if (container == nullptr) return flag;
    DuderoEntity* item = _rewardItemPool.Get(NameOf(RewardItemName, index), *parent, *container);
    if (item == nullptr) return flag;
    item->ReplaceLevel(reward.Entry.ItemCount);
    item->ReplaceIcon(_icons.Find(reward.Entry.ItemId));
    _rewardItems.push_back(item);
    return flag;
}

void PlayTimeRewardEntriesModel::CreateTextWidget(std::int32_t index, const PlayTimeReward& reward) {
    DuderoEntity* parent = _presenter.Parent.Value();
    Platform::Engine::SceneObject* container = parent != nullptr ? ContainerOf(*parent) : nullptr;
    if (container == nullptr) return;
    DuderoEntity* label = _textPool.Get(NameOf(RewardTimeName, index), *parent, *container);
    if (label == nullptr) return;
    const auto [value, unit] =
        Zelk::Extensions::TimeFormatExtensions::GetTimeValueString(reward.Entry.PlayTime, CaptionTexts{_localization});
    // The caption is written once, at creation. Later status changes touch only the label's
    // colour.
    label->ReplaceLocalizationValue(value + " " + unit);
    _rewardTimes.push_back(label);
}

void PlayTimeRewardEntriesModel::UpdateRewardItemUiStatus(const std::vector<PlayTimeReward>& rewards) {
    if (_rewardItems.empty()) return;
    bool selected = false;
    // Cell i belongs to reward i. Both sizes bound the loop, so a list that differs in length from
    // the cells is never read past its end.
    for (std::size_t i = 0; i < rewards.size() && i < _rewardItems.size(); ++i) {
        DuderoEntity* item = _rewardItems[i];
        if (item == nullptr || !item->isEnabled()) continue;
        const bool available = rewards[i].Status == EPlayTimeRewardStatus::CanBeReceived;
        // Only the first available reward is selected. Statuses Received, CanBeReceived,
        // CanBeReceived, CantBeReceived give selected = no, yes, no, no and Boolean = yes, no, no,
        // no.
        item->isSelected(available && !selected);
        selected = selected || available;
        item->ReplaceBoolean(rewards[i].Status == EPlayTimeRewardStatus::Received);
    }
}

void PlayTimeRewardEntriesModel::UpdateTextItemUiStatus(const std::vector<PlayTimeReward>& rewards) {
    if (_rewardTimes.empty()) return;
    for (std::size_t i = 0; i < rewards.size() && i < _rewardTimes.size(); ++i) {
        DuderoEntity* label = _rewardTimes[i];
        if (label == nullptr || !label->isEnabled()) continue;
        const auto type = rewards[i].Status == EPlayTimeRewardStatus::Received ? Ui::Styles::ETextType::LightGreen
                                                                               : Ui::Styles::ETextType::White;
        label->ReplaceColor(_styles.WindowStyle.GetLabelStyle(type).Color);
    }
}

void PlayTimeRewardEntriesModel::UpdateRewardEntries(const std::vector<PlayTimeReward>& rewards) {
    UpdateRewardItemUiStatus(rewards);
    UpdateTextItemUiStatus(rewards);
}

// --- Panel ---

std::vector<PlayTimeReward>* PlayTimeRewardPanelModel::Rewards() const {
    // Points into the entity's component rather than at a copy, so the list is seen with its
    // current statuses. Null when no entity holds a reward list.
    SharedEntity* holder = _shared.Context().playTimeRewardsEntity();
    return holder != nullptr ? &holder->playTimeRewards().List : nullptr;
}

void PlayTimeRewardPanelModel::OnInitialize() {
    static const std::vector<PlayTimeReward> none;
    const std::vector<PlayTimeReward>* rewards = Rewards();
    // Without a list the entries are still initialized, with an empty one, which returns the old
    // elements and publishes empty lists.
    _entries.Initialize(rewards != nullptr ? *rewards : none);
    SharedEntity* holder = _shared.Context().playTimeRewardsEntity();
    // The progress is read here directly because the system that feeds it to the window reacts
    // only to replacements. It is set before the event below is fired, so that the immediate
    // update finds the new value.
    _presenter.RewardsProgress.Value(
        holder != nullptr && holder->hasPlayTimeRewardsProgress() ? holder->playTimeRewardsProgress().Value : 0.0f);
    _presenter.ImmediatelyUpdateProgressBar.Fire();
}

PlayTimeRewardUiData PlayTimeRewardPanelModel::GetPlayTimeRewardUiData(EPlayTimeRewardsState state) const {
    return PlayTimeRewardUiData::Of(state);
}

void PlayTimeRewardPanelModel::OnStateChanged(const EPlayTimeRewardsState& state) {
    const PlayTimeRewardUiData data = GetPlayTimeRewardUiData(state);
    _presenter.RewardLabel.Value(data.RewardLabelKey);
    _presenter.EventButtonLabel.Value(data.EventButtonLabelKey);
    static const std::vector<PlayTimeReward> none;
    const std::vector<PlayTimeReward>* listed = Rewards();
    const std::vector<PlayTimeReward>& rewards = listed != nullptr ? *listed : none;
    // Grows with the list: 3 rewards give 3 * 5 = 15, and no list gives 0.
    _presenter.DelimiterCount.Value(static_cast<std::int32_t>(rewards.size()) * DelimiterLineCount);
    // When the state has no matching reward, as once all are received, the reward shown before
    // stays in the presenter.
    if (const std::optional<::Blueprints::Ingredient> reward = GetReward(state, rewards)) SetReward(*reward);
    _entries.UpdateRewardItemUiStatus(rewards);
    _entries.UpdateTextItemUiStatus(rewards);
    _presenter.ButtonType.Value(data.EventButtonType);
}

std::optional<::Blueprints::Ingredient>
PlayTimeRewardPanelModel::GetReward(EPlayTimeRewardsState state, const std::vector<PlayTimeReward>& rewards) {
    EPlayTimeRewardStatus wanted{};
    switch (state) {
    case EPlayTimeRewardsState::HasRewards:
        wanted = EPlayTimeRewardStatus::CanBeReceived;
        break;
    case EPlayTimeRewardsState::NoRewards:
        wanted = EPlayTimeRewardStatus::CantBeReceived;
        break;
    default:
        // A state other than these two has no reward to show, so the list is not searched.
        return std::nullopt;
    }
    for (const PlayTimeReward& reward : rewards)
        if (reward.Status == wanted) return ::Blueprints::Ingredient{reward.Entry.ItemId, reward.Entry.ItemCount};
    return std::nullopt;
}

void PlayTimeRewardPanelModel::SetReward(const ::Blueprints::Ingredient& reward) {
    _presenter.CurrentRewardItem.Value(reward);
    _presenter.CurrentRewardItemSprite.Value(_icons.Find(reward.Item));
}

void PlayTimeRewardPanelModel::OnEventButtonClicked() {
    // The decision rests on the state last pushed to the presenter, not on the reward list, so
    // OnTakeReward checks the list again for itself.
    if (_presenter.UiState.Value() == EPlayTimeRewardsState::HasRewards) {
        OnTakeReward();
    } else {
        OnContinue();
    }
}

void PlayTimeRewardPanelModel::OnTakeReward() {
    SharedEntity* holder = _shared.Context().playTimeRewardsEntity();
    if (holder == nullptr) {
        D::Warning("[PlayTimeRewardPanelModel]", "no play-time reward list to claim from");
        return;
    }
    std::vector<PlayTimeReward>& rewards = holder->playTimeRewards().List;
    // A local copy keeps the checked, given and marked item the same, although SetNextReward
    // replaces the presenter's value on the way.
    const ::Blueprints::Ingredient current = _presenter.CurrentRewardItem.Value();
    // The last claimed reward stays shown, so a further click can arrive with nothing left; this
    // stops it before anything is given.
    if (FirstAvailable(rewards, current) == rewards.size()) {
        D::Warning("[PlayTimeRewardPanelModel]", "no available reward of", current.Item.Value(), "is left to claim");
        return;
    }
    // Given before it is marked, so a give that fails leaves the reward to claim again.
    _give.ReceiveReward(current);
    SetNextReward(rewards, current);
    // The status was changed in place, which raises no signal by itself. The announcement is what
    // makes UpdatePlayTimeStateSystem work out the overall state again.
    AnnounceRewardsChanged(*holder);
    // Redrawn here as well, since a state that remains HasRewards is not written again and so
    // would not bring a redraw through OnStateChanged.
    _entries.UpdateRewardItemUiStatus(rewards);
    _entries.UpdateTextItemUiStatus(rewards);
    // Requested last, when the list already carries the Received status.
    _save.Save(false);
}

void PlayTimeRewardPanelModel::OnContinue() { _opener.RootWindow(); }

bool PlayTimeRewardPanelModel::SetNextReward(std::vector<PlayTimeReward>& rewards,
                                             const ::Blueprints::Ingredient& current) {
    const std::size_t i = FirstAvailable(rewards, current);
    if (i == rewards.size()) return false;
    rewards[i].Status = EPlayTimeRewardStatus::Received;
    // The next reward is taken by position, whatever its status. In a list of three, claiming
    // index 1 shows index 2; claiming index 2 leaves the shown reward as it is.
    if (i + 1 < rewards.size()) {
        const PlayTimeRewardEntry& next = rewards[i + 1].Entry;
        SetReward(::Blueprints::Ingredient{next.ItemId, next.ItemCount});
    }
    return true;
}

void PlayTimeRewardPanelModel::Tick() {
    SharedEntity* holder = _shared.Context().playTimeEntity();
    // With no play-time entity the presenter keeps its last value.
    if (holder == nullptr) return;
    const float seconds = holder->playTime().Value;
    // Truncated toward zero; a value beyond the int range (or NaN) is held at its edge (or 0).
    std::int32_t whole = 0;
    // NaN has to be caught first: it fails both comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(seconds)) {
        whole = 0;
    } else if (seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        // The int maximum becomes 2147483648.0 as a float, one above the real limit, so the test
        // needs >= to keep that value out of the cast.
        whole = std::numeric_limits<std::int32_t>::max();
    } else if (seconds <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) {
        whole = std::numeric_limits<std::int32_t>::min();
    } else {
        whole = static_cast<std::int32_t>(seconds);
    }
    _presenter.PlayTime.Value(whole);
}

} // namespace Ui::PlayTimeReward
