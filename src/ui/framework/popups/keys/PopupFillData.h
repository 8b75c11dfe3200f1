#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Windows {

using PopupAction = std::function<void()>;

// A text of a popup: a localization key, or with IsValue the text to show as it is.
struct PopupText {
    std::string Text;
    bool IsValue = false;

    bool IsEmpty() const { return Text.empty(); }
    // Empty for an empty text, the text itself for a value, else the key's text.
    std::string GetLocalized(const Zelk::Localization::ILocalization& localization) const;

    friend bool operator==(const PopupText&, const PopupText&) = default;
};

struct PopupHeader {
    PopupText Text;
    std::string Icon;

    bool IsEmpty() const { return Text.IsEmpty() && Icon.empty(); }
};

// The main icon and its count. A name that was never given (none) is not the same as an empty one,
// so the name is an optional text; the no-icon value is (none, 0, Items).
struct PopupDataIcon {
    std::optional<std::string> Image;
    std::int32_t Count = 0;
    PopupDrawers::EPopupCountType Type = PopupDrawers::EPopupCountType::Items;

    static PopupDataIcon None() { return {}; }

    friend bool operator==(const PopupDataIcon&, const PopupDataIcon&) = default;
};

// A button slot; it is there exactly when Action is set.
struct PopupDataButton {
    std::string Key;
    PopupAction Action;
    std::string Icon;
    std::string Count;
    Ui::Styles::EUiButtonType Type = Ui::Styles::EUiButtonType::Orange;
    bool ColorizeIconAsText = false;

    bool IsPresent() const { return static_cast<bool>(Action); }
};

struct PopupDataTimer {
    std::string Key;
    std::int32_t TimeRemain = 0;
    bool AutoClose = false;
    PopupDrawers::ETimeRemainType Type = PopupDrawers::ETimeRemainType::Top;
};

struct PopupDataDialogue {
    std::string Image;
    std::string Text;
    bool IsAlreadyLocalized = false;

    bool IsEmpty() const { return Image.empty() && Text.empty(); }
};

struct PopupTaskEntry {
    PopupText Caption;
    std::int32_t Value = 0;
    std::int32_t Target = 0;
    bool IsComplete = false;
};

struct PopupTaskList {
    PopupText Header;
    std::vector<PopupTaskEntry> Tasks;

    bool IsEmpty() const { return Header.IsEmpty() && Tasks.empty(); }
};

struct PopupRewardEntry {
    Trade::TradeItemId ItemId;
    std::int32_t Count = 0;
};

struct PopupRewardItems {
    PopupText Header;
    std::vector<PopupRewardEntry> Items;

    bool IsEmpty() const { return Header.IsEmpty() && Items.empty(); }
};

// One fixed-layout popup: which parts show and with what. Held by shared reference from the
// builder to the deferred message to the panel that shows it.
struct PopupFillData {
    PopupText TopText;
    PopupText BottomText;
    PopupDataIcon DataIcon;
    std::string Photo;
    std::string Background;
    PopupDataButton AdvertiseButtonData;
    PopupDataButton DataButton;
    PopupDataButton PriceDataButton;
    PopupDataButton OfferDataButton;
    // Buttons run their actions without closing the popup first.
    bool Returnable = false;
    PopupDataTimer TimeRemain;
    // Without it the popup can't be closed by its close button, background or timer.
    PopupAction CloseAction;
    bool ShowCloseButton = false;
    bool BackgroundAreClosingWindow = true;
    PopupDrawers::EPopupWindowType Type = PopupDrawers::EPopupWindowType::Popup;
    Ui::Organizers::ECloseType CloseType = Ui::Organizers::ECloseType::None;
    PopupHeader Header;
    PopupDataDialogue Dialogue;
    PopupTaskList Tasks;
    PopupRewardItems Reward;
};

} // namespace Ui::Windows
