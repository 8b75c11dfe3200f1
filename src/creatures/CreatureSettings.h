#pragma once

#include "platform/di/Injection.h"
#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>

namespace Ecs::Games {

// Time increments: the pause between them and how many minutes each adds.
struct TimeSettings {
    float IncrementPause = 0.5f;
    std::int32_t PerIncrement = 30;
};

// The heads-up radar: its radius in the world, how icons fade towards its edge, its radius on
// screen.
struct RadarSettings {
    float Radius = 10.0f;
    Platform::Tween::AnimationCurve TransparencyIntensity;
    float RadarUiRadius = 120.0f;
};

// How far the pet may stray from the player, and where beside it the pet keeps.
struct PetCompanionSettings {
    float AllowedDistanceFromPlayer = 0.0f;
    Platform::Vector2 OffsetFromPlayer;
};

// Bound for the scenes; the game has no hotkeys on its phones.
class HotkeysProcessor {
public:
    HotkeysProcessor() = default;
};

} // namespace Ecs::Games
