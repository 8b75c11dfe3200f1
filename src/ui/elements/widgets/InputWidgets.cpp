#include "ui/elements/widgets/InputWidgets.h"

#include "core/math/ScalarMath.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "services/localization/bbcode/Utf16.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dudero {

using WidgetParts::RefTo;

// Text input --------------------------------------------------------------------------------------

DuderoEntity* InputWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    Platform::Ui::InputField& input = WidgetParts::Required(_input, "InputWidget", Name(), "_input");
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    _entity.Follow(*element);
    element->AddOnLabelChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnChangeSubscribers({});
    element->AddOnBooleanSubscribers({});
    element->AddBoolean(false);
    element->AddString("");
    element->AddLabel("");
    _tokens.push_back(input.OnValueChanged().Subscribe([this](const std::string& text) { OnChanged(text); }));
    _tokens.push_back(input.OnSelectEvent().Subscribe([this](const std::string&) { OnSelect(); }));
    _tokens.push_back(input.OnDeselectEvent().Subscribe([this](const std::string&) { OnDeselect(); }));
    return element;
}

void InputWidget::OnDestroy() {
    if (Platform::Ui::InputField* input = _input.Get(); input != nullptr && _tokens.size() == 3) {
        input->OnValueChanged().Unsubscribe(_tokens[0]);
        input->OnSelectEvent().Unsubscribe(_tokens[1]);
        input->OnDeselectEvent().Unsubscribe(_tokens[2]);
    }
    _tokens.clear();
    AWidget::OnDestroy();
}

bool InputWidget::IsLengthCorrect(std::string_view text) const {
    const std::int64_t units = Orvantis::Languages::BbCode::Utf16::Length(text);
    const auto length = static_cast<int>(std::min<std::int64_t>(units, std::numeric_limits<int>::max()));
    return Zelk::Extensions::IntExtension::IsBetweenInclude(length, _lengthMinimum, _lengthMaximum);
}

bool InputWidget::ContainsProhibitedChars(std::string_view text) {
    return std::any_of(ProhibitedChars.begin(), ProhibitedChars.end(),
                       [text](char c) { return text.find(c) != std::string_view::npos; });
}

std::pair<bool, std::string> InputWidget::CheckCorrect(const std::string& text) const {
    const bool length = IsLengthCorrect(text);
    const bool prohibited = ContainsProhibitedChars(text);
    if (!prohibited) return {length, text};
    const DuderoEntity* element = _entity.Get();
    return {false, element != nullptr && element->hasString() ? element->string().Value : std::string()};
}

void InputWidget::OnChanged(const std::string& text) {
    DuderoEntity* element = _entity.Get();
    if (element == nullptr) return;
    auto [correct, kept] = CheckCorrect(text);
    element->ReplaceBoolean(correct);
    element->ReplaceString(kept);
    if (Platform::Ui::InputField* input = _input.Get()) input->SetTextWithoutNotify(kept);
    element->isChanged(true);
}

void InputWidget::OnStringChanged(DuderoEntity& element) {
    if (!element.hasString()) return;
    const std::string value = element.string().Value;
    element.ReplaceBoolean(CheckCorrect(value).first);
    Platform::Ui::InputField* input = _input.Get();
    element.isChanged(input != nullptr && input->Text() != value);
    if (input != nullptr) input->SetTextWithoutNotify(value);
}

void InputWidget::OnLabelChanged(DuderoEntity& element) {
    if (!element.hasLabel()) return;
    if (Platform::Ui::Label* placeholder = _placeholder.Get()) placeholder->Text(element.label().Value);
}

void InputWidget::OnSelect() {
    const DuderoEntity* element = _entity.Get();
    Platform::Ui::InputField* input = _input.Get();
    if (element == nullptr || input == nullptr || !element->hasLabel()) return;
    if (input->Text() == element->label().Value) input->Text("");
}

void InputWidget::OnDeselect() {
    const DuderoEntity* element = _entity.Get();
    Platform::Ui::InputField* input = _input.Get();
    if (element == nullptr || input == nullptr || !element->hasLabel()) return;
    if (input->Text().empty()) input->Text(element->label().Value);
}

void InputWidget::SetInput(Platform::Ui::InputField& input) { _input = RefTo(input); }

void InputWidget::SetPlaceholder(Platform::Ui::Label& placeholder) { _placeholder = RefTo(placeholder); }

// Slider ------------------------------------------------------------------------------------------

SliderWidget::SliderWidget(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

DuderoEntity* SliderWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    element->AddFloat(0.0f);
    element->AddFloatRange(0.0f, 1.0f);
    return element;
}

void SliderWidget::OnFloatChanged(DuderoEntity& element) {
    if (!element.hasFloat()) return;
    const float minimum = element.hasFloatRange() ? element.floatRange().Minimum : 0.0f;
    const float maximum = element.hasFloatRange() ? element.floatRange().Maximum : 1.0f;
    // Divided by the maximum, not the width; a maximum of 0 (or a NaN) aims at 0.
    const float target = maximum != 0.0f ? (element.float_().Value - minimum) / maximum : 0.0f;
    _targetValue = std::isnan(target) ? 0.0f : std::clamp(target, 0.0f, 1.0f);
    _previousValue = _currentValue;
    if (Platform::Ui::Slider* slider = _slider.Get()) slider->Value(_currentValue);
    _timestamp = _loop.Time().RealtimeSinceStartup();
}

void SliderWidget::Update() {
    Platform::Ui::Slider* slider = _slider.Get();
    if (slider == nullptr) return;
    const double elapsed = _loop.Time().RealtimeSinceStartup() - _timestamp;
    // Something else moved the slider after the animation ended: it is let be.
    if (elapsed > 2.0 * _reaction && std::fabs(slider->Value() - _currentValue) > 0.01f) return;
    // A reaction of no time (set without the authoring check) is over at once, never a NaN.
    const float time = _reaction > 0.0f ? std::clamp(static_cast<float>(elapsed / _reaction), 0.0f, 1.0f) : 1.0f;
    const float factor = std::clamp(_curve.Evaluate(time), 0.0f, 1.0f);
    _currentValue = _previousValue + (_targetValue - _previousValue) * factor;
    slider->Value(_currentValue);
}

void SliderWidget::SetSlider(Platform::Ui::Slider& slider) { _slider = RefTo(slider); }

void SliderWidget::OnValidate() { _reaction = std::max(_reaction, MinimumReaction); }

void SliderWidget::OnEnable() {
    _step.Start(_loop, [this] { Update(); });
}

void SliderWidget::OnDisable() { _step.Stop(); }

// Scroll view and scroll bar ----------------------------------------------------------------------

DuderoEntity* ScrollWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    Platform::Ui::ScrollRect& scroll = WidgetParts::Required(_scroll, "ScrollWidget", Name(), "_scroll");
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnVectorSubscribers({});
    element->AddOnVectorChangedListener(this);
    _token = scroll.OnValueChanged().Subscribe([this](const Platform::Vector2& position) {
        if (DuderoEntity* live = Element()) live->ReplaceVector({position.x, position.y, 0.0f});
    });
    return element;
}

void ScrollWidget::BuildNames(std::vector<std::string>& names, const std::string& parentName) const {
    AUiElementBehaviour::BuildNames(names, parentName);
}

void ScrollWidget::OnVectorChanged(DuderoEntity& element) {
    Platform::Ui::ScrollRect* scroll = _scroll.Get();
    if (scroll == nullptr || !element.hasVector()) return;
    const Platform::Vector3& value = element.vector().Value;
    scroll->NormalizedPosition({value.x, value.y});
}

void ScrollWidget::OnDestroy() {
    if (Platform::Ui::ScrollRect* scroll = _scroll.Get()) scroll->OnValueChanged().Unsubscribe(_token);
    _token = 0;
    AWidget::OnDestroy();
}

void ScrollWidget::SetScroll(Platform::Ui::ScrollRect& scroll) { _scroll = RefTo(scroll); }

DuderoEntity* ScrollbarWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    return element;
}

void ScrollbarWidget::OnFloatChanged(DuderoEntity& element) {
    Platform::Ui::Scrollbar* scroll = _scroll.Get();
    if (scroll != nullptr && element.hasFloat()) scroll->Value(element.float_().Value);
}

void ScrollbarWidget::SetScroll(Platform::Ui::Scrollbar& scroll) { _scroll = RefTo(scroll); }

} // namespace Dudero

namespace Ecs::Duderos {

DuderoEntity* InputTextWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Both checked before the element exists, so a refused build leaves no element behind.
    Platform::Ui::InputField& input = Dudero::WidgetParts::Required(_input, "InputTextWidget", Name(), "_input");
    Platform::CompositeDisposable& disposables =
        Dudero::WidgetParts::ParentDisposables("InputTextWidget", Name(), parent);
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnStringChangedListener(this);
    element->AddOnTextInputSubscribers({});
    element->AddString("");
    const Platform::Engine::Ref<InputTextWidget> self = Dudero::WidgetParts::RefTo(*this);
    Zelk::Extensions::UiReactiveExtension::OnTextSubscribeDisposable(input, [self](const std::string& text) {
        InputTextWidget* live = self.Get();
        if (DuderoEntity* own = live != nullptr ? live->Element() : nullptr) live->OnChange(*own, text);
    }).AddTo(disposables);
    return element;
}

void InputTextWidget::OnChange(DuderoEntity& element, const std::string& text) {
    if (!element.hasString()) return;
    // In place: a replaced String would run this widget's own String listener.
    element.string().Value = text;
    element.isChanged(true);
}

void InputTextWidget::OnStringChanged(DuderoEntity& element) {
    Platform::Ui::InputField* input = _input.Get();
    if (input != nullptr && element.hasString()) input->Text(element.string().Value);
}

void InputTextWidget::SetInput(Platform::Ui::InputField& input) { _input = Dudero::WidgetParts::RefTo(input); }

} // namespace Ecs::Duderos
