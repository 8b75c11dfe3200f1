#pragma once

// The geometry of a travel path on the world map: a polyline whose length is fixed when it is made,
// and the point at a distance along it.

#include "platform/core/Exception.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Maps {

class Path {
public:
    Path() = default;
    explicit Path(std::vector<Platform::Vector3> points) : _points(std::move(points)) {
        for (std::size_t i = 1; i < _points.size(); ++i) _length += (_points[i] - _points[i - 1]).Magnitude();
    }

    // In travel order.
    const std::vector<Platform::Vector3>& Points() const { return _points; }
    // Along the points, world units; 0 for fewer than two.
    float Length() const { return _length; }

    // The point at that distance from the first: the last point at or beyond the length, a point on
    // the first segment's line before its start for a negative distance. A path without points
    // has no position and throws.
    Platform::Vector3 GetPosition(double distance) const {
        if (_points.empty()) throw Platform::Exception("The path has no points to take a position on.");
        double walked = 0.0;
        for (std::size_t i = 1; i < _points.size(); ++i) {
            const Platform::Vector3 segment = _points[i] - _points[i - 1];
            const double length = segment.Magnitude();
            if (walked + length > distance)
                return _points[i - 1] + segment.Normalized() * static_cast<float>(distance - walked);
            walked += length;
        }
        return _points.back();
    }

private:
    std::vector<Platform::Vector3> _points;
    float _length = 0.0f;
};

// Components and queued path points share the one geometry; none of them copies it.
using PathRef = std::shared_ptr<const Path>;

} // namespace Ecs::Maps
