/*
 * Counts down by the time passed to Update; Start sets the length and remembers the random source
 * for automatic restarts.
 */
#include "ai/arbolet/Timer.h"

#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"

namespace Arbolet::Utility {

Timer::Timer(const Timer& other)
    : Interval(other.Interval), deviation(other.deviation), AutoRestart(other.AutoRestart) {}

// Copies the parameters only: a countdown already running here goes on, and the handlers stay.
Timer& Timer::operator=(const Timer& other) {
    Interval = other.Interval;
    deviation = other.deviation;
    AutoRestart = other.AutoRestart;
    return *this;
}

void Timer::Start(Platform::IRandom* random) {
    IsRunning = true;
    _random = random;
    TimeLeft = Interval;
    if (deviation != 0.0f) {
        if (random == nullptr) throw Platform::Exception("A timer with a deviation is started without a random source");
        TimeLeft += random->Range(-deviation, deviation);
    }
}

void Timer::Update(float deltaTime) {
    if (!IsRunning) return;
    TimeLeft -= deltaTime;
    if (TimeLeft > 0.0f) return;
    // Cleared before the handlers run, so they see a stopped timer. Time past zero is not carried
    // into the restart.
    IsRunning = false;
    OnTimeout.Fire();
    if (AutoRestart) Start(_random);
}

std::string Timer::ToString() const { return Logging::Fixed2(TimeLeft); }

} // namespace Arbolet::Utility
