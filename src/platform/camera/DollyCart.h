#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Platform::Cameras {

// Carries a virtual camera along a track of world points: its position is a distance in metres
// from the first point, growing by its speed each second and stopping at the track's end.
class DollyCart final : public Engine::ABehaviour {
public:
    float Speed = 0.0f; // metres per second

    // A track of fewer than two points has length 0 and holds the cart on its only point.
    void Track(std::vector<Vector3> points);
    const std::vector<Vector3>& Track() const { return _track; }
    float Length() const { return _length; }

    float Position() const { return _position; }
    // Clamped onto the track.
    void Position(float metres);

    void Step(float deltaTime);
    // The world point at the cart's position; the origin without a track.
    Vector3 Point() const;

private:
    std::vector<Vector3> _track;
    float _length = 0.0f;
    float _position = 0.0f;
};

} // namespace Platform::Cameras
