#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Gradient.h"
#include "world/structures/keys/TimesOfDay/GlobalIlluminationId.h"

namespace Ecs::Structures::TimesOfDay {

// The time-of-day row of a location's main light (the sun or the moon): its colour, intensity and
// turn over the day, each read at the fraction of the day gone.
struct GlobalIlluminationEntry {
    GlobalIlluminationId Id;
    Platform::Tween::Gradient Color;
    Platform::Tween::AnimationCurve IntensityCurve;
    Platform::Tween::AnimationCurve RotationCurve;
    Platform::Tween::AnimationCurve RotationOffsetCurve;
    // Euler angles, degrees.
    Platform::Vector3 DayRotation;
    Platform::Vector3 NightRotation;
    Platform::Vector3 RotationOffset;
};

} // namespace Ecs::Structures::TimesOfDay
