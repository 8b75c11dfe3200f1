/*
 * Keeps keys in time order and computes the value between them. The constructors, SetKeys and
 * AddKey maintain that order, which the binary searches in AddKey and Evaluate depend on. Evaluate
 * folds the time into the key range with WrapTime, finds the two keys around it and passes them to
 * EvaluateSegment, which uses a Hermite polynomial or, when a facing handle is weighted, solves a
 * Bezier. The keys sit in _inline or in _heap as OnHeap() decides, so each change must write to
 * the storage it names and keep _count in step.
 */
#include "platform/tween/AnimationCurve.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform::Tween {

namespace {

bool HasOutWeight(const Keyframe& key) {
    return key.weightedMode == EWeightedMode::Out || key.weightedMode == EWeightedMode::Both;
}

bool HasInWeight(const Keyframe& key) {
    return key.weightedMode == EWeightedMode::In || key.weightedMode == EWeightedMode::Both;
}

// Cubic Bezier coordinate with end points 0 and 1 and inner control points a and b.
float Bezier(float s, float a, float b) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * a + 3.0f * u * s * s * b + s * s * s;
}

// Derivative of Bezier with respect to s. With handles at 1/3 and 2/3 it is 1 everywhere, as
// Bezier then returns s itself.
float BezierSlope(float s, float a, float b) {
    const float u = 1.0f - s;
    return 3.0f * u * u * a + 6.0f * u * s * (b - a) + 3.0f * s * s * (1.0f - b);
}

// The Bezier parameter whose x is x. Handles are kept within the segment, so x grows with the
// parameter; Newton steps converge fast and bisection keeps them inside the bracket.
float SolveBezierParameter(float x, float a, float b) {
    float low = 0.0f;
    float high = 1.0f;
    // With unweighted handles x is already the answer, which makes it a good first guess.
    float s = x;
    for (int i = 0; i < 32; ++i) {
        const float error = Bezier(s, a, b) - x;
        if (std::fabs(error) < 1e-7f) break;
        if (error > 0.0f) {
            high = s;
        } else {
            low = s;
        }
        const float slope = BezierSlope(s, a, b);
        // The slope can vanish, for example at s = 0.5 when a = 1 and b = 0, where a Newton step
        // would divide by zero; halving the bracket still makes progress.
        float next = slope > 1e-6f ? s - error / slope : (low + high) / 2.0f;
        if (next <= low || next >= high) next = (low + high) / 2.0f;
        s = next;
    }
    return s;
}

float PingPong(float time, float length) {
    // Folds time into 0..2 * length, then mirrors the upper half. With length 1, time 1.25 gives
    // 0.75; floor rounds down, so -0.25 becomes 1.75 and gives 0.25.
    const float doubled = time - std::floor(time / (2.0f * length)) * (2.0f * length);
    return length - std::fabs(doubled - length);
}

// Using floor keeps negative times in range too: with length 1, -0.25 gives 0.75 and 2.5 gives
// 0.5.
float Repeat(float time, float length) { return time - std::floor(time / length) * length; }

} // namespace

AnimationCurve::AnimationCurve(const AnimationCurve& other)
    : _preWrapMode(other._preWrapMode), _postWrapMode(other._postWrapMode) {
    Assign(other.Data(), other._count);
}

AnimationCurve& AnimationCurve::operator=(const AnimationCurve& other) {
    if (this != &other) {
        Assign(other.Data(), other._count);
        _preWrapMode = other._preWrapMode;
        _postWrapMode = other._postWrapMode;
    }
    return *this;
}

AnimationCurve::AnimationCurve(AnimationCurve&& other) noexcept
    : _inline(other._inline), _heap(std::move(other._heap)), _count(other._count), _preWrapMode(other._preWrapMode),
      _postWrapMode(other._postWrapMode) {
    other._heap.clear();
    // The count must drop with the keys, so that the moved-from curve reads as an empty one.
    other._count = 0;
}

AnimationCurve& AnimationCurve::operator=(AnimationCurve&& other) noexcept {
    if (this != &other) {
        // Both storages are taken over together, because the capacity of _heap decides which of
        // them Data() reads.
        _inline = other._inline;
        _heap = std::move(other._heap);
        _count = other._count;
        _preWrapMode = other._preWrapMode;
        _postWrapMode = other._postWrapMode;
        other._heap.clear();
        other._count = 0;
    }
    return *this;
}

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    Assign(keys.data(), keys.size());
    SortKeys();
}

void AnimationCurve::Assign(const Keyframe* keys, std::size_t count) {
    // This test comes first because a curve on the heap stays there even for a few keys: Data()
    // would go on reading _heap and miss anything written to _inline.
    if (OnHeap()) {
        _heap.assign(keys, keys + count);
    } else if (count <= InlineKeys) {
        std::copy(keys, keys + count, _inline.begin());
    } else {
        _heap.assign(keys, keys + count);
    }
    _count = count;
}

void AnimationCurve::SortKeys() {
    // Ordered keys (the usual case) skip the sort, whose scratch buffer would allocate.
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    Keyframe* first = Data();
    if (!std::is_sorted(first, first + _count, earlier)) std::stable_sort(first, first + _count, earlier);
}

void AnimationCurve::SetKeys(const Keyframe* keys, std::size_t count) {
    Assign(keys, count);
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The tangents facing each other equal the slope between the points, which reduces the Hermite
    // segment to a line: from (0, 0) to (2, 4) both are 2. The outer tangents are not read by
    // Evaluate.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    Keyframe first{timeStart, valueStart, 0.0f, slope};
    Keyframe last{timeEnd, valueEnd, slope, 0.0f};
    return AnimationCurve({first, last});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The tangents default to 0, so a curve from (0, 0) to (1, 1) is still at 0.15625 at time 0.25
    // and passes 0.5 halfway.
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value}, Keyframe{timeEnd, value}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const Keyframe* first = Data();
    // Finds the first key not earlier than the new one, which is both the only place a key of
    // equal time could start and the insertion point. With keys at 0, 1 and 2, time 1.5 gives
    // index 2.
    const Keyframe* at = std::lower_bound(first, first + _count, key.time,
                                          [](const Keyframe& existing, float time) { return existing.time < time; });
    if (at != first + _count && at->time == key.time) return -1;
    const auto index = static_cast<std::size_t>(at - first);
    if (!OnHeap() && _count == InlineKeys) {
        // The inline keys are full: from now on the keys live on the heap.
        _heap.reserve(InlineKeys * 2);
        // The reserve above has already made OnHeap() true, so the inline keys must be copied over
        // before the test below inserts into _heap.
        _heap.assign(_inline.begin(), _inline.end());
    }
    if (OnHeap()) {
        _heap.insert(_heap.begin() + static_cast<std::ptrdiff_t>(index), key);
    } else {
        // The ranges overlap and the keys move up one slot, so copying starts from the back to
        // avoid overwriting keys not yet moved.
        std::copy_backward(_inline.begin() + static_cast<std::ptrdiff_t>(index),
                           _inline.begin() + static_cast<std::ptrdiff_t>(_count),
                           _inline.begin() + static_cast<std::ptrdiff_t>(_count + 1));
        _inline[index] = key;
    }
    ++_count;
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index >= _count) {
        throw Exception("[AnimationCurve] Key index " + std::to_string(index) + " is out of range");
    }
    if (OnHeap()) {
        // Erasing leaves the capacity as it is, so the curve stays on the heap even when its last
        // key goes.
        _heap.erase(_heap.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        std::copy(_inline.begin() + static_cast<std::ptrdiff_t>(index + 1),
                  _inline.begin() + static_cast<std::ptrdiff_t>(_count),
                  _inline.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --_count;
}

// Needs at least one key, since it reads the first and last; Evaluate calls it with two or more.
float AnimationCurve::WrapTime(float time) const {
    const Keyframe* keys = Data();
    const float first = keys[0].time;
    const float last = keys[_count - 1].time;
    const float length = last - first;
    // The end time itself is not wrapped: a looping curve over 0..1 gives its last key's value at
    // 1, not its first.
    if (time >= first && time <= last) return time;
    const EWrapMode mode = time < first ? _preWrapMode : _postWrapMode;
    // A zero length would divide by zero in Repeat and PingPong, and an infinite time has no
    // position in a cycle, so these cases hold an end key whatever the mode.
    if (length <= 0.0f || mode == EWrapMode::Clamp || !std::isfinite(time)) return std::clamp(time, first, last);
    if (mode == EWrapMode::Loop) return first + Repeat(time - first, length);
    return first + PingPong(time - first, length);
}

float AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    // An infinite tangent would turn the formulas below into infinities or NaN. Evaluate passes
    // times before to.time, so the jump to the next value happens exactly at that key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value; // stepped
    const float x = std::clamp((time - from.time) / span, 0.0f, 1.0f);
    const bool weighted = HasOutWeight(from) || HasInWeight(to);
    if (!weighted) {
        const float x2 = x * x;
        const float x3 = x2 * x;
        // Tangents are slopes per unit of time, while x runs from 0 to 1, so they are scaled by
        // span.
        return (2.0f * x3 - 3.0f * x2 + 1.0f) * from.value + (x3 - 2.0f * x2 + x) * span * from.outTangent +
               (-2.0f * x3 + 3.0f * x2) * to.value + (x3 - x2) * span * to.inTangent;
    }
    const float outWeight = std::clamp(HasOutWeight(from) ? from.outWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    const float inWeight = std::clamp(HasInWeight(to) ? to.inWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    // The handles bend time as well as value, so the parameter s that lands on x must be found
    // before the value can be computed. Clamping the weights to 0..1 keeps time from running
    // backwards, as the solver requires.
    const float s = SolveBezierParameter(x, outWeight, 1.0f - inWeight);
    const float y1 = from.value + from.outTangent * outWeight * span;
    const float y2 = to.value - to.inTangent * inWeight * span;
    const float u = 1.0f - s;
    return u * u * u * from.value + 3.0f * u * u * s * y1 + 3.0f * u * s * s * y2 + s * s * s * to.value;
}

float AnimationCurve::Evaluate(float time) const {
    if (_count == 0) return 0.0f;
    const Keyframe* first = Data();
    const Keyframe* end = first + _count;
    if (_count == 1) return first->value;
    time = WrapTime(time);
    // The segment whose end is the first key after time; at a key's own time that key's value
    // (the last of keys sharing the time).
    const Keyframe* next =
        std::upper_bound(first, end, time, [](float t, const Keyframe& key) { return t < key.time; });
    // Reached at the last key's time, where no later key exists; stepping past this check would
    // dereference end.
    if (next == end) return (end - 1)->value;
    if (next == first) return first->value;
    return EvaluateSegment(*(next - 1), *next, time);
}

} // namespace Platform::Tween
