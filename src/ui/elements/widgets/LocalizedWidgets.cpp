/*
 * Turns changes of an element's components into text, colour, size and visibility of a label. Each
 * build makes the element through its base class and registers the widget as listener, and from
 * then on the handlers do the work. Simple handlers pass one value straight to the label. Widgets
 * that merge several values into one text send their text-changing handlers to a single redraw
 * method, which reads all the values again, so their builds add those components before
 * registering the listeners.
 */
#include "ui/elements/widgets/LocalizedWidgets.h"

#include "core/objects/ObjectExtensions.h"
#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/ColorExtensions.h"

#include <utility>

namespace Ecs::Duderos {

namespace RichText = Zelk::Extensions::RichTextExtensions;
using Dudero::WidgetParts::LabelText;
using Dudero::WidgetParts::RefTo;

// The plain localized text ----------------------------------------------------------------------------

DuderoEntity* LocalizedWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    return element;
}

void LocalizedWidget::OnBooleanChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get()) label->Enabled(element.boolean().Value);
}

void LocalizedWidget::OnFlagChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get()) label->WordWrap(element.flag().Value);
}

void LocalizedWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    LabelText text{_label};
    text.SetCharArray(element.localizationValue().Value);
}

void LocalizedWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

void LocalizedWidget::OnValidate() { Dudero::WidgetParts::TakeOwn(*this, _label); }

DuderoEntity* LocalizedWithColorWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Builds through LocalizedWidget rather than AWidget, so the three listeners registered there
    // stay in place beside Color.
    DuderoEntity* element = LocalizedWidget::BuildHierarchy(context, parent);
    element->AddOnColorChangedListener(this);
    return element;
}

void LocalizedWithColorWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get()) label->SetColor(element.color().Value);
}

// Numbers beside the text -------------------------------------------------------------------------------

DuderoEntity* LocalizedMeterWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Both components exist before the listeners are registered, because Refresh reads both
    // whichever of them changed. A caller can therefore write just one of them and still get a
    // valid redraw.
    element->AddLocalizationValue("");
    element->AddFloat(0.0f);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnFloatChangedListener(this);
    return element;
}

void LocalizedMeterWidget::OnFloatChanged(DuderoEntity& element) { Refresh(element); }

void LocalizedMeterWidget::OnLocalizationValueChanged(DuderoEntity& element) { Refresh(element); }

void LocalizedMeterWidget::Refresh(const DuderoEntity& element) {
    LabelText text{_label};
    RichText::SetFloat(text, element.float_().Value, element.localizationValue().Value);
}

void LocalizedMeterWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

DuderoEntity* LocalizedBracketMeterWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddLocalizationValue("");
    element->AddIntRange(0, 0);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnIntRangeChangedListener(this);
    return element;
}

void LocalizedBracketMeterWidget::OnIntRangeChanged(DuderoEntity& element) { RefreshLabel(element); }

void LocalizedBracketMeterWidget::OnLocalizationValueChanged(DuderoEntity& element) { RefreshLabel(element); }

void LocalizedBracketMeterWidget::RefreshLabel(const DuderoEntity& element) {
    LabelText text{_label};
    const IntRangeComponent& range = element.intRange();
    // With open "[", text "Level", equal character ":", the range 3 to 10, separator "/" and close
    // "]", the label reads "[Level: 3/10]".
    RichText::SetParamInBrackets(text, element.localizationValue().Value, range.Minimum, _separator, range.Maximum,
                                 _equalChar, _openBracket, _closeBracket);
}

void LocalizedBracketMeterWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

void LocalizedBracketMeterWidget::SetBrackets(std::string open, std::string close, std::string separator,
                                              std::string equalChar) {
    // Nothing is redrawn here, so new punctuation shows at the next change of the range or the
    // text.
    _openBracket = std::move(open);
    _closeBracket = std::move(close);
    _separator = std::move(separator);
    _equalChar = std::move(equalChar);
}

// Colour and size -----------------------------------------------------------------------------------------

DuderoEntity* ColorizableTextWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // This build adds no starting values of its own, so the label keeps its authored text, colour
    // and size until the element is given each one.
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnFloatChangedListener(this);
    return element;
}

void ColorizableTextWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    LabelText text{_label};
    text.SetCharArray(element.localizationValue().Value);
}

void ColorizableTextWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get()) label->SetColor(element.color().Value);
}

void ColorizableTextWidget::OnFloatChanged(DuderoEntity& element) {
    // A Float of 18.9 sets a size of 18.
    if (Platform::Ui::Label* label = _label.Get())
        label->FontSize(Zelk::Extensions::ObjectExtensions::ToInt(element.float_().Value));
}

void ColorizableTextWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

} // namespace Ecs::Duderos

namespace Dudero {

namespace TimeFormat = Zelk::Extensions::TimeFormatExtensions;
using Ui::Styles::ColorExtensions;

DuderoEntity* LocalizedWithLabelAndTimerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The starting values are in place before the listeners are registered, since SetText reads
    // the text and the index without checking for them; only Time is checked.
    element->ReplaceTime(0);
    element->AddLocalizationKey(_key);
    element->AddLocalizationValue("");
    element->AddIndex(_spriteIndex);
    const Platform::Ui::Label* label = _label.Get();
    // The configured colour is used when the timer is colourable or there is no label to ask.
    // Otherwise the countdown takes the label's own colour and blends in with the text around it.
    element->AddColor(_isColorableTimer || label == nullptr ? _timerColor : label->GetColor());
    element->AddOnTimeChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnColorChangedListener(this);
    // This piece directly follows the sprite index, so it carries its own leading space; for a
    // sprite that is not colourable it is empty and the tag closes right after the index. SetText
    // only appends it, so a later call of SpriteColor shows after another build, not at the next
    // redraw.
    _spriteColorText = _isColorableSprite ? " color=#" + ColorExtensions::ToHexString(_spriteColor) : std::string();
    // Color was added before its listener, so the hex text is filled by hand here; the first
    // redraw needs it to write a complete colour tag.
    OnColorChanged(*element);
    return element;
}

void LocalizedWithLabelAndTimerWidget::OnTimeChanged(DuderoEntity& element) { SetText(element); }

void LocalizedWithLabelAndTimerWidget::OnLocalizationValueChanged(DuderoEntity& element) { SetText(element); }

void LocalizedWithLabelAndTimerWidget::OnIndexChanged(DuderoEntity& element) { SetText(element); }

void LocalizedWithLabelAndTimerWidget::OnColorChanged(DuderoEntity& element) {
    _timerColorHex = ColorExtensions::ToHexString(element.color().Value);
}

void LocalizedWithLabelAndTimerWidget::SetText(const DuderoEntity& element) {
    // Time is listened to also when it goes; the text then keeps what it showed.
    if (!element.hasTime()) return;
    // Cleared here as well as at the end, so a redraw cut short by an exception leaves nothing in
    // front of the next text.
    _builder.Clear();
    _builder.Append(element.localizationValue().Value)
        .Append("<sprite=")
        .Append(element.index().Value)
        .Append(_spriteColorText)
        .Append(">")
        .Append("<color=#")
        .Append(_timerColorHex)
        .Append(">")
        .Append(TimeFormat::AsTime(element.time().Value, _format))
        .Append("</color>");
    if (Platform::Ui::Label* label = _label.Get()) label->SetCharArray(_builder.ToCharArray());
    _builder.Clear();
}

void LocalizedWithLabelAndTimerWidget::SetLabel(Platform::Ui::Label& label) { _label = WidgetParts::RefTo(label); }

void LocalizedWithLabelAndTimerWidget::SpriteColor(bool colorable, const Platform::Color& color) {
    _isColorableSprite = colorable;
    _spriteColor = color;
}

void LocalizedWithLabelAndTimerWidget::TimerColor(bool colorable, const Platform::Color& color) {
    // Only the build reads these, to choose the starting Color. To recolour a countdown that is
    // already built, write the element's Color.
    _isColorableTimer = colorable;
    _timerColor = color;
}

} // namespace Dudero
