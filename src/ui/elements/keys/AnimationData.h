#pragma once

#include "ui/framework/styles/keys/ButtonAnimStyle.h"

#include <memory>

namespace Ecs::Duderos {

// A running button animation: its curves, when they start moving, how long they run and how far
// they got. Components hold it by reference, so the animation system updates it in place.
class AnimationData {
public:
    AnimationData(const Ui::Styles::ButtonAnimStyle& animation, float delay, float duration)
        : Animation(animation), Delay(delay), Duration(duration) {}

    // A copy of the style's row, so a running animation never points into a table.
    Ui::Styles::ButtonAnimStyle Animation;
    float Delay = 0.0f;
    float Duration = 0.0f;
    // The normalised time of the last step.
    float Value = 0.0f;
    float TimePassed = 0.0f;
};

using AnimationDataRef = std::shared_ptr<AnimationData>;

} // namespace Ecs::Duderos
