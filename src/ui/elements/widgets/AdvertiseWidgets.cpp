/*
 * Turns component changes on an advert element into the look and caption of its button. Each build
 * marks the element as an advert, writes its starting components and then subscribes the widget to
 * them. A Flag change leads to SetAvailable, which picks the caption key and lets ShowReadiness
 * alter the object or button and return the style to apply. A String change, or a Label change for
 * the button with several captions, replaces the ready key and then takes the same path. The icon
 * variants run their base first and recolour the icon afterwards, because the colour comes from
 * the caption.
 */
#include "ui/elements/widgets/AdvertiseWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

namespace Ecs::Duderos {

using Ui::EAdvertiseButton;
using Ui::Styles::EUiButtonType;

namespace {

// The kinds that show readiness by their style; the others stay orange.
EUiButtonType StyleOf(EAdvertiseButton type, bool ready) {
    switch (type) {
    case EAdvertiseButton::OrangeOrGray:
        return ready ? EUiButtonType::Orange : EUiButtonType::SolidGray;
    case EAdvertiseButton::BlackOrangeOrGray:
        return ready ? EUiButtonType::BlackOrange : EUiButtonType::SolidGray;
    case EAdvertiseButton::BlackOrangeOrBlackGray:
        return ready ? EUiButtonType::BlackOrange : EUiButtonType::BlackGray;
    default:
        // Reached by ShowOrHide, Interactable and None. The widgets apply whatever style is
        // returned, so these kinds need a fixed one that does not vary with readiness.
        return EUiButtonType::Orange;
    }
}

// Shows readiness on the widget's object or button by its kind, and gives the style it then takes.
EUiButtonType ShowReadiness(EAdvertiseButton type, bool ready, Platform::Engine::SceneObject& object,
                            Platform::Ui::Button& button) {
    switch (type) {
    case EAdvertiseButton::ShowOrHide:
        object.SetActive(ready);
        break;
    case EAdvertiseButton::Interactable:
        button.Interactable(ready);
        break;
    case EAdvertiseButton::OrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrBlackGray:
        // The styled kinds switch Enabled, while Interactable has a kind of its own above.
        // BlackOrangeOrGray with no advert ready gives Enabled(false) here and SolidGray as the
        // result.
        button.Enabled(ready);
        break;
    case EAdvertiseButton::None:
        break;
    }
    return StyleOf(type, ready);
}

// The ready caption a String asks for.
std::string AvailableKeyOf(const std::string& key, const char* fallback) { return key.empty() ? fallback : key; }

// A missing caption is skipped, whereas the styled button is demanded through Required.
void SetKey(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text, const std::string& key) {
    if (Zelk::Localization::LocalizationBehaviour* live = text.Get()) live->SetKey(key);
}

// Built ready, marked as an advert element.
void MarkAdvertElement(DuderoEntity& element) {
    // Flag goes in before the mark, so an element already has its Flag when it joins the advert
    // elements that the controller updates.
    element.ReplaceFlag(true);
    element.isAdvertiseElement(true);
}

void IconTakesCaptionColor(const Platform::Engine::Ref<Platform::Ui::Image>& icon,
                           const Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour>& styledButton) {
    const Ui::Styles::StyledButtonBehaviour* styled = styledButton.Get();
    // With no styled button there is no caption to copy from, and TakeCaptionColor is handed null
    // in its place.
    Dudero::WidgetParts::TakeCaptionColor(icon, styled != nullptr ? styled->ButtonText() : nullptr);
}

} // namespace

// The text button ----------------------------------------------------------------------------------

DuderoEntity* AdvertiseButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    MarkAdvertElement(*element);
    // String starts as the authored key, so the widget's own key and the component agree until
    // somebody writes another one.
    element->ReplaceString(_availableKey);
    element->AddOnFlagChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void AdvertiseButtonWidget::OnFlagChanged(DuderoEntity& element) { SetAvailable(element); }

void AdvertiseButtonWidget::OnStringChanged(DuderoEntity& element) {
    // Stored before the refresh, which reads it. If Flag is false at that moment the caption stays
    // on _unavailableKey, and the new key appears with the next ready state.
    _availableKey = AvailableKeyOf(element.string().Value, DefaultAvailableKey);
    SetAvailable(element);
}

void AdvertiseButtonWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    // SetAvailable writes only a key to the element; the text to display arrives separately
    // through this component.
    Dudero::WidgetParts::WriteText(_text, element.localizationValue().Value);
}

void AdvertiseButtonWidget::SetAvailable(DuderoEntity& element) {
    const bool ready = element.flag().Value;
    // The caption key is the only thing written before Required is called. A missing styled button
    // therefore throws before the object or the button has been changed.
    element.ReplaceLocalizationKey(ready ? _availableKey : _unavailableKey);
    Ui::Styles::StyledButtonBehaviour& styled =
        Dudero::WidgetParts::Required(_uiButton, "AdvertiseButtonWidget", Name(), "_uiButton");
    // ShowReadiness runs first, being the argument: it alters the object or button, and the style
    // it returns is then set.
    styled.Set(ShowReadiness(_type, ready, Owner(), LiveButton()));
}

DuderoEntity* AdvertiseButtonWithIconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base subscribes this same object to Flag, and the virtual call lands in the override
    // below, so Flag must not be subscribed here again.
    DuderoEntity* element = AdvertiseButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void AdvertiseButtonWithIconWidget::OnFlagChanged(DuderoEntity& element) {
    // The base has to restyle first; an icon coloured before that would keep the caption's
    // previous colour.
    AdvertiseButtonWidget::OnFlagChanged(element);
    // The new style may have recoloured the caption.
    if (_colorizeIcon) TakeCaptionColor();
}

void AdvertiseButtonWithIconWidget::OnIconChanged(DuderoEntity& element) {
    Dudero::WidgetParts::ShowIcon(_icon, element);
}

void AdvertiseButtonWithIconWidget::OnLevelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::ShowCountFromZero(_countLabel, element.level().Value);
}

void AdvertiseButtonWithIconWidget::OnBooleanChanged(DuderoEntity& element) {
    _colorizeIcon = element.boolean().Value;
    // Writing false only stops the icon from following later changes. It keeps the colour it last
    // took, as nothing here restores an earlier one.
    if (_colorizeIcon) TakeCaptionColor();
}

void AdvertiseButtonWithIconWidget::TakeCaptionColor() { IconTakesCaptionColor(_icon, _uiButton); }

// The localized button -----------------------------------------------------------------------------

DuderoEntity* AdvertiseLocalizedButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Builds on the plain button, not on AdvertiseButtonWidget. There is no LocalizationValue
    // listener, because the localized text is given the key itself.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    MarkAdvertElement(*element);
    element->ReplaceString(_availableKey);
    element->AddOnFlagChangedListener(this);
    element->AddOnStringChangedListener(this);
    return element;
}

void AdvertiseLocalizedButtonWidget::OnFlagChanged(DuderoEntity& element) { SetAvailable(element); }

void AdvertiseLocalizedButtonWidget::OnStringChanged(DuderoEntity& element) {
    // As in the text button, an empty String falls back to the default key, and the key is stored
    // before SetAvailable reads it.
    _availableKey = AvailableKeyOf(element.string().Value, DefaultAvailableKey);
    SetAvailable(element);
}

void AdvertiseLocalizedButtonWidget::SetAvailable(DuderoEntity& element) {
    const bool ready = element.flag().Value;
    // The key bypasses the element, so its LocalizationKey is not touched by this widget.
    SetKey(_text, ready ? _availableKey : _unavailableKey);
    Ui::Styles::StyledButtonBehaviour& styled =
        Dudero::WidgetParts::Required(_uiButton, "AdvertiseLocalizedButtonWidget", Name(), "_uiButton");
    styled.Set(ShowReadiness(_type, ready, Owner(), LiveButton()));
}

DuderoEntity* AdvertiseLocalizedButtonWithIconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The Flag subscription made by the base reaches the override in this class, which adds the
    // icon's colour.
    DuderoEntity* element = AdvertiseLocalizedButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void AdvertiseLocalizedButtonWithIconWidget::OnFlagChanged(DuderoEntity& element) {
    AdvertiseLocalizedButtonWidget::OnFlagChanged(element);
    // After the base, for the caption has its new style only then.
    if (_colorizeIcon) TakeCaptionColor();
}

void AdvertiseLocalizedButtonWithIconWidget::OnIconChanged(DuderoEntity& element) {
    Dudero::WidgetParts::ShowIcon(_icon, element);
}

void AdvertiseLocalizedButtonWithIconWidget::OnLevelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::ShowCountFromZero(_countLabel, element.level().Value);
}

void AdvertiseLocalizedButtonWithIconWidget::OnBooleanChanged(DuderoEntity& element) {
    _colorizeIcon = element.boolean().Value;
    // Taken at once when switched on, without waiting for the next readiness change.
    if (_colorizeIcon) TakeCaptionColor();
}

void AdvertiseLocalizedButtonWithIconWidget::TakeCaptionColor() { IconTakesCaptionColor(_icon, _uiButton); }

// The button with several captions -----------------------------------------------------------------

DuderoEntity* AdvertiseButtonWithChildsWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    MarkAdvertElement(*element);
    // OnLabelChanged ignores an empty Label, so the parts keep their authored ready keys until a
    // real one is written.
    element->ReplaceLabel("");
    element->AddOnFlagChangedListener(this);
    element->AddOnLabelChangedListener(this);
    return element;
}

void AdvertiseButtonWithChildsWidget::OnFlagChanged(DuderoEntity& element) { SetAvailable(element.flag().Value); }

void AdvertiseButtonWithChildsWidget::OnLabelChanged(DuderoEntity& element) {
    const std::string& label = element.label().Value;
    // This has to come before the loop: ReplaceAvailableKey turns an empty key into the default
    // one, which would wipe the keys authored for the parts.
    if (label.empty()) return;
    for (Dudero::AdvertiseElement& text : _texts) text.ReplaceAvailableKey(label);
    // An element without a Flag counts as not ready.
    SetAvailable(element.hasFlag() && element.flag().Value);
}

void AdvertiseButtonWithChildsWidget::SetAvailable(bool ready) {
    // Called once for the whole button, outside the loop, so the object or button changes a single
    // time and the parts share one style. With no parts, only the button shows readiness.
    const EUiButtonType style = ShowReadiness(_type, ready, Owner(), LiveButton());
    for (Dudero::AdvertiseElement& text : _texts) text.Set(ready, style);
}

} // namespace Ecs::Duderos

namespace Dudero {

void AdvertiseElement::Set(bool ready, Ui::Styles::EUiButtonType style) {
    if (Ui::Styles::StyledButtonBehaviour* styled = _styledElement.Get()) styled->Set(style);
    if (Zelk::Localization::LocalizationBehaviour* text = _text.Get())
        text->SetKey(ready ? _availableKey : _unavailableKey);
}

void AdvertiseElement::ReplaceAvailableKey(const std::string& key) {
    // Only stores the key; the caption changes with the next Set, which OnLabelChanged brings
    // about once all parts have the key.
    _availableKey = key.empty() ? std::string(DefaultAvailableKey) : key;
}

} // namespace Dudero
