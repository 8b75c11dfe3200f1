/*
 * Fills a popup record part by part; each function writes into the record it is given and returns
 * the same reference, so calls can be chained. A repeated call replaces what the earlier one set
 * instead of adding to it, also for rewards and tasks. Icon and photo exclude each other, so there
 * the order of calls decides. Nothing is opened or queued here.
 */
#include "ui/framework/popups/PopupFillDataExtension.h"

#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/popups/keys/ConditionEntry.h"

namespace Ui::Windows {

namespace PopupFillDataExtension {

using PopupDrawers::EPopupFillButtonType;

// Both texts share one flag, so a localization key and a finished text can't be mixed in one call.
PopupFillData& AddText(PopupFillData& data, std::string topText, std::string bottomText, bool isAlreadyLocalized) {
    data.TopText = {std::move(topText), isAlreadyLocalized};
    data.BottomText = {std::move(bottomText), isAlreadyLocalized};
    return data;
}

PopupFillData& AddIcon(PopupFillData& data, std::string icon, std::int32_t count, PopupDrawers::EPopupCountType type) {
    data.DataIcon = {std::move(icon), count, type};
    data.Photo.clear();
    return data;
}

PopupFillData& AddPhoto(PopupFillData& data, std::string photo) {
    data.DataIcon = PopupDataIcon::None();
    data.Photo = std::move(photo);
    return data;
}

PopupFillData& AddBackground(PopupFillData& data, std::string background) {
    data.Background = std::move(background);
    return data;
}

// The time is only stored as given; no countdown starts here.
PopupFillData& AddTimer(PopupFillData& data, std::string key, std::int32_t timeRemain, bool autoClose,
                        PopupDrawers::ETimeRemainType type) {
    data.TimeRemain = {std::move(key), timeRemain, autoClose, type};
    return data;
}

PopupFillData& AddButton(PopupFillData& data, EPopupFillButtonType buttonType, std::string key, PopupAction action,
                         std::string icon, std::string count, bool colorizeIcon, Ui::Styles::EUiButtonType type) {
    // The switch only picks the target, and the assignment below replaces that slot whole. A
    // second Price button therefore overwrites the first, while the other three slots keep theirs.
    PopupDataButton* slot = nullptr;
    switch (buttonType) {
    case EPopupFillButtonType::Regular:
        slot = &data.DataButton;
        break;
    case EPopupFillButtonType::Price:
        slot = &data.PriceDataButton;
        break;
    case EPopupFillButtonType::Offer:
        slot = &data.OfferDataButton;
        break;
    case EPopupFillButtonType::Advertise:
        slot = &data.AdvertiseButtonData;
        break;
    }
    if (slot == nullptr) return data;
    *slot = {std::move(key), std::move(action), std::move(icon), std::move(count), type, colorizeIcon};
    return data;
}

PopupFillData& AddHeader(PopupFillData& data, std::string icon, std::string text) {
    // The false marks the text as not yet localized, so callers pass a key. The record takes the
    // text before the icon, the reverse of the parameters.
    data.Header = {{std::move(text), false}, std::move(icon)};
    return data;
}

PopupFillData& SetType(PopupFillData& data, PopupDrawers::EPopupWindowType value) {
    data.Type = value;
    return data;
}

PopupFillData& AddReward(PopupFillData& data, std::string key, bool isLocalized,
                         const std::vector<std::pair<Trade::TradeItemId, std::int32_t>>& items) {
    // Built aside and moved in at the end, so the record keeps its earlier reward if building the
    // list throws.
    PopupRewardItems reward{{std::move(key), isLocalized}, {}};
    reward.Items.reserve(items.size());
    for (const auto& [item, count] : items) reward.Items.push_back({item, count});
    data.Reward = std::move(reward);
    return data;
}

PopupFillData& AddReward(PopupFillData& data, std::string localizationKey,
                         const std::vector<Dudero::RewardItem>& rewardsIn) {
    // Unlike the overload above, the caption is always stored as a key, and each plain item id is
    // wrapped in a TradeItemId.
    PopupRewardItems reward{{std::move(localizationKey), false}, {}};
    reward.Items.reserve(rewardsIn.size());
    for (const Dudero::RewardItem& item : rewardsIn)
        reward.Items.push_back({Trade::TradeItemId(item.Id), item.Quantity});
    data.Reward = std::move(reward);
    return data;
}

PopupFillData& AddTasks(PopupFillData& data, std::string key, bool isLocalized, const std::vector<TaskTuple>& list) {
    PopupTaskList tasks{{std::move(key), isLocalized}, {}};
    tasks.Tasks.reserve(list.size());
    // isValue becomes the caption's localized flag. Completion is taken from the tuple and not
    // worked out from the numbers: ("Wood", true, 3, 10, false) is stored as 3 of 10, not
    // complete.
    for (const auto& [caption, isValue, value, target, complete] : list)
        tasks.Tasks.push_back({{caption, isValue}, value, target, complete});
    data.Tasks = std::move(tasks);
    return data;
}

PopupFillData& AddTasks(PopupFillData& data, std::string localizationKey,
                        const std::vector<Dudero::ConditionEntry>& conditions) {
    PopupTaskList tasks{{std::move(localizationKey), false}, {}};
    tasks.Tasks.reserve(conditions.size());
    // ProgressMinimum lands where the tuple overload puts the value and ProgressMaximum where it
    // puts the target, so 2 and 5 mean 2 of 5. IsComplete is copied, not computed.
    for (const Dudero::ConditionEntry& condition : conditions)
        tasks.Tasks.push_back(
            {{condition.Label, false}, condition.ProgressMinimum, condition.ProgressMaximum, condition.IsComplete});
    data.Tasks = std::move(tasks);
    return data;
}

PopupFillData& AddDialogue(PopupFillData& data, std::string key, bool isLocalized, std::string iconId) {
    // The record takes the icon first, then the text and its flag, so the order here differs from
    // the parameters.
    data.Dialogue = {std::move(iconId), std::move(key), isLocalized};
    return data;
}

PopupFillData& AddCloseAction(PopupFillData& data, PopupAction action, bool showCloseButton,
                              Ui::Organizers::ECloseType closeType) {
    data.CloseAction = std::move(action);
    data.ShowCloseButton = showCloseButton;
    data.CloseType = closeType;
    return data;
}

// The flag is stored as passed: true marks the background as closing the window, so preventing
// that takes false.
PopupFillData& SetBackgroundCantCloseWindow(PopupFillData& data, bool areClosing) {
    data.BackgroundAreClosingWindow = areClosing;
    return data;
}

// Only ever switches the flag on; no function here takes it back.
PopupFillData& SetReturnable(PopupFillData& data) {
    data.Returnable = true;
    return data;
}

PopupFillData& AddAdsAndPriceButtons(PopupFillData& data, std::int32_t price, bool showAdButton, PopupAction onFree,
                                     PopupAction onCoins, std::string adsKey, std::string coinsKey,
                                     std::string coinsOnlyKey) {
    // Without the advert, adsKey and onFree go unused, and an Advertise button set earlier on this
    // record stays as it was.
    if (showAdButton) {
        AddButton(data, EPopupFillButtonType::Advertise, std::move(adsKey), std::move(onFree), "UiIcons.AdsColorized",
                  "", true, Ui::Styles::EUiButtonType::BlackOrange);
    }
    // Only the chosen caption is moved from. A price of 120 with an advert gives a button with
    // coinsKey, the count "120" and onCoins; without one, the same button with coinsOnlyKey.
    AddButton(data, EPopupFillButtonType::Price, showAdButton ? std::move(coinsKey) : std::move(coinsOnlyKey),
              std::move(onCoins), "Pack.Currency.Coin", std::to_string(price), false,
              Ui::Styles::EUiButtonType::Orange);
    return data;
}

} // namespace PopupFillDataExtension

} // namespace Ui::Windows
