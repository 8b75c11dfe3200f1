/*
 * Small helpers that do not depend on each other: an outcome that is either a value or an error, a
 * value that announces its changes, and rounding for canvas positions. Result is built only
 * through Ok and Fail, so exactly one of its two optionals is filled. The snapping functions all
 * end in RoundHalfToEven.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace Arbolet::Utility {

// A value or the error that stopped it.
template <typename TError, typename TValue>
class Result {
public:
    static Result Fail(TError error) { return Result(std::move(error), std::nullopt); }
    static Result Ok(TValue value) { return Result(std::nullopt, std::move(value)); }

    bool Success() const { return _value.has_value(); }
    bool Failure() const { return !Success(); }
    // Only valid after a failure, as Value is only valid after a success: reading the empty
    // optional is undefined behaviour.
    const TError& Error() const { return *_error; }
    const TValue& Value() const { return *_value; }

    // Runs the action only on success and returns an equal result either way, so calls can be
    // chained with OnFailure. The value or error is copied into the new result.
    Result OnSuccess(const std::function<void(const TValue&)>& action) const {
        if (!Success()) return Fail(*_error);
        action(*_value);
        return Ok(*_value);
    }
    Result OnFailure(const std::function<void(const TError&)>& action) const {
        if (Success()) return Ok(*_value);
        action(*_error);
        return Fail(*_error);
    }

private:
    Result(std::optional<TError> error, std::optional<TValue> value)
        : _error(std::move(error)), _value(std::move(value)) {}

    std::optional<TError> _error;
    std::optional<TValue> _value;
};

// A value that tells its handlers when it is set.
template <typename T>
class ReactiveValue {
public:
    ReactiveValue() = default;
    explicit ReactiveValue(T initial) : _value(std::move(initial)) {}
    virtual ~ReactiveValue() = default;

    const T& Value() const { return _value; }
    // Fires on every call, even when the new value equals the old one. The value is stored first,
    // so a handler that reads Value() already sees the new one.
    void Value(T value) {
        _value = std::move(value);
        OnValueChanged();
    }

    Platform::Event<const ReactiveValue&, const T&> ValueChanged;

protected:
    virtual void OnValueChanged() { ValueChanged.Fire(*this, _value); }

private:
    T _value{};
};

// Rounding and snapping for the editor canvas; exact halves go to the even neighbour.
struct MathExtensions {
    static float RoundHalfToEven(float value) {
        const float rounded = std::round(value);
        // std::round takes halves away from zero, so they are handled apart: 2.5 gives 2 *
        // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
        if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
        return rounded;
    }
    static Platform::Vector2 Round(Platform::Vector2 value) {
        return {RoundHalfToEven(value.x), RoundHalfToEven(value.y)};
    }
    static Platform::Rect Round(const Platform::Rect& rect) {
        const Platform::Vector2 position = Round(Platform::Vector2{rect.x, rect.y});
        const Platform::Vector2 size = Round(Platform::Vector2{rect.width, rect.height});
        return Platform::Rect{position.x, position.y, size.x, size.y};
    }
    // With a step of 10, 25 snaps to 20 (2.5 rounds to 2) and 35 to 40 (3.5 rounds to 4). The step
    // divides, so it must not be zero.
    static float Snap(float value, float step) { return RoundHalfToEven(value / step) * step; }
    static Platform::Vector2 SnapPosition(Platform::Vector2 position, float step) {
        return {Snap(position.x, step), Snap(position.y, step)};
    }
    static Platform::Vector2 SnapPosition(float x, float y, float step) { return SnapPosition({x, y}, step); }
};

} // namespace Arbolet::Utility
