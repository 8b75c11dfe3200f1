#pragma once

#include "platform/core/Event.h"
#include "platform/core/Random.h"

#include <string>

namespace Arbolet::Utility {

// A countdown a tree ticks with its frame time. Stored parameters: Interval, deviation and
// AutoRestart; a copy starts stopped with no handlers.
class Timer {
public:
    Timer() = default;
    Timer(const Timer& other);
    Timer& operator=(const Timer& other);

    float Interval = 1.0f;
    float deviation = 0.0f;
    float TimeLeft = 0.0f;
    bool AutoRestart = false;
    Platform::Event<> OnTimeout;
    bool IsRunning = false;

    bool IsDone() const { return TimeLeft <= 0.0f; }

    // TimeLeft becomes Interval, moved by a uniform draw in [-deviation, +deviation] from `random`
    // when the deviation is not 0 (a timer with a deviation needs a source).
    void Start(Platform::IRandom* random);
    // Counts down; at 0 it stops, tells its handlers and, with AutoRestart, starts again.
    void Update(float deltaTime);

    // TimeLeft with two decimals.
    std::string ToString() const;

private:
    Platform::IRandom* _random = nullptr; // the source of the last Start, for the restart
};

} // namespace Arbolet::Utility
