#include "ui/elements/widgets/AdvertiseWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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
        return EUiButtonType::Orange;
    }
}

} // namespace

DuderoEntity* AdvertiseButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->ReplaceFlag(true);
    element->isAdvertiseElement(true);
    element->ReplaceString(_availableKey);
    element->AddOnFlagChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void AdvertiseButtonWidget::OnFlagChanged(DuderoEntity& element) { SetAvailable(element); }

void AdvertiseButtonWidget::OnStringChanged(DuderoEntity& element) {
    const std::string& key = element.string().Value;
    _availableKey = key.empty() ? std::string(DefaultAvailableKey) : key;
    SetAvailable(element);
}

void AdvertiseButtonWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_text, element.localizationValue().Value);
}

void AdvertiseButtonWidget::SetAvailable(DuderoEntity& element) {
    const bool ready = element.flag().Value;
    element.ReplaceLocalizationKey(ready ? _availableKey : _unavailableKey);
    Ui::Styles::StyledButtonBehaviour& styled =
        Dudero::WidgetParts::Required(_uiButton, "AdvertiseButtonWidget", Name(), "_uiButton");
    switch (_type) {
    case EAdvertiseButton::ShowOrHide:
        Owner().SetActive(ready);
        break;
    case EAdvertiseButton::Interactable:
        LiveButton().Interactable(ready);
        break;
    case EAdvertiseButton::OrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrBlackGray:
        LiveButton().Enabled(ready);
        break;
    case EAdvertiseButton::None:
        break;
    }
    styled.Set(StyleOf(_type, ready));
}

DuderoEntity* AdvertiseButtonWithIconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AdvertiseButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void AdvertiseButtonWithIconWidget::OnFlagChanged(DuderoEntity& element) {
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
    if (_colorizeIcon) TakeCaptionColor();
}

void AdvertiseButtonWithIconWidget::TakeCaptionColor() {
    const Ui::Styles::StyledButtonBehaviour* styled = _uiButton.Get();
    Dudero::WidgetParts::TakeCaptionColor(_icon, styled != nullptr ? styled->ButtonText() : nullptr);
}

} // namespace Ecs::Duderos
