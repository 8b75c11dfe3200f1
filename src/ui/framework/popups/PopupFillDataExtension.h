#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Dudero {
struct ConditionEntry;
struct RewardItem;
} // namespace Dudero

// The fluent setters of a fill record: each changes the record it is given and returns it.
namespace Ui::Windows::PopupFillDataExtension {

using TaskTuple = std::tuple<std::string, bool, std::int32_t, std::int32_t, bool>;

PopupFillData& AddText(PopupFillData& data, std::string topText, std::string bottomText, bool isAlreadyLocalized);
// Clears the photo: only the last of an icon and a photo shows.
PopupFillData& AddIcon(PopupFillData& data, std::string icon, std::int32_t count,
                       PopupDrawers::EPopupCountType type = PopupDrawers::EPopupCountType::Items);
// Clears the icon.
PopupFillData& AddPhoto(PopupFillData& data, std::string photo);
PopupFillData& AddBackground(PopupFillData& data, std::string background);
PopupFillData& AddTimer(PopupFillData& data, std::string key, std::int32_t timeRemain, bool autoClose,
                        PopupDrawers::ETimeRemainType type);
// Into the slot buttonType names; a type outside the four slots changes nothing.
PopupFillData& AddButton(PopupFillData& data, PopupDrawers::EPopupFillButtonType buttonType, std::string key,
                         PopupAction action, std::string icon, std::string count, bool colorizeIcon,
                         Ui::Styles::EUiButtonType type);
PopupFillData& AddHeader(PopupFillData& data, std::string icon, std::string text);
PopupFillData& SetType(PopupFillData& data, PopupDrawers::EPopupWindowType value);
PopupFillData& AddReward(PopupFillData& data, std::string key, bool isLocalized,
                         const std::vector<std::pair<Trade::TradeItemId, std::int32_t>>& items);
PopupFillData& AddReward(PopupFillData& data, std::string localizationKey,
                         const std::vector<Dudero::RewardItem>& rewardsIn);
// Each tuple: caption, caption is a value, value, target, complete.
PopupFillData& AddTasks(PopupFillData& data, std::string key, bool isLocalized, const std::vector<TaskTuple>& list);
// One task per condition: its label as a key, its progress out of its maximum.
PopupFillData& AddTasks(PopupFillData& data, std::string localizationKey,
                        const std::vector<Dudero::ConditionEntry>& conditions);
PopupFillData& AddDialogue(PopupFillData& data, std::string key, bool isLocalized, std::string iconId);
PopupFillData& AddCloseAction(PopupFillData& data, PopupAction action, bool showCloseButton,
                              Ui::Organizers::ECloseType closeType);
PopupFillData& SetBackgroundCantCloseWindow(PopupFillData& data, bool areClosing);
PopupFillData& SetReturnable(PopupFillData& data);
// An advert button when showAdButton (and the price button takes coinsKey), else only the price
// button, captioned coinsOnlyKey.
PopupFillData& AddAdsAndPriceButtons(PopupFillData& data, std::int32_t price, bool showAdButton, PopupAction onFree,
                                     PopupAction onCoins, std::string adsKey, std::string coinsKey,
                                     std::string coinsOnlyKey);

} // namespace Ui::Windows::PopupFillDataExtension
