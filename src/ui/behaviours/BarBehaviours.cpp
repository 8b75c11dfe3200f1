/*
 * Shows values on bars and labels. HealthBarBehaviour writes its labels itself and drives the bar
 * through IBarElement, found on the container when first needed; SliderBarElement keeps the value
 * and rescales it to the slider on each change. Parts are held by handles, and a missing label,
 * image or slider is passed over, while a missing bar element throws.
 */
#include "ui/behaviours/BarBehaviours.h"

#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Ui::Behaviours {

std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // The limit is 2 to the power 31, because a float cannot hold 2147483647 exactly. Casting a
    // value outside the integer's range is undefined, so both ends are caught before the cast.
    if (value >= 2147483648.0f) return max;
    if (value <= -2147483648.0f) return min;
    return static_cast<std::int32_t>(value);
}

float SliderBarElement::Delta(float delta) {
    // The sum is not held between 0 and the maximum; the caller gets it as it is.
    _current += delta;
    UpdateSlider();
    return _current;
}

void SliderBarElement::Health(std::int32_t value) {
    _current = static_cast<float>(value);
    UpdateSlider();
}

Platform::Color SliderBarElement::Color() const {
    auto* image = _image.Get();
    return image != nullptr ? image->GetColor() : Platform::Color{};
}

void SliderBarElement::Color(const Platform::Color& value) {
    if (auto* image = _image.Get()) image->SetColor(value);
}

float SliderBarElement::Ratio(float value) const {
    auto* slider = _slider.Get();
    // A maximum of 0 would put the slider at an infinite value.
    if (slider == nullptr || _maxValue == 0.0f) return 0.0f;
    // With a slider maximum of 1 and a bar maximum of 200, a value of 50 gives 1 / 200 * 50 =
    // 0.25.
    return slider->MaxValue() / _maxValue * value;
}

void SliderBarElement::UpdateSlider() {
    if (auto* slider = _slider.Get()) slider->Value(Ratio(_current));
}

IBarElement& HealthBarBehaviour::Bar() {
    // The plain pointer is used only while the handle still finds the behaviour; once that is gone
    // the container is searched again.
    if (_bar != nullptr && _barHandle) return *_bar;
    auto* container = _parts.barContainer.Get();
    auto* bar = container != nullptr ? container->GetBehaviour<IBarElement>() : nullptr;
    // The interface is not an engine behaviour itself, so this cross-cast gets the object a handle
    // can be made for.
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(bar);
    if (bar == nullptr || behaviour == nullptr) {
        throw Platform::Exception("[HealthBarBehaviour] No bar element on the bar container of " + Owner().Name());
    }
    _bar = bar;
    _barHandle = container->GetBehaviourRef(*behaviour);
    return *bar;
}

void HealthBarBehaviour::Set(std::string_view name, std::int32_t level, float health, float maximum) {
    auto& bar = Bar();
    bar.Color(_parts.barColor);
    if (auto* label = _parts.name.Get()) label->Text(std::string(name));
    if (auto* label = _parts.level.Get()) label->Text(std::to_string(level));
    if (auto* label = _parts.health.Get()) label->Text(Logging::Fixed(health, 0));
    // The maximum goes first: setting it does not move the slider, and the Health call after it
    // redraws with the new scale.
    bar.MaxValue(maximum);
    bar.Health(Truncate(health));
}

void HealthBarBehaviour::SetHealth(float value) {
    if (auto* label = _parts.health.Get()) label->Text(Logging::Fixed(value, 0));
    Bar().Health(Truncate(value));
}

float HealthBarBehaviour::Health() const {
    auto* label = _parts.health.Get();
    const std::string text = label != nullptr ? label->Text() : std::string();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12 hp" throws, and so does the empty text of a missing
    // label. The result carries no decimals, since the label was written without them.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Platform::Exception("[HealthBarBehaviour] The health text \"" + text + "\" is not a number");
    }
    return value;
}

void HealthBarBehaviour::Colorize() { Bar().Color(_parts.barColor); }

void BattleCharacteristicBehaviour::SetColor(const Platform::Color& color) {
    if (auto* image = _image.Get()) image->SetColor(color);
}

void BattleCharacteristicBehaviour::SetParameter(float value) {
    if (auto* label = _parameter.Get()) label->Text(Logging::Fixed(value, 0));
}

} // namespace Ui::Behaviours
