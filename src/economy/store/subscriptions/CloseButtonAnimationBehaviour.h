#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FrameStep.h"

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Subscriptions {

// Fades a close button in each time it is enabled: the group's alpha follows the curve over the
// duration of real time, from 0.
class CloseButtonAnimationBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float MinimumDuration = 0.1f;

    explicit CloseButtonAnimationBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Tween::AnimationCurve Curve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1);

    float Duration() const { return _duration; }
    // Never below the minimum: a shorter fade is raised to it.
    void Duration(float seconds) { _duration = seconds < MinimumDuration ? MinimumDuration : seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void Step();

    Platform::Engine::FrameLoop& _loop;
    float _duration = 0.5f;
    double _start = 0;
    Platform::Ui::FrameStep _step;
};

} // namespace Ui::Subscriptions
