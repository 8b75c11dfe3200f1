/*
 * Answers where a point lies on a polyline: by distance from its start, by segment and fraction,
 * or by nearness to a position. SetPath comes first and fills two arrays in step, entry i holding
 * the direction and length of the segment from point i to point i + 1. The queries take points
 * from the referenced list but directions and lengths from these arrays, so a change to the list
 * calls for another SetPath. The nearest-point queries share FindNearestSegment and turn its index
 * and factor into a point.
 */
#include "creatures/agents/AgentPathInterpolator.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Ecs::Games::Agents {

namespace {

using Platform::Vector3;

constexpr float Infinity = std::numeric_limits<float>::infinity();
// A segment this short (squared) has no usable direction to project on.
constexpr float DegenerateSquared = 0.000001f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

// Room for 256 segments means a path of up to 257 points fills the arrays without allocating,
// since clear keeps the capacity; a longer path just grows them.
AgentPathInterpolator::AgentPathInterpolator() : _length(Infinity) {
    _segmentsNormalized.reserve(SegmentsCapacity);
    _segmentsLength.reserve(SegmentsCapacity);
}

void AgentPathInterpolator::SetPath(std::vector<Vector3>* path) {
    _path = path;
    _segmentsNormalized.clear();
    _segmentsLength.clear();
    if (path == nullptr || path->empty()) {
        _length = Infinity;
        return;
    }
    // The doubled point makes one segment of zero length, so HasSegments holds and Length is 0
    // rather than infinite.
    if (path->size() == 1) path->push_back(path->front());
    // Points (0,0,0), (3,0,0) and (3,0,4) give lengths 3 and 4 and a total of 7.
    _length = 0.0f;
    for (std::size_t i = 1; i < path->size(); ++i) {
        const Vector3 v = (*path)[i] - (*path)[i - 1];
        const float m = v.Magnitude();
        // A zero-length segment gets no direction, so every query stays finite on it.
        _segmentsNormalized.push_back(m > 0.0f ? v / m : Vector3{});
        _segmentsLength.push_back(m);
        _length += m;
    }
}

// The list must still be alive here, because its points are erased through the pointer. Without a
// path this does nothing.
void AgentPathInterpolator::Clear() {
    if (_path == nullptr) return;
    _path->clear();
    _segmentsNormalized.clear();
    _segmentsLength.clear();
    _length = Infinity;
    _path = nullptr;
}

// Compares addresses, not contents, and leaves the points alone, so the return of some other list
// does not disturb the path in use.
void AgentPathInterpolator::Forget(const std::vector<Vector3>& list) {
    if (_path != &list) return;
    _path = nullptr;
    _segmentsNormalized.clear();
    _segmentsLength.clear();
    _length = Infinity;
}

float AgentPathInterpolator::GetSegmentLength(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _segmentsLength.size()) {
        throw Platform::Exception("[AgentPathInterpolator] Segment " + std::to_string(index) + " is out of range [0, " +
                                  std::to_string(_segmentsLength.size()) + ")");
    }
    return _segmentsLength[static_cast<std::size_t>(index)];
}

Vector3 AgentPathInterpolator::GetSegment(std::int32_t index, float fraction) const {
    if (_path == nullptr) return {};
    // Signed, so that an empty list gives -1 and each index is refused instead of the size
    // wrapping around. With three points last is 2, and indexes 0 and 1 pass.
    const auto last = static_cast<std::int64_t>(_path->size()) - 1;
    if (index < 0 || index >= last) {
        throw Platform::Exception("Index `" + std::to_string(index) + "` are wrong, it must be between [0, " +
                                  std::to_string(last) + "]");
    }
    const auto i = static_cast<std::size_t>(index);
    return (*_path)[i] + _segmentsNormalized[i] * (Clamp01(fraction) * _segmentsLength[i]);
}

Vector3 AgentPathInterpolator::GetPointAt(float distance) const {
    if (_path == nullptr || _path->empty()) return {};
    // Distances before the start or past the end stop at the end points, so the walk below sees
    // only those strictly inside the path.
    if (distance <= 0.0f) return _path->front();
    if (distance >= _length) return _path->back();
    // Each segment passed takes its length off the distance: with lengths 3 and 4, distance 5
    // leaves 2, which falls 2 along the second segment.
    for (std::size_t i = 0; i < _segmentsLength.size(); ++i) {
        if (distance <= _segmentsLength[i]) return (*_path)[i] + _segmentsNormalized[i] * distance;
        distance -= _segmentsLength[i];
    }
    return {};
}

PathPointWithDistance AgentPathInterpolator::GetSegmentAndDistance(std::int32_t index, float factor) const {
    const auto i = static_cast<std::size_t>(index);
    if (!HasSegments() || index < 0 || i >= _segmentsLength.size()) {
        throw Platform::Exception("[AgentPathInterpolator] Segment " + std::to_string(index) + " is out of range [0, " +
                                  std::to_string(_segmentsLength.size()) + ")");
    }
    // With lengths 3 and 4, index 1 and factor 0.5 give 2 along the segment and 3 before it, so
    // the distance is 5.
    const float along = Clamp01(factor) * _segmentsLength[i];
    float before = 0.0f;
    for (std::size_t k = 0; k < i; ++k) before += _segmentsLength[k];
    return {index, (*_path)[i] + _segmentsNormalized[i] * along, along + before};
}

// Needs a path and a first index that is not negative. The factor comes back unclamped: for a
// segment from (0,0,0) to (4,0,0) and a position at (6,0,0) it is 1.5, and the callers' Clamp01
// brings it to 1, the segment's end.
AgentPathInterpolator::Nearest AgentPathInterpolator::FindNearestSegment(const Vector3& position,
                                                                         std::int32_t first) const {
    // On the precomputed directions and lengths: the projection's distance along each segment is
    // one dot product, and only the best one is turned into a fraction.
    Nearest best;
    float bestScore = Infinity;
    float bestAlong = 0.0f;
    const std::vector<Vector3>& points = *_path;
    for (std::size_t i = static_cast<std::size_t>(first); i < _segmentsLength.size(); ++i) {
        const float length = _segmentsLength[i];
        const Vector3 toPosition = position - points[i];
        // A segment up to about 0.001 long counts as its start point alone.
        const float along =
            length * length <= DegenerateSquared ? 0.0f : Vector3::Dot(toPosition, _segmentsNormalized[i]);
        const Vector3 offset = toPosition - _segmentsNormalized[i] * std::clamp(along, 0.0f, length);
        const float score = offset.SqrMagnitude();
        // Strictly less, so of equally near segments the earliest wins, as where a position is
        // nearest to a shared corner.
        if (score < bestScore) {
            bestScore = score;
            bestAlong = along;
            best.index = static_cast<std::int32_t>(i);
        }
    }
    const float length = _segmentsLength.empty() ? 0.0f : _segmentsLength[static_cast<std::size_t>(best.index)];
    // The same threshold as in the loop keeps a zero length out of the division.
    best.factor = length * length <= DegenerateSquared ? 0.0f : bestAlong / length;
    return best;
}

PathPointWithDistance AgentPathInterpolator::GetNearestPointWithDistance(const Vector3& position,
                                                                         std::int32_t startIndex) const {
    if (_path == nullptr) return {-1, {}, -1.0f};
    // An empty list has no point to be near: it reads as no path.
    if (_path->empty()) return {-1, {}, -1.0f};
    // The empty check above keeps size() - 1 from wrapping and last from going negative, which
    // would break std::clamp's bounds.
    const auto last = static_cast<std::int32_t>(std::min<std::size_t>(_path->size() - 1, INT32_MAX));
    const Nearest best = FindNearestSegment(position, std::clamp(startIndex, 0, last));
    if (!HasSegments()) return {0, _path->front(), 0.0f};
    return GetSegmentAndDistance(best.index, best.factor);
}

Vector3 AgentPathInterpolator::GetClosestPoint(const Vector3& position) const {
    if (_path == nullptr || _path->empty()) return {};
    if (!HasSegments()) return _path->front();
    const Nearest best = FindNearestSegment(position, 0);
    return GetSegment(best.index, best.factor);
}

Vector3 AgentPathInterpolator::GetClosestSegment(const Vector3& position, float fraction) const {
    if (_path == nullptr || _path->empty()) return {};
    if (!HasSegments()) return _path->front();
    const Nearest best = FindNearestSegment(position, 0);
    // A given fraction keeps the nearest segment but not the nearest point: 0.5 gives that
    // segment's middle wherever the position projects.
    return GetSegment(best.index, fraction < 0.0f ? best.factor : fraction);
}

} // namespace Ecs::Games::Agents
