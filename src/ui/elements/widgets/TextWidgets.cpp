/*
 * Prints element components into text labels: free text, numbers, strings, times and a wave
 * number. Each widget registers itself as a listener while building its element, and a later
 * change to the component calls the handler that formats the new value into the label.
 * TextArrayWidget has no label of its own and hands a list of integers to the elements of its
 * child text widgets. TimerWidget needs its clock before it builds, and WaveWidget also restarts
 * an animation with each new number.
 */
#include "ui/elements/widgets/TextWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Dudero {

namespace RichText = Zelk::Extensions::RichTextExtensions;
namespace TimeFormat = Zelk::Extensions::TimeFormatExtensions;

using WidgetParts::LabelText;
using WidgetParts::RefTo;
using WidgetParts::WriteText;

// Free text -----------------------------------------------------------------------------------------

DuderoEntity* TextWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddLabel("");
    element->AddOnLabelChangedListener(this);
    return element;
}

void TextWidget::OnLabelChanged(DuderoEntity& element) { WriteText(_label, element.label().Value); }

void TextWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

DuderoEntity* TextArrayWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Children are built under this element, which gives each the element that Text() later
    // returns. A widget that is gone is skipped but keeps its place in _widgets, so the positions
    // of the others do not shift.
    for (const Platform::Engine::Ref<TextWidget>& widget : _widgets) {
        if (TextWidget* live = widget.Get()) live->BuildHierarchy(context, element);
    }
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

// The index must be below the size of _widgets. The result is null when the widget is gone or has
// no element.
DuderoEntity* TextArrayWidget::Text(std::size_t index) const {
    TextWidget* widget = _widgets[index].Get();
    return widget != nullptr ? widget->Element() : nullptr;
}

void TextArrayWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto values = element.genericObject().Value.As<std::vector<std::int32_t>>();
    // The type is checked before the loop, so a refused value changes no text.
    if (!values) {
        throw Platform::Exception("[TextArrayWidget] '" + element.name().Value +
                                      "' was given a GenericObject that is not a list of 32-bit integers",
                                  "Write a std::vector<std::int32_t> into the element's GenericObject.");
    }
    // Value i goes to widget i. The list {5, 7} over three widgets writes the first two and hides
    // the third; values beyond the last widget are not shown.
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        DuderoEntity* text = Text(i);
        if (text == nullptr) continue;
        if (i < values->size()) {
            // The characters are copied into a string of their own, so the component does not
            // depend on the formatter's result staying alive.
            text->ReplaceLabel(std::string(TimeFormat::ToCharArray((*values)[i])));
        } else {
            text->isVisible(false);
        }
    }
}

// The order of these calls is the pairing: the first widget added takes the first integer. Add
// widgets before the build, since that is where their elements are made.
void TextArrayWidget::AddWidget(TextWidget& widget) { _widgets.push_back(widget.Owner().GetBehaviourRefTo(widget)); }

// Numbers -------------------------------------------------------------------------------------------

DuderoEntity* CountWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Float and Level write the same label, so the latest change wins: Float 2.5 followed by Level
    // 3 leaves 3 on show. Drive a given element with one of the two.
    element->AddOnFloatChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnColorChangedListener(this);
    return element;
}

void CountWidget::OnFloatChanged(DuderoEntity& element) {
    LabelText text{_count};
    RichText::SetFloat(text, element.float_().Value);
}

void CountWidget::OnLevelChanged(DuderoEntity& element) {
    LabelText text{_count};
    RichText::SetInt(text, element.level().Value);
}

void CountWidget::OnColorChanged(DuderoEntity& element) {
    // Recolours the label and leaves its text alone, so colour and number can change in either
    // order.
    if (Platform::Ui::Label* live = _count.Get()) live->SetColor(element.color().Value);
}

void CountWidget::SetCount(Platform::Ui::Label& label) { _count = RefTo(label); }

void CountWidget::OnValidate() { WidgetParts::TakeOwn(*this, _count); }

DuderoEntity* IndexWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    return element;
}

void IndexWidget::OnIndexChanged(DuderoEntity& element) {
    LabelText text{_label};
    // Prints the index whatever its value; zero and below do not hide the label, as they do in
    // RewardElementWidget.
    RichText::SetInt(text, element.index().Value);
}

void IndexWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

DuderoEntity* StringLabelWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnStringChangedListener(this);
    return element;
}

void StringLabelWidget::OnStringChanged(DuderoEntity& element) { WriteText(_label, element.string().Value); }

void StringLabelWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

void StringLabelWidget::OnValidate() { WidgetParts::TakeOwn(*this, _label); }

// Times ---------------------------------------------------------------------------------------------

DuderoEntity* TimeWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Time exists before its listener is added, so the handler has a value to format from the
    // start.
    element->AddTime(0);
    element->AddOnTimeChangedListener(this);
    return element;
}

void TimeWidget::OnTimeChanged(DuderoEntity& element) {
    // With no Time on the element the label keeps its last text instead of reading a component
    // that is not there.
    if (!element.hasTime()) return;
    LabelText text{_time};
    TimeFormat::SetTime(text, element.time().Value, _format);
}

void TimeWidget::SetTime(Platform::Ui::Label& label) { _time = RefTo(label); }

DuderoEntity* TimerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    if (_clock == nullptr) {
        throw Platform::Exception("[TimerWidget] '" + Name() + "' has no clock to start its countdown from",
                                  "Hand the widget the game clock (SetClock) before its panel builds.");
    }
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddTime(0);
    // The timer starts from the clock's real-time stamp at the moment of the build, not from when
    // the panel is first seen.
    element->AddTimer(_clock->RealtimeTimestamp(), DefaultDuration, false);
    // The label follows Time, not Timer: changing Timer alone does not rewrite the text, so
    // whatever runs the countdown has to write Time as well.
    element->AddOnTimeChangedListener(this);
    return element;
}

void TimerWidget::OnTimeChanged(DuderoEntity& element) {
    if (!element.hasTime()) return;
    LabelText text{_timer};
    TimeFormat::SetTime(text, element.time().Value, _format);
}

void TimerWidget::SetTimer(Platform::Ui::Label& label) { _timer = RefTo(label); }

DuderoEntity* TimerLocalizedWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Goes through the timer's own build, so a missing clock is refused here too, before the
    // localization listener is added.
    DuderoEntity* element = TimerWidget::BuildHierarchy(context, parent);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void TimerLocalizedWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    // Writes the second label; the countdown goes to _timer through the inherited handler, so a
    // change of wording leaves the time as it is.
    WriteText(_label, element.localizationValue().Value);
}

void TimerLocalizedWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

DuderoEntity* ClockWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    return element;
}

// Because of the rounding, 0.4 still shows as 1, and zero appears once the value is 0 or less. The
// format is fixed here, not a setting as in TimeWidget.
void ClockWidget::OnFloatChanged(DuderoEntity& element) {
    // Rounded up, saturating at the integer range, NaN as 0.
    LabelText text{_label};
    TimeFormat::SetTime(text, element.float_().Value, ETimeFormat::FullDigital);
}

void ClockWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

// The wave number -----------------------------------------------------------------------------------

DuderoEntity* WaveWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The number starts at 1 rather than 0, so a panel that has not yet been given an index shows
    // the first wave.
    element->AddIndex(1);
    element->AddOnIndexChangedListener(this);
    return element;
}

void WaveWidget::OnIndexChanged(DuderoEntity& element) {
    LabelText text{_index};
    RichText::SetInt(text, element.index().Value);
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    // The animation is optional. The number is already written by this point, so a missing clip or
    // player costs the effect and not the text.
    if (player == nullptr || !_animation) return;
    // Rewinding makes a change that comes while the clip is still running play it from the
    // beginning again.
    if (Platform::Anim::AnimationState* state = player->Play(_animation, 0.0f)) state->Time(0.0f);
}

void WaveWidget::SetIndex(Platform::Ui::Label& label) { _index = RefTo(label); }

void WaveWidget::SetAnimation(Platform::Anim::AnimationClipPtr clip, Platform::Anim::AnimationPlayer& player) {
    _animation = std::move(clip);
    // The player is kept as a reference that reads as null once it is gone, which the handler
    // checks; the clip is moved in and held here.
    _animationPlayer = player.Owner().GetBehaviourRefTo(player);
}

} // namespace Dudero
