/*
 * Keeps a button's icon, count, label and style in step. The Set that takes a sprite, count, image
 * flag and type does the work; the shorter ones fill in what they are not given from the current
 * state and call it. Parts are mostly reached through Part, which throws when one is missing.
 * Config copies the part references of another button, which is also how a button gets its
 * localized counterpart.
 */
#include "ui/framework/styles/UiButtonBehaviour.h"

#include "core/text/RichTextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <utility>

namespace Ui::Styles {

namespace {

template <typename T>
T& Part(const Platform::Engine::Ref<T>& part, const Platform::Engine::ABehaviour& button, const char* name) {
    if (T* live = part.Get()) return *live;
    throw Platform::Exception("[UiButtonBehaviour] '" + button.Owner().Name() + "' has no " + name,
                              "Set every part in the button's template");
}

} // namespace

Platform::Ui::Image& UiButtonBehaviour::Icon() const { return Part(_image, *this, "_image"); }
Platform::Ui::Label& UiButtonBehaviour::CountText() const { return Part(_countText, *this, "_countText"); }
Platform::Ui::Label& UiButtonBehaviour::Text() const { return Part(_buttonText, *this, "_buttonText"); }

void UiButtonBehaviour::Set(const Platform::Ui::SpriteRef& sprite, std::int32_t count, bool useImage,
                            EUiButtonType type, bool) {
    // Both parts are looked up before anything changes, so if one of them is missing the call
    // throws with the button untouched.
    Platform::Ui::Image& icon = Icon();
    Platform::Ui::Label& countText = CountText();
    // A null sprite hides the icon even when useImage is true. UseImage reads this active flag
    // back, so after Set with a null sprite a later Set(5) stores the 5 but keeps icon and count
    // hidden.
    const bool show = useImage && sprite != nullptr;
    icon.Owner().SetActive(show);
    icon.SetSprite(sprite);
    _type = type;
    Part(_group, *this, "_group")
        .ChildAlignment(show ? Platform::Ui::ETextAnchor::MiddleLeft : Platform::Ui::ETextAnchor::MiddleCenter);
    _count = count;
    // The count shows only beside a visible icon; 0 is shown, while a negative count such as -1
    // hides it.
    countText.Owner().SetActive(show && count >= 0);
    Zelk::Extensions::RichTextExtensions::SetInt(countText, count);
    ApplyStyle(_type);
    Detail::TargetBorderOrBackground(Button.Get(), _border.Get(), _background.Get());
}

void UiButtonBehaviour::Set(const Platform::Ui::SpriteRef& sprite) { Set(sprite, _count, sprite != nullptr, _type); }

void UiButtonBehaviour::Set(std::int32_t count) {
    const Platform::Ui::SpriteRef sprite = Icon().GetSprite();
    Set(sprite, count, UseImage(), _type);
}

void UiButtonBehaviour::Set(bool useImage) {
    // The sprite is read back from the icon, as no field here keeps it. The full Set hands it to
    // the icon even when hiding it, so Set(true) can show it again after Set(false).
    const Platform::Ui::SpriteRef sprite = Icon().GetSprite();
    Set(sprite, _count, useImage, _type);
}

void UiButtonBehaviour::Set(EUiButtonType type) {
    const Platform::Ui::SpriteRef sprite = Icon().GetSprite();
    Set(sprite, _count, UseImage(), type);
}

void UiButtonBehaviour::InitializeImage() { Set(true); }
void UiButtonBehaviour::InitializeNoImage() { Set(false); }

// Applies the style without writing _type here, so a later Set that is given no type goes back to
// the stored one.
void UiButtonBehaviour::Type(EUiButtonType type) { ApplyStyle(type); }

void UiButtonBehaviour::ApplyStyle(EUiButtonType type) {
    Detail::StyleOf(_style, *this).GetButtonStyle(type).Apply(*this);
}

void UiButtonBehaviour::SetAdd() {
    Set(true);
    // Has to follow Set, which writes the number into the same label. The next Set replaces the
    // plus sign again.
    CountText().SetCharArray("+");
}

void UiButtonBehaviour::SetAdd(EUiButtonType type) {
    Set(type);
    SetAdd();
}

void UiButtonBehaviour::SetIconText(std::string_view text) { CountText().SetCharArray(text); }
void UiButtonBehaviour::SetCountAsText(std::string_view text) { CountText().SetCharArray(text); }

const std::string& UiButtonBehaviour::LabelText() const { return Text().Text(); }
void UiButtonBehaviour::Label(std::string text) { Text().Text(std::move(text)); }

bool UiButtonBehaviour::UseImage() const { return Icon().Owner().ActiveSelf(); }

// Takes the label's colour once, at this call; afterwards the flag decides whether SetIconColor
// has an effect. Switching it off leaves the icon's colour as it is.
void UiButtonBehaviour::ColorizeIconAsText(bool value) {
    if (value) Icon().SetColor(Text().GetColor());
    _colorizeIconAsText = value;
}

void UiButtonBehaviour::SetIconColor(const Platform::Color& color) {
    if (_colorizeIconAsText) Icon().SetColor(color);
}

void UiButtonBehaviour::SetBorderColor(const Platform::Color& color) {
    Part(_border, *this, "_border").SetColor(color);
}

bool UiButtonBehaviour::interactable() const { return Part(Button, *this, "Button").Interactable(); }
void UiButtonBehaviour::interactable(bool value) { Part(Button, *this, "Button").Interactable(value); }

void UiButtonBehaviour::SetAsSingleSize() { SetWidth(SingleWidth); }
void UiButtonBehaviour::SetAsDoubleSize() { SetWidth(DoubleWidth); }

void UiButtonBehaviour::SetWidth(float width) {
    Platform::Ui::RectTransform* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    if (rect == nullptr) throw Platform::Exception("[UiButtonBehaviour] '" + Owner().Name() + "' has no rectangle");
    rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, width);
}

// Copies references, not parts, so both behaviours then drive the same objects. _style, _sample
// and _colorizeIconAsText are not taken over.
void UiButtonBehaviour::Config(const UiButtonBehaviour& sample) {
    _type = sample._type;
    Button = sample.Button;
    _count = sample._count;
    _background = sample._background;
    _border = sample._border;
    _image = sample._image;
    _countText = sample._countText;
    _buttonText = sample._buttonText;
    _group = sample._group;
}

void UiButtonBehaviour::CopyFromSample() { Config(Part(_sample, *this, "_sample")); }

// This behaviour is not removed here; the new one joins it on the same object and shares its
// parts.
UiButtonLocalizedBehaviour& UiButtonBehaviour::ConvertToLocalized() {
    UiButtonLocalizedBehaviour& localized = Owner().AddBehaviour<UiButtonLocalizedBehaviour>();
    localized.Config(*this);
    return localized;
}

// The localization is looked for on the label's own object. Without a label, or without one there,
// the reference is left empty and SetKey throws through Part.
void UiButtonLocalizedBehaviour::Config(const UiButtonBehaviour& sample) {
    UiButtonBehaviour::Config(sample);
    Platform::Ui::Label* label = sample._buttonText.Get();
    Zelk::Localization::LocalizationBehaviour* localization =
        label != nullptr ? label->Owner().GetBehaviour<Zelk::Localization::LocalizationBehaviour>() : nullptr;
    _localization = localization != nullptr ? label->Owner().GetBehaviourRefTo(*localization)
                                            : Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>{};
}

void UiButtonLocalizedBehaviour::SetKey(std::string_view key) {
    Part(_localization, *this, "_localization").SetKey(key);
}

} // namespace Ui::Styles
