/*
 * Drives the fade: enabling zeroes the alpha and starts a repeated step, which sets the alpha from
 * the elapsed time.
 */
#include "economy/store/subscriptions/CloseButtonAnimationBehaviour.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>

namespace Ui::Subscriptions {

void CloseButtonAnimationBehaviour::OnEnable() {
    if (Platform::Ui::CanvasGroup* group = Group.Get()) group->Alpha(0);
    _start = _loop.Time().RealtimeSinceStartup();
    _step.Start(_loop, [this] { Step(); });
}

void CloseButtonAnimationBehaviour::Step() {
    Platform::Ui::CanvasGroup* group = Group.Get();
    if (group == nullptr) return;
    const double elapsed = _loop.Time().RealtimeSinceStartup() - _start;
    // At 0.5 s duration, 0.25 s elapsed gives 0.5; past the end it stays 1. The setter's minimum
    // keeps the divisor above zero.
    const float progress = std::clamp(static_cast<float>(elapsed / _duration), 0.0f, 1.0f);
    group->Alpha(Curve.Evaluate(progress));
}

} // namespace Ui::Subscriptions
