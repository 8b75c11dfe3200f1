#pragma once

#include "platform/tween/AnimationCurve.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

namespace Ui::Styles {

// The curves a button animation of one type plays over normalised time 0..1: scale factors,
// offsets in the element's world units and a turn about Z (1 is a full turn).
class ButtonAnimStyle {
public:
    EButtonAnimationType Type = EButtonAnimationType::Spring;
    Platform::Tween::AnimationCurve ScaleX;
    Platform::Tween::AnimationCurve ScaleY;
    Platform::Tween::AnimationCurve PositionX;
    Platform::Tween::AnimationCurve PositionY;
    Platform::Tween::AnimationCurve RotateZ;
};

} // namespace Ui::Styles
