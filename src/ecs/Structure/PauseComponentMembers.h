#pragma once

#include "platform/ecs/Component.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.PauseComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PauseComponentMembers : Fields {
    using Fields::BeginAt;
    using Fields::Duration;

    operator float() const { return Duration; }

    // The helpers take now as real seconds since start (the clock's time), which the time scale does not stop.

    // Seconds waited so far, within 0..Duration; a negative duration counts as 0.
    float Estimate(float now) const { return std::clamp(now - BeginAt, 0.0f, std::max(Duration, 0.0f)); }

    // The share of the wait that has passed, 0..1. A wait of no length is over from its start on.
    double EstimatePercentage(float now) const {
        const double elapsed = static_cast<double>(now) - static_cast<double>(BeginAt);
        if (Duration <= 0.0f) return elapsed < 0.0 ? 0.0 : 1.0;
        return std::clamp(elapsed / static_cast<double>(Duration), 0.0, 1.0);
    }

    // Over only once more than Duration has passed.
    bool Complete(float now) const {
        return static_cast<double>(now) - static_cast<double>(BeginAt) > static_cast<double>(Duration);
    }
};

} // namespace Ecs::Structures
