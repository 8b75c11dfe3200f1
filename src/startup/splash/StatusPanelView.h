#pragma once

// Least form of the HUD's status panel view, which the location-loading screen also shows: a colour
// gradient over the amount and one icon per need, each showing a value in a colour. The HUD owns
// the full views and their animations.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tween/Gradient.h"

#include <cmath>
#include <string>

namespace Ui::Hud::Behaviours {

class StatusIconViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Shows the value rounded up to a whole number, in that colour.
    void Set(float value, const Platform::Color& colour) {
        _text = std::to_string(static_cast<long long>(std::ceil(value)));
        _colour = colour;
    }

    const std::string& Text() const { return _text; }
    const Platform::Color& Colour() const { return _colour; }

private:
    std::string _text;
    Platform::Color _colour{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Ui::Hud::Behaviours

namespace Ui::Hud {

class GraphicStatusPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Tween::Gradient Amount;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> HungerViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> ThirstViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> ImmunityViewBehaviour;
    Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> PsycheViewBehaviour;
};

} // namespace Ui::Hud
