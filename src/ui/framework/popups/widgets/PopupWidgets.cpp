/*
 * Shows popup blocks by reacting to the components written on each widget's element.
 * BuildHierarchy has the base make the element, sets first values where a handler or reader needs
 * them, and adds the widget as listener; from then on the handlers copy component values into
 * labels, images and objects. Handlers reach those parts through references that can be empty, and
 * the local helpers skip an empty one. The timer differs: it owns a second element for its
 * description, runs a delayed task to match font sizes, and must cancel that task when it is
 * destroyed.
 */
#include "ui/framework/popups/widgets/PopupWidgets.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/styles/ColorExtensions.h"

#include <string>

namespace Ui::Popup::View {

namespace TimeFormat = Zelk::Extensions::TimeFormatExtensions;
using Dudero::WidgetParts::LabelText;
using Dudero::WidgetParts::RefTo;
using Dudero::WidgetParts::ShowIcon;
using Dudero::WidgetParts::WriteText;

namespace {

void Show(const ObjectRef& object, bool visible) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(visible);
}

// Switches the label's whole scene object on or off, so whatever sits under that object goes with
// it.
void ShowLabel(const LabelRef& label, bool visible) {
    if (Platform::Ui::Label* live = label.Get()) live->Owner().SetActive(visible);
}

void Tint(const LabelRef& label, const Platform::Color& color) {
    if (Platform::Ui::Label* live = label.Get()) live->SetColor(color);
}

} // namespace

// The timer ---------------------------------------------------------------------------------------

void TimerPopupWidget::SetParts(Platform::Ui::Label& timer, Platform::Ui::Label& label,
                                Ecs::Duderos::LocalizedWidget& text) {
    // Has to run before BuildHierarchy when the parts are not already set, since the build refuses
    // a missing _text.
    _timer = RefTo(timer);
    _label = RefTo(label);
    _text = RefTo(text);
}

DuderoEntity* TimerPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    Ecs::Duderos::LocalizedWidget& text = Dudero::WidgetParts::Required(_text, "TimerPopupWidget", Name(), "_text");
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    // The description is a child element of the timer's own. The handle is how SetText and
    // OnFlagChanged reach it later.
    _textEntity.Follow(*text.BuildHierarchy(context, element));
    // Auto-close starts off and Time starts at 0, so the zero check in OnTimeChanged cannot click
    // the widget before its block has filled it.
    element->ReplaceBoolean(false);
    element->ReplaceTime(0);
    // Until the block sets its own timer, the countdown runs from the present clock reading for
    // DefaultDuration, 180.
    element->ReplaceTimer(_clock.RealtimeTimestamp(), DefaultDuration, false);
    element->ReplaceLocalizationValue("");
    element->AddOnTimeChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnFloatChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnClickedSubscribers({});
    return element;
}

void TimerPopupWidget::OnTimeChanged(DuderoEntity& element) {
    if (!element.hasTime()) return;
    const std::int32_t seconds = element.time().Value;
    LabelText text{_timer};
    TimeFormat::SetTime(text, seconds, _format);
    // Only exactly 0 clicks, and only on a time change: 1 with auto-close on does nothing, the
    // following 0 clicks. Switching Boolean on while Time already stands at 0 does not click,
    // because OnBooleanChanged is empty.
    if (seconds == 0 && element.hasBoolean() && element.boolean().Value) element.isClicked(true);
}

void TimerPopupWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    // Starting this before the label is written is harmless to the result: the task waits two
    // frames before it reads a size.
    TryAutosize();
    WriteText(_label, element.localizationValue().Value);
}

void TimerPopupWidget::OnFloatChanged(DuderoEntity&) {}

void TimerPopupWidget::OnBooleanChanged(DuderoEntity&) {}

void TimerPopupWidget::OnFlagChanged(DuderoEntity& element) {
    // The flag is passed on to the description's element, whose widget applies it; without that
    // element there is nothing to wrap.
    if (DuderoEntity* text = _textEntity.Get()) text->ReplaceFlag(element.flag().Value);
}

void TimerPopupWidget::SetText(const Ui::Windows::PopupText& value) {
    DuderoEntity* text = _textEntity.Get();
    // The text has nowhere to go before BuildHierarchy, nor after OnDestroy has reset the handle,
    // so the call throws in both cases.
    if (text == nullptr) throw Platform::Exception("[TimerPopupWidget] '" + Name() + "' was not built");
    // Boolean on the description's element is its visibility, not the auto-close that Boolean
    // means on the timer's own element.
    text->ReplaceBoolean(!value.IsEmpty());
    if (value.IsEmpty()) text->ReplaceLocalizationValue("");
    // A value is written as it stands; otherwise the text is a localization key, and the
    // description's own widget looks after its translation.
    if (value.IsValue)
        text->ReplaceLocalizationValue(value.Text);
    else
        text->ReplaceLocalizationKey(value.Text);
}

void TimerPopupWidget::TryAutosize() {
    // Not awaited; it stops when the widget goes.
    Autosizing().Own(_lifetime.Token());
}

Platform::Tasks::Task<> TimerPopupWidget::Autosizing() {
    co_await _scheduler.WaitForFrames(2, _lifetime.Token());
    // All parts are fetched after the wait, as any of them may have gone during those two frames.
    const Ecs::Duderos::LocalizedWidget* text = _text.Get();
    const Platform::Ui::Label* description =
        text != nullptr ? text->Owner().GetBehaviour<Platform::Ui::Label>() : nullptr;
    if (description == nullptr) co_return;
    // An auto-sized label is drawn at its fitted size, not its nominal one: with a font size of 24
    // fitted down to 18, the countdown and the label get 18.
    const int size = description->AutoSize() ? description->FittedSize() : description->FontSize();
    for (const LabelRef& label : {_timer, _label}) {
        if (Platform::Ui::Label* live = label.Get()) live->FontSize(size);
    }
}

void TimerPopupWidget::OnDestroy() {
    // Cancelled before anything is torn down, so a pending font match does not go on to touch the
    // parts. The destructor cancels too, for a widget that goes without this call.
    _lifetime.Cancel();
    _textEntity.Reset();
    APopupWidget::OnDestroy();
}

// Texts and icons ---------------------------------------------------------------------------------

DuderoEntity* TextPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnColorChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void TextPopupWidget::OnColorChanged(DuderoEntity& element) { Tint(_label, element.color().Value); }

void TextPopupWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    WriteText(_label, element.localizationValue().Value);
}

DuderoEntity* IconPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // OnIndexChanged walks the labels and uses the same position in _counts, so a shorter _counts
    // would be read past its end. Checking before the element is built also means a refused asset
    // leaves none behind.
    if (_counts.size() < _labels.size()) {
        throw Platform::Exception("[IconPopupWidget] '" + Name() + "' has fewer counts than labels",
                                  "Give the asset one count per label size");
    }
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->ReplaceLocalizationValue("");
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnLabelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void IconPopupWidget::OnLevelChanged(DuderoEntity& element) {
    const std::string number = std::to_string(element.level().Value);
    // Every size gets the number, hidden ones too, so a later change of Index needs no rewrite.
    for (const LabelRef& count : _counts) WriteText(count, number);
}

void IconPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void IconPopupWidget::OnColorChanged(DuderoEntity& element) {
    for (const LabelRef& label : _labels) Tint(label, element.color().Value);
    for (const LabelRef& count : _counts) Tint(count, element.color().Value);
}

void IconPopupWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        // With three pairs, Index 1 shows the second and hides the others. A negative Index, or
        // one of 3 and above, matches no position and hides them all.
        const bool shown = index >= 0 && static_cast<std::size_t>(index) == i;
        ShowLabel(_labels[i], shown);
        ShowLabel(_counts[i], shown);
    }
}

void IconPopupWidget::OnLabelChanged(DuderoEntity& element) {
    for (const LabelRef& label : _labels) WriteText(label, element.label().Value);
}

void IconPopupWidget::OnBooleanChanged(DuderoEntity& element) {
    // Hiding goes through Index, so OnIndexChanged does the work. The check runs only when Boolean
    // changes: Level must be written first, and an Index written afterwards shows its pair again.
    // With Level 1 the pair is hidden, with 2 it stays. Setting Boolean back to false does not
    // restore the earlier Index.
    if (element.boolean().Value && element.hasLevel() && element.level().Value <= 1) element.ReplaceIndex(-1);
}

DuderoEntity* ItemPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnIndexChangedListener(this);
    return element;
}

void ItemPopupWidget::OnLevelChanged(DuderoEntity& element) {
    WriteText(_count, std::to_string(element.level().Value));
}
void ItemPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_item, element); }
void ItemPopupWidget::OnBooleanChanged(DuderoEntity& element) { ShowLabel(_count, element.boolean().Value); }
void ItemPopupWidget::OnFlagChanged(DuderoEntity& element) { Show(_border, element.flag().Value); }
void ItemPopupWidget::OnIndexChanged(DuderoEntity& element) {
    // Index is used as a switch here, not as a position: 0 hides the image's object and 1 or more
    // shows it.
    if (Platform::Ui::Image* item = _item.Get()) item->Owner().SetActive(element.index().Value > 0);
}

DuderoEntity* CountItemPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    return element;
}

void CountItemPopupWidget::OnLevelChanged(DuderoEntity& element) {
    WriteText(_count, std::to_string(element.level().Value));
}
void CountItemPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_item, element); }

DuderoEntity* IconBackgroundPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->ReplaceLocalizationValue("");
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnLevelChangedListener(this);
    return element;
}

void IconBackgroundPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }
void IconBackgroundPopupWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetColor(element.color().Value);
}
void IconBackgroundPopupWidget::OnLevelChanged(DuderoEntity& element) {
    Platform::Ui::Image* icon = _icon.Get();
    if (icon == nullptr) return;
    // Level 64 gives a size delta of 64 by 64. An image whose object has no RectTransform keeps
    // its size.
    if (auto* rect = icon->Owner().GetBehaviour<Platform::Ui::RectTransform>()) {
        const auto side = static_cast<float>(element.level().Value);
        rect->SizeDelta(Platform::Vector2(side, side));
    }
}

DuderoEntity* IconPhotoPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    return element;
}
void IconPhotoPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

DuderoEntity* ImageBackgroundPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->ReplaceLocalizationValue("");
    element->AddOnIconChangedListener(this);
    return element;
}
void ImageBackgroundPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

// Limited items, captions and ranges --------------------------------------------------------------

std::string LimitedItemText(const Platform::Color& color, std::int32_t current, std::int32_t maximum) {
    // Only the current number sits inside the colour tag: for 3 of 5, the 3 is coloured and "/5"
    // keeps the label's own colour.
    return "<color=#" + Ui::Styles::ColorExtensions::ToHexString(color) + ">" + std::to_string(current) + "</color>/" +
           std::to_string(maximum);
}

template <typename TBase>
DuderoEntity* ALimitedItemWidget<TBase>::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = TBase::BuildHierarchy(context, parent);
    // Colour and range are both set before the listeners are added, because each of the two
    // handlers reads both components and either may change first.
    element->ReplaceColor(_defaultColor);
    element->ReplaceIntRange(0, 0);
    element->AddOnIntRangeChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    return element;
}

template <typename TBase>
void ALimitedItemWidget<TBase>::OnIntRangeChanged(DuderoEntity& element) {
    WriteText(_count, LimitedItemText(element.color().Value, element.intRange().Minimum, element.intRange().Maximum));
}

template <typename TBase>
void ALimitedItemWidget<TBase>::OnIconChanged(DuderoEntity& element) {
    ShowIcon(_item, element);
}

template <typename TBase>
void ALimitedItemWidget<TBase>::OnColorChanged(DuderoEntity& element) {
    // The colour is part of the text itself, so a new colour means writing the whole count again.
    OnIntRangeChanged(element);
}

// The template's bodies live in this .cpp, so other files can link only against the bases
// instantiated here. A new TBase needs its own line.
template class ALimitedItemWidget<Dudero::APopupWidget>;
template class ALimitedItemWidget<Dudero::AWidget>;

DuderoEntity* NamedCaptionPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnStringChangedListener(this);
    return element;
}

void NamedCaptionPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_item, element); }
void NamedCaptionPopupWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    // Index 0 shows the first mark alone; a negative Index, or one past the last mark, hides them
    // all.
    for (std::size_t i = 0; i < _marks.size(); ++i) Show(_marks[i], index >= 0 && static_cast<std::size_t>(index) == i);
}
void NamedCaptionPopupWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    WriteText(_label, element.localizationValue().Value);
}
void NamedCaptionPopupWidget::OnStringChanged(DuderoEntity& element) { WriteText(_caption, element.string().Value); }

DuderoEntity* SeparatedIntWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->ReplaceLocalizationValue("");
    element->AddOnIntRangeChangedListener(this);
    return element;
}

void SeparatedIntWidget::OnIntRangeChanged(DuderoEntity& element) {
    // Unlike LimitedItemText this has no colour tag: 2 and 5 give plain "2/5".
    WriteText(_text, std::to_string(element.intRange().Minimum) + "/" + std::to_string(element.intRange().Maximum));
}

DuderoEntity* RadioCardPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The range text and its listener come from the base build; only the icon is added here.
    DuderoEntity* element = SeparatedIntWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    return element;
}
void RadioCardPopupWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

} // namespace Ui::Popup::View
