/*
 * Replays two separate queues, one of integers and one of floats, filled by the constructor or the
 * push methods. Each draw is counted and takes the front of its queue, so a test can check both
 * the results and how many draws were made.
 */
#pragma once

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

namespace Support::Core {

// Hands out the scripted numbers in order; running out is a test failure, not a silent zero.
class ScriptedRandom final : public Platform::IRandom {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats)
        : _ints(ints), _floats(floats) {}

    void PushInt(int value) { _ints.push_back(value); }
    void PushFloat(float value) { _floats.push_back(value); }

    int Range(int min, int max) override {
        // Counted before the empty check, so a draw that finds no number left still counts.
        ++_intCalls;
        if (_ints.empty()) {
            ADD_FAILURE() << "ScriptedRandom ran out of integers";
            return min;
        }
        const int value = _ints.front();
        _ints.pop_front();
        // The upper bound is exclusive: Range(0, 3) accepts 0 to 2. A scripted 3 is reported as a
        // failure but still returned. An empty range, max <= min, skips the check.
        EXPECT_TRUE(max <= min || (value >= min && value < max))
            << "scripted " << value << " outside [" << min << ", " << max << ")";
        return value;
    }

    // The bounds are only recorded, and the scripted float is returned without a check against
    // them.
    float Range(float min, float max) override {
        _lastMin = min;
        _lastMax = max;
        return NextFloat();
    }

    float Value() override { return NextFloat(); }

    int IntCalls() const { return _intCalls; }
    int FloatCalls() const { return _floatCalls; }
    // The bounds of the last float range asked for.
    float LastMin() const { return _lastMin; }
    float LastMax() const { return _lastMax; }

private:
    float NextFloat() {
        ++_floatCalls;
        if (_floats.empty()) {
            ADD_FAILURE() << "ScriptedRandom ran out of floats";
            return 0.0f;
        }
        const float value = _floats.front();
        _floats.pop_front();
        return value;
    }

    std::deque<int> _ints;
    std::deque<float> _floats;
    int _intCalls = 0;
    int _floatCalls = 0;
    float _lastMin = 0.0f;
    float _lastMax = 0.0f;
};

} // namespace Support::Core
