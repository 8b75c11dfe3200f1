/*
 * Drives one row with a claim button through scene parts that may be absent: each method looks its
 * part up again through its reference and does nothing, or reads as empty, when the part is gone.
 * SetType turns the entry's state into a button style and a pressable flag. The picture, count and
 * checkmark go through Item, the button's label and clicks through the claim button. Nothing is
 * remembered here but the references; what was set lives in the parts themselves.
 */
#include "ui/hud/shared/StorageButtonBehaviour.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ui/Controls.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include <utility>

namespace Ui::Hud {

// The state becomes a style and a flag first and the button is touched last, so None and a value
// outside the enumeration change nothing. NotEnoughSpace, for example, gives SolidGray and not
// interactable; a later Claimable gives Orange and sets interactable back to true.
void StorageButtonBehaviour::SetType(EStorageType type) {
    using Ui::Styles::EUiButtonType;
    EUiButtonType style = EUiButtonType::Orange;
    bool interactable = true;
    switch (type) {
    case EStorageType::None:
        return;
    case EStorageType::Claimable:
    case EStorageType::Open:
        break;
    case EStorageType::Suspended:
    case EStorageType::NotEnoughSpace:
        style = EUiButtonType::SolidGray;
        interactable = false;
        break;
    case EStorageType::NotClaimable:
        style = EUiButtonType::BlackGray;
        interactable = false;
        break;
    default:
        throw Platform::ArgumentOutOfRangeException("type", std::to_string(static_cast<std::int32_t>(type)));
    }
    Ui::Styles::StyledButtonBehaviour* button = _claimButton.Get();
    if (button == nullptr) return;
    button->Set(style);
    if (Platform::Ui::Button* engineButton = button->Button.Get()) engineButton->Interactable(interactable);
}

void StorageButtonBehaviour::Caption(const std::string& text) {
    if (Platform::Ui::Label* caption = _caption.Get()) caption->Text(text);
}

void StorageButtonBehaviour::Description(const std::string& text) {
    if (Platform::Ui::Label* description = _description.Get()) description->Text(text);
}

// A missing button or label reads as an empty string, the same as a label without text.
std::string StorageButtonBehaviour::ButtonLabel() const {
    const Ui::Styles::StyledButtonBehaviour* button = _claimButton.Get();
    const Platform::Ui::Label* label = button != nullptr ? button->ButtonText() : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

void StorageButtonBehaviour::ButtonLabel(const std::string& text) {
    Ui::Styles::StyledButtonBehaviour* button = _claimButton.Get();
    if (Platform::Ui::Label* label = button != nullptr ? button->ButtonText() : nullptr) label->Text(text);
}

IconCountableViewBehaviour* StorageButtonBehaviour::Item() const { return _item.Get(); }

void StorageButtonBehaviour::Icon(Platform::Ui::SpriteRef sprite) {
    if (IconCountableViewBehaviour* item = Item()) item->Image(std::move(sprite));
}

void StorageButtonBehaviour::Count(std::int32_t value) {
    if (IconCountableViewBehaviour* item = Item()) item->Count(value);
}

void StorageButtonBehaviour::Show() {
    IconCountableViewBehaviour* item = Item();
    if (item == nullptr) return;
    item->ShowAdditive();
    // Turned off after ShowAdditive, so that this step has the last word on the background.
    if (Platform::Ui::Image* background = item->Background().Get()) background->Owner().SetActive(false);
}

void StorageButtonBehaviour::SetCheckmark(bool shown) {
    IconCountableViewBehaviour* item = Item();
    if (item == nullptr) return;
    if (Platform::Ui::Image* checkmark = item->Checkmark().Get()) checkmark->Owner().SetActive(shown);
}

// Listeners add up: a row filled again without Unsubscribe in between would run both the old and
// the new callback on one click.
void StorageButtonBehaviour::Subscribe(std::function<void()> callback) {
    Ui::Styles::StyledButtonBehaviour* button = _claimButton.Get();
    if (Platform::Ui::Button* engineButton = button != nullptr ? button->Button.Get() : nullptr)
        engineButton->OnClick().Subscribe(std::move(callback));
}

// Subscribe keeps no token, so a single listener can't be taken off; the button's click list is
// cleared as a whole.
void StorageButtonBehaviour::Unsubscribe() {
    Ui::Styles::StyledButtonBehaviour* button = _claimButton.Get();
    if (Platform::Ui::Button* engineButton = button != nullptr ? button->Button.Get() : nullptr)
        engineButton->OnClick().Clear();
}

} // namespace Ui::Hud
