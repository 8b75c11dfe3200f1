#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Gradient.h"
#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationId.h"

namespace Ecs::Structures::TimesOfDay {

// The time-of-day row of a local light; the light is on in the parts of the day of WorkingTime.
struct LocalIlluminationEntry {
    LocalIlluminationId Id;
    Platform::Tween::Gradient Color;
    Platform::Tween::AnimationCurve IntensityCurve;
    ETimeOfDay WorkingTime = ETimeOfDay::None;
};

} // namespace Ecs::Structures::TimesOfDay
