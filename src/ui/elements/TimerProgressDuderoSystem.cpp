/*
 * Reads the clock once a frame, works out the whole seconds of live timers through Remaining and
 * writes them to Time on a change, walking a snapshot because a write may alter the Timer group.
 */
#include "ui/elements/TimerProgressDuderoSystem.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/core/Exception.h"
#include "ui/elements/GroupSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ecs::Duderos {

TimerProgressDuderoSystem::TimerProgressDuderoSystem(const TimerProgressDuderoSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(DuderoMatcher::Timer())) {}

std::int32_t TimerProgressDuderoSystem::Remaining(double timestamp, double duration, bool isFuture, std::int64_t now) {
    const double clock = static_cast<double>(now);
    // With timestamp 1000 and duration 60, a past span at 1025 leaves 60 - 25 = 35; a future one
    // at 980 gives 60 - 20 = 40.
    const double remaining = isFuture ? duration - (timestamp - clock) : duration - (clock - timestamp);
    // NaN compares false with any bound, so it needs its own test; casting NaN or an out-of-range
    // double to an integer is undefined.
    if (std::isnan(remaining) || remaining <= 0.0) return 0;
    constexpr double Largest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (remaining >= Largest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(remaining); // truncates toward zero
}

void TimerProgressDuderoSystem::Execute() {
    const std::int64_t now = _clock.Timestamp();
    for (DuderoEntity* element : GroupSnapshot(_group, _buffer)) {
        if (!element->isEnabled() || !element->hasTimer()) continue; // left during this walk
        if (!element->hasTime()) {
            // The throw ends the walk, so elements after this one keep their old Time this frame;
            // the snapshot still empties its buffer.
            throw Platform::Exception("[TimerProgressDuderoSystem] The timer element " + element->ToString() +
                                          (element->hasName() ? " '" + element->name().Value + "'" : std::string()) +
                                          " has no Time",
                                      "Add Time beside Timer, as the timer widgets do.");
        }
        const TimerComponent& timer = element->timer();
        const std::int32_t value = Remaining(timer.Timestamp, timer.Duration, timer.IsFuture, now);
        if (element->time().Value != value) element->ReplaceTime(value);
    }
}

} // namespace Ecs::Duderos
