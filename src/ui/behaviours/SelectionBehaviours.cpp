/*
 * Switches selection controls between their states. In a radio group a click on an element's
 * button reaches the selector's OnChange, which sets each element active or inactive by its
 * position and then calls the owner's action. Elements take their colours from a window style,
 * which must be set before the first selection. Parts are held by handles, and one that no longer
 * resolves is passed over.
 */
#include "ui/behaviours/SelectionBehaviours.h"

#include "platform/core/Exception.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

namespace Ui::Behaviours {

namespace {

// Gives null when no window behaviour is found, which leaves the caller's style empty.
const Styles::StyleConfig* WindowStyleAbove(const Platform::Engine::SceneObject& object) {
    auto* window = object.GetBehaviourInParent<Styles::UiWindowBehaviour>();
    return window != nullptr ? window->Style : nullptr;
}

} // namespace

bool UiCheckboxBehaviour::Value() const {
    auto* mark = _mark.Get();
    return mark != nullptr && mark->Enabled();
}

// Without a mark the value is dropped, so the getter goes on answering false.
void UiCheckboxBehaviour::Value(bool value) {
    if (auto* mark = _mark.Get()) mark->Enabled(value);
}

// Switches the images' owner objects, so whatever else sits on those objects appears and
// disappears with them.
void ToggleImageBehaviour::Set(bool value) {
    if (auto* active = _active.Get()) active->Owner().SetActive(value);
    if (auto* inactive = _inactive.Get()) inactive->Owner().SetActive(!value);
}

void UiRadioElementBehaviour::SetParts(
    std::vector<Platform::Engine::Ref<Platform::Ui::AGraphic>> colorizedElements,
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> enabledElements,
    Platform::Engine::Ref<Platform::Ui::Button> button,
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> text) {
    _colorizedElements = std::move(colorizedElements);
    _enabledElements = std::move(enabledElements);
    _button = std::move(button);
    _text = std::move(text);
}

void UiRadioElementBehaviour::SetStyle(const Styles::StyleConfig* style, Styles::ETextType activeColor,
                                       Styles::ETextType inactiveColor) {
    _style = style;
    _activeColor = activeColor;
    _inactiveColor = inactiveColor;
}

void UiRadioElementBehaviour::SetActive(bool value) {
    // Checked before anything is touched, so a missing style leaves colours and extra objects as
    // they were.
    if (_style == nullptr) throw Platform::Exception("[UiRadioElementBehaviour] No style on " + Owner().Name());
    const auto& color = _style->WindowStyle.GetLabelStyle(value ? _activeColor : _inactiveColor).Color;
    for (const auto& element : _colorizedElements) {
        if (auto* graphic = element.Get()) graphic->SetColor(color);
    }
    for (const auto& element : _enabledElements) {
        if (auto* object = element.Get()) object->SetActive(value);
    }
}

void UiRadioElementBehaviour::Subscribe(std::function<void()> callback) {
    if (auto* button = _button.Get()) button->OnClick().Subscribe(std::move(callback));
}

void UiRadioElementBehaviour::SetKey(std::string_view key) {
    if (auto* text = _text.Get()) text->SetKey(key);
}

void UiRadioElementBehaviour::Reset() { _style = WindowStyleAbove(Owner()); }

void UiRadioElementBehaviour::AutoSetLabels() {
    // When no localized text is found, the one set earlier stays.
    if (auto* text = Owner().GetBehaviourInChildren<Zelk::Localization::LocalizationBehaviour>(true)) {
        _text = text->Owner().GetBehaviourRefTo(*text);
    }
}

void UiRadioElementBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().Clear();
}

// Turns a list index into the number the group reports. With four elements counted from the last,
// index 0 is position 3 and index 3 is position 0.
std::int32_t UiRadioSelectorBehaviour::Position(std::size_t index) const {
    const auto i = static_cast<std::int32_t>(index);
    return _initializeFromEnd == EInitializeSide::FromLast ? static_cast<std::int32_t>(_elements.size()) - 1 - i : i;
}

// A value that matches no position turns all elements off and is still stored.
void UiRadioSelectorBehaviour::Selected(std::int32_t value) {
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (auto* element = _elements[i].Get()) element->SetActive(Position(i) == value);
    }
    _selected = value;
}

void UiRadioSelectorBehaviour::Subscribe(std::function<void(std::int32_t)> action) {
    _action = std::move(action);
    // The buttons may outlive the selector: the subscriptions reach it through its handle.
    const auto self = Owner().GetBehaviourRefTo(*this);
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (auto* element = _elements[i].Get()) {
            // The position is fixed at this moment, so elements and counting side must be set
            // before subscribing; a later change does not reach existing callbacks.
            const std::int32_t position = Position(i);
            element->Subscribe([self, position] {
                if (auto* selector = self.Get()) selector->OnChange(position);
            });
        }
    }
}

void UiRadioSelectorBehaviour::OnChange(std::int32_t index) {
    // The selection is updated first, so the action already reads the new value from Selected.
    Selected(index);
    if (_action) _action(index);
}

void UiRadioSelectorBehaviour::Reset() { _style = WindowStyleAbove(Owner()); }

} // namespace Ui::Behaviours
