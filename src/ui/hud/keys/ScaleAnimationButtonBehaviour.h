#pragma once

// Least stand-in: the panel object builders serve this component now; the HUD completes it.

#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"

namespace Ui::Hud {

// How a pressed button scales.
struct ScaleAnimationSettings {
    float Duration = 0.0f;
    Platform::Tween::AnimationCurve Curve;
};

// A button that scales when pressed, by the scene's settings.
class ScaleAnimationButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetSettings(const ScaleAnimationSettings& settings) { _settings = &settings; }
    const ScaleAnimationSettings* Settings() const { return _settings; }

private:
    // The scene's settings, which outlive its views.
    const ScaleAnimationSettings* _settings = nullptr;
};

} // namespace Ui::Hud
