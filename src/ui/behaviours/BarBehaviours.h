#pragma once

// Bars and value labels: the bar element interface, the slider bar, the health bar and a battle
// characteristic.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui {

// A bar that shows a value out of a maximum.
class IBarElement {
public:
    virtual ~IBarElement() = default;
    // Adds to the value; returns the new value.
    virtual float Delta(float delta) = 0;
    virtual void MaxValue(float value) = 0;
    virtual std::int32_t Health() const = 0;
    virtual void Health(std::int32_t value) = 0;
    virtual Platform::Color Color() const = 0;
    virtual void Color(const Platform::Color& value) = 0;
};

} // namespace Ui

namespace Ui::Behaviours {

// A whole number of a float, truncated towards zero; NaN reads 0 and values past the range saturate.
std::int32_t Truncate(float value);

// A bar drawn by a slider: the slider shows the current value scaled to its own maximum.
class SliderBarElement final : public Platform::Engine::ABehaviour, public IBarElement {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::Slider> slider,
                  Platform::Engine::Ref<Platform::Ui::Image> image) {
        _slider = std::move(slider);
        _image = std::move(image);
    }

    float Delta(float delta) override;
    // The slider follows at the next value.
    void MaxValue(float value) override { _maxValue = value; }
    std::int32_t Health() const override { return Truncate(_current); }
    void Health(std::int32_t value) override;
    Platform::Color Color() const override;
    void Color(const Platform::Color& value) override;
    // The slider's share of a value; 0 while the maximum is 0.
    float Ratio(float value) const;

    float Current() const { return _current; }

private:
    void UpdateSlider();

    Platform::Engine::Ref<Platform::Ui::Slider> _slider;
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    float _maxValue = 0.0f;
    float _current = 0.0f;
};

// A name, level and health over a bar found on its container.
class HealthBarBehaviour final : public Platform::Engine::ABehaviour {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::SceneObject> barContainer{};
        Platform::Engine::Ref<Platform::Ui::Label> health{};
        Platform::Engine::Ref<Platform::Ui::Label> deltaHealth{};
        Platform::Engine::Ref<Platform::Ui::Label> name{};
        Platform::Engine::Ref<Platform::Ui::Label> level{};
        Platform::Color barColor{1.0f, 1.0f, 1.0f, 1.0f};
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Set(std::string_view name, std::int32_t level, float health, float maximum);
    void SetHealth(float value);
    // The health text read back as a number; throws when it is none.
    float Health() const;
    void Colorize();

private:
    // Looked up on the container at first use; throws when there is none.
    IBarElement& Bar();

    Parts _parts;
    IBarElement* _bar = nullptr;
    Platform::Engine::Ref<Platform::Engine::ABehaviour> _barHandle;
};

// A value with no decimals beside a coloured icon.
class BattleCharacteristicBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::Image> image,
                  Platform::Engine::Ref<Platform::Ui::Label> parameter) {
        _image = std::move(image);
        _parameter = std::move(parameter);
    }
    void SetColor(const Platform::Color& color);
    void SetParameter(float value);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::Label> _parameter;
};

} // namespace Ui::Behaviours
