/*
 * Builds the popup buttons and turns component changes on their element into captions, counts,
 * icons and colours. Each BuildHierarchy calls its base first and then adds listeners for what its
 * own class shows, so a derived button also reacts to all that ButtonPopupWidget listens to.
 * Colour flows one way: a style goes to the styled button, and counts and icons then copy it from
 * the caption.
 */
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <string>

namespace Ui::Popup::View {

using Dudero::WidgetParts::ShowIcon;
using Dudero::WidgetParts::WriteText;

namespace {

// Takes a pointer because Caption() gives null when the styled button or its text is absent; the
// text is then dropped.
void WriteCaption(Platform::Ui::Label* caption, const std::string& text) {
    if (caption != nullptr) caption->Text(text);
}

} // namespace

// Looked up on each call and not stored, so a button that has gone gives null and not a stale
// label.
Platform::Ui::Label* ButtonPopupWidget::Caption() const {
    const Ui::Styles::StyledButtonBehaviour* button = _uiButton.Get();
    return button != nullptr ? button->ButtonText() : nullptr;
}

DuderoEntity* ButtonPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    // Localization value and label both write the same caption, so the one changed last is what
    // shows.
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnLabelChangedListener(this);
    element->AddOnButtonStyleChangedListener(this);
    return element;
}

void ButtonPopupWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    WriteCaption(Caption(), element.localizationValue().Value);
}

void ButtonPopupWidget::OnLabelChanged(DuderoEntity& element) { WriteCaption(Caption(), element.label().Value); }

void ButtonPopupWidget::OnButtonStyleChanged(DuderoEntity& element) {
    // Unlike a missing caption, a missing button is not skipped: Required gets the widget, element
    // and field names to report it.
    Dudero::WidgetParts::Required(_uiButton, "ButtonPopupWidget", element.name().Value, "_uiButton")
        .Set(element.buttonStyle().Value);
}

DuderoEntity* PriceButtonPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonPopupWidget::BuildHierarchy(context, parent);
    // The style listener is already added by the base, and being virtual it reaches the override
    // below; adding it again is not needed.
    element->AddOnLevelChangedListener(this);
    return element;
}

void PriceButtonPopupWidget::OnButtonStyleChanged(DuderoEntity& element) {
    // The base must run first: it applies the style, and only then does the caption have the
    // colour to copy.
    ButtonPopupWidget::OnButtonStyleChanged(element);
    Platform::Ui::Label* count = _countLabel.Get();
    const Platform::Ui::Label* caption = Caption();
    if (count != nullptr && caption != nullptr) count->SetColor(caption->GetColor());
}

void PriceButtonPopupWidget::OnLevelChanged(DuderoEntity& element) {
    WriteText(_countLabel, std::to_string(element.level().Value));
}

DuderoEntity* IconButtonPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonPopupWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    // Covers a _colorizeIcon that was set on the widget before the build; with the default false
    // this does nothing.
    SyncColor();
    return element;
}

void IconButtonPopupWidget::OnButtonStyleChanged(DuderoEntity& element) {
    ButtonPopupWidget::OnButtonStyleChanged(element);
    TakeCaptionColor();
}

void IconButtonPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void IconButtonPopupWidget::OnLevelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::ShowCountFromZero(_countLabel, element.level().Value);
}

void IconButtonPopupWidget::OnBooleanChanged(DuderoEntity& element) {
    _colorizeIcon = element.boolean().Value;
    // Acts only on true. Turning the flag off leaves the icon in the colour it last took.
    SyncColor();
}

void IconButtonPopupWidget::SyncColor() {
    if (_colorizeIcon) TakeCaptionColor();
}

void IconButtonPopupWidget::TakeCaptionColor() { Dudero::WidgetParts::TakeCaptionColor(_icon, Caption()); }

DuderoEntity* DiscountButtonPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonPopupWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    // String carries the fake price, apart from the label and localization value that fill the
    // caption.
    element->AddOnStringChangedListener(this);
    return element;
}

void DiscountButtonPopupWidget::OnStringChanged(DuderoEntity& element) {
    WriteText(_fakePrice, element.string().Value);
}

void DiscountButtonPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_discountIcon, element); }

} // namespace Ui::Popup::View
