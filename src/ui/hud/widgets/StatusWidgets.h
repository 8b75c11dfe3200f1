#pragma once

// The scene widgets that draw a character's values: the need icons of the status panel (which the
// location-loading screen shows too), the icons with a change value and their group, the
// current-and-maximum bar, and the level meter of a danger level.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud::Behaviours {

// A value rounded up to a whole number as text; a value beyond the integer range saturates and
// one that is not a number reads 0.
std::string CeilText(float value);

// A need on its icon: a caption, the value in a colour, the picture.
class StatusIconViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Scene assets set these.
    void SetParts(Platform::Engine::Ref<Platform::Ui::Label> label, Platform::Engine::Ref<Platform::Ui::Label> value,
                  Platform::Engine::Ref<Platform::Ui::Image> icon) {
        _label = std::move(label);
        _value = std::move(value);
        _icon = std::move(icon);
    }
    void SetGradient(Platform::Tween::Gradient gradient) { _gradient = std::move(gradient); }

    void Set(std::string_view text, const Platform::Color& colour);
    // The value rounded up, in that colour.
    void Set(float value, const Platform::Color& colour);
    // The value rounded up in the icon's own gradient at value / maximum, the maximum taken as at
    // least 0.01 and the share clamped to 0..1.
    void SetValue(float value, float maximum);
    void ActualizeSizes(int labelSize, int valueSize);

    // What the value shows and in which colour, as last set.
    const std::string& Text() const { return _text; }
    const Platform::Color& Colour() const { return _colour; }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Ui::Label> _value;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Tween::Gradient _gradient;
    std::string _text;
    Platform::Color _colour{1.0f, 1.0f, 1.0f, 1.0f};
};

// A value with its caption and a change beside it (a parameter and what an item adds to it).
class StatusIconDeltaViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::Label> label, Platform::Engine::Ref<Platform::Ui::Label> value,
                  Platform::Engine::Ref<Platform::Ui::Label> delta, Platform::Engine::Ref<Platform::Ui::Image> icon) {
        _label = std::move(label);
        _value = std::move(value);
        _delta = std::move(delta);
        _icon = std::move(icon);
    }

    // Keeps the value's colour.
    void SetValue(const std::string& text);
    void SetValue(const std::string& text, const Platform::Color& colour);
    // Keeps the value's text.
    void SetValue(const Platform::Color& colour);
    void SetLabel(const std::string& text, const Platform::Color& colour);
    void SetDelta(const std::string& text, const Platform::Color& colour);
    std::string Value() const;
    void Value(const std::string& text);
    std::string Delta() const;
    void Delta(const std::string& text);
    // Takes the sample's look: of each text its switch, colour, font size, font, alignment, local
    // scale and position, size and anchored position; of the icon its colour and rectangle.
    void SynchronizeTo(const StatusIconDeltaViewBehaviour& sample);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Ui::Label> _value;
    Platform::Engine::Ref<Platform::Ui::Label> _delta;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
};

// A block of those icons, one per parameter; any may be absent.
class StatusIconDeltaViewersBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Health;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Food;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Water;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Sleep;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Immunity;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Psyche;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Attack;
    Platform::Engine::Ref<StatusIconDeltaViewBehaviour> Defense;
    Platform::Tween::Gradient Gradient;

    // Every present block but Health takes the look of Health, food first and defence last.
    void ApplyForAll();
    // The value texts in the order health, food, water, sleep, immunity, psyche, attack, defence.
    void SetAll(const std::array<std::string, 8>& values);
    // Names the blocks' objects after their parameter; the food block keeps its name.
    void UpdateBlockName();
};

// A current value over its maximum: both as whole numbers and a slider.
class CurrentMaximumBarBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> Current;
    Platform::Engine::Ref<Platform::Ui::Label> Maximum;
    Platform::Engine::Ref<Platform::Ui::Slider> Slider;

    // The slider at value / maximum, the maximum taken as at least 0.01, clamped to 0..1.
    void SetValue(float value, float maximum);
};

// A level shown as a row of icons, lit up to the level.
class LevelMeterBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::CanvasGroup> group,
                  std::vector<Platform::Engine::Ref<Platform::Ui::Image>> icons, Platform::Ui::SpriteRef sample) {
        _group = std::move(group);
        _icons = std::move(icons);
        _sample = std::move(sample);
    }
    void SetLook(bool showUnused, bool alwaysShowBackground, const Platform::Color& active,
                 const Platform::Color& inactive) {
        _showUnused = showUnused;
        _alwaysShowBackground = alwaysShowBackground;
        _active = active;
        _inactive = inactive;
    }

    std::int32_t Level() const { return _level; }
    // Shown from level 1 (or always, with the background); icon i is shown when unused icons are,
    // or below the level, and lit below the level.
    void SetLevel(std::int32_t level);
    void SetLevelSelf() { SetLevel(_level); }
    // Every icon takes the sample sprite.
    void SetIcons();
    // Fades the row in over 0.2 s, then punches and lights each icon below the level in turn.
    Platform::Tween::SequenceHandle AnimateLevel(Platform::Tween::TweenManager& tweens);

private:
    void ShowIcon(std::size_t index, bool lit);

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> _icons;
    Platform::Ui::SpriteRef _sample;
    std::int32_t _level = 0;
    bool _showUnused = true;
    bool _alwaysShowBackground = false;
    Platform::Color _active{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color _inactive{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Ui::Hud::Behaviours

namespace Ui::Hud {

// The four needs of the player on their icons, coloured by the amount gradient at how full each
// is. It remembers the value each icon showed last, from which the next roll starts. The HUD's
// status panel finds it on its view's object; the location-loading screen shows one too.
class GraphicStatusPanelView final : public Platform::Engine::ABehaviour {
public:
    // The rectangle the panel's places move.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    Platform::Tween::Gradient Amount;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> HungerViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> ThirstViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> ImmunityViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> PsycheViewBehaviour;
    float HungerValue = 0.0f;
    float ThirstValue = 0.0f;
    float ImmunityValue = 0.0f;
    float PsycheValue = 0.0f;
};

} // namespace Ui::Hud
