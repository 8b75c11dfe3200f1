#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Platform::Tween {

// Which tangent handles of a key carry their own weight; an unweighted handle reaches a third of
// the way to the neighbouring key, which is the plain cubic Hermite segment.
enum class EWeightedMode : std::int32_t { None = 0, In = 1, Out = 2, Both = 3 };

// How a curve continues before its first key and after its last.
enum class EWrapMode : std::int32_t { Clamp = 0, Loop = 1, PingPong = 2 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key; infinite: the segment before holds its start value
    float outTangent = 0.0f; // slope leaving the key; infinite: the segment after holds this key's value
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    EWeightedMode weightedMode = EWeightedMode::None;
};

// An authored curve of keys with tangents, evaluated as the artists' keyframe editor shows it.
// Curves of up to InlineKeys keys (lines, fades, pops: nearly all of them) hold their keys inside
// the object, so making, copying and replacing one allocates nothing; longer ones use the heap.
class AnimationCurve {
public:
    static constexpr std::size_t InlineKeys = 4;

    AnimationCurve() = default;
    AnimationCurve(const AnimationCurve& other);
    AnimationCurve& operator=(const AnimationCurve& other);
    AnimationCurve(AnimationCurve&& other) noexcept;
    AnimationCurve& operator=(AnimationCurve&& other) noexcept;
    ~AnimationCurve() = default;

    // Keys are ordered by time; keys of equal time keep their given order (a jump).
    explicit AnimationCurve(std::span<const Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys) : AnimationCurve(std::span<const Keyframe>(keys)) {}
    explicit AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

    // A straight line between two points (flat when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at time: 0 for a curve without keys, the key's value for a single key.
    float Evaluate(float time) const;

    // Adds a key in time order; returns its index, or -1 (nothing added) when a key of that time exists.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    void RemoveKey(std::size_t index);

    std::span<const Keyframe> Keys() const { return {Data(), _count}; }
    // Replaces every key with the given ones (ordered by time), reusing the curve's storage: no
    // allocation for up to InlineKeys keys, nor once the curve has held that many keys.
    void SetKeys(const Keyframe* keys, std::size_t count);
    std::size_t Length() const { return _count; }

    EWrapMode PreWrapMode() const { return _preWrapMode; }
    void PreWrapMode(EWrapMode mode) { _preWrapMode = mode; }
    EWrapMode PostWrapMode() const { return _postWrapMode; }
    void PostWrapMode(EWrapMode mode) { _postWrapMode = mode; }

private:
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time);

    // The keys live in _inline until a curve needs more than InlineKeys; from then on (and in its
    // copies of that length) they live in _heap, which keeps its capacity.
    bool OnHeap() const { return _heap.capacity() > 0; }
    Keyframe* Data() { return OnHeap() ? _heap.data() : _inline.data(); }
    const Keyframe* Data() const { return OnHeap() ? _heap.data() : _inline.data(); }
    void Assign(const Keyframe* keys, std::size_t count);
    void SortKeys();

    std::array<Keyframe, InlineKeys> _inline {};
    std::vector<Keyframe> _heap;
    std::size_t _count = 0;
    EWrapMode _preWrapMode = EWrapMode::Clamp;
    EWrapMode _postWrapMode = EWrapMode::Clamp;
};

} // namespace Platform::Tween
