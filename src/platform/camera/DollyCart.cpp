/*
 * Turns a distance along a polyline into a world point: setting a track sums its segment lengths,
 * and Point walks the segments until the distance is used up.
 */
#include "platform/camera/DollyCart.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <utility>

namespace Platform::Cameras {

void DollyCart::Track(std::vector<Vector3> points) {
    _track = std::move(points);
    _length = 0.0f;
    for (std::size_t i = 1; i < _track.size(); ++i) _length += (_track[i] - _track[i - 1]).Magnitude();
    // The new track may be shorter: a cart at 8 on a track of length 5 moves to 5.
    Position(_position);
}

void DollyCart::Position(float metres) {
    // NaN would stick the cart nowhere on the track.
    _position = std::isnan(metres) ? 0.0f : Mathf::Clamp(metres, 0.0f, _length);
}

void DollyCart::Step(float deltaTime) { Position(_position + Speed * deltaTime); }

Vector3 DollyCart::Point() const {
    if (_track.empty()) return {};
    float left = _position;
    for (std::size_t i = 1; i < _track.size(); ++i) {
        const Vector3 segment = _track[i] - _track[i - 1];
        const float length = segment.Magnitude();
        // With segments of 3 and 4 and a position of 5, 2 is left for the second: its midpoint.
        // The length check avoids dividing 0 by 0.
        if (left <= length) return length > 0.0f ? _track[i - 1] + segment * (left / length) : _track[i - 1];
        left -= length;
    }
    return _track.back();
}

} // namespace Platform::Cameras
