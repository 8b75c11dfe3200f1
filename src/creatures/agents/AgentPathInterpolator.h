#pragma once

#include "creatures/keys/Agents/AgentPathInterpolator.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Ecs::Games::Agents {

// The nearest point of a path to a position: its segment, the point and its distance along the path.
struct PathPointWithDistance {
    std::int32_t Index = 0;
    Platform::Vector3 Point;
    float Distance = 0.0f;
};

// A polyline path made queryable by distance along it. It refers to the path's own point list (a
// pooled list it does not own) and keeps each segment's direction and length, computed once per path.
class AgentPathInterpolator {
public:
    static constexpr std::size_t SegmentsCapacity = 256;

    AgentPathInterpolator();

    // A list is set (an empty one counts).
    bool Valid() const { return _path != nullptr; }
    // +infinity while no usable path is set.
    float Length() const { return _length; }

    // Refers to the list from now on; a one-point list gets a copy of its point appended, so the
    // caller's list holds two equal points. Null or empty: Length is +infinity.
    void SetPath(std::vector<Platform::Vector3>* path);
    // Empties the referenced list itself, then forgets it.
    void Clear();
    // Forgets the list when it is this one (it went back to its pool): no path until the next SetPath.
    void Forget(const std::vector<Platform::Vector3>& list);

    // Throws for an index outside the segments.
    float GetSegmentLength(std::int32_t index) const;
    // Throws for an index outside [0, n - 2]; the fraction is clamped to 0..1.
    Platform::Vector3 GetSegment(std::int32_t index, float fraction) const;
    Platform::Vector3 GetPointAt(float distance) const;
    PathPointWithDistance GetSegmentAndDistance(std::int32_t index, float factor) const;
    // (-1, zero, -1) without a path; the search starts at the start index clamped to [0, n - 1].
    PathPointWithDistance GetNearestPointWithDistance(const Platform::Vector3& position, std::int32_t startIndex) const;
    Platform::Vector3 GetClosestPoint(const Platform::Vector3& position) const;
    // A negative fraction takes the nearest point's own.
    Platform::Vector3 GetClosestSegment(const Platform::Vector3& position, float fraction) const;

private:
    struct Nearest {
        std::int32_t index = 0;
        float factor = 0.0f;
    };
    Nearest FindNearestSegment(const Platform::Vector3& position, std::int32_t first) const;
    bool HasSegments() const { return _path != nullptr && _path->size() >= 2; }

    std::vector<Platform::Vector3>* _path = nullptr; // not owned
    std::vector<Platform::Vector3> _segmentsNormalized;
    std::vector<float> _segmentsLength;
    float _length;
};

} // namespace Ecs::Games::Agents
