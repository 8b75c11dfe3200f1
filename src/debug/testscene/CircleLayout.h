#pragma once

// Scene-editing helpers that lay objects out on a circle. They serve only while a scene is edited:
// nothing in the game calls them.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Tests {

// Moves its object onto a circle point (Angle degrees around the z axis at Radius from where it
// stands) and turns it to face along the circle, Rotate degrees further; Undo puts it back.
class PointOnCircle final : public Platform::Engine::ABehaviour {
public:
    float Angle = 0.0f;
    float Radius = 0.0f;
    float Rotate = 0.0f;

    void Do();
    // Back to where the last Do found it: a second Do forgets the place before the first.
    void Undo();

private:
    Platform::Vector3 _lastPosition{};
};

// Spreads its points around a circle in whole-degree steps (360 / n, so seven points leave a gap).
class PointsOnCircle final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<PointOnCircle>> Points;
    float StartAngle = 0.0f;
    float Radius = 0.0f;

    void Config();
    void PlaceAll();
    void UndoAll();
};

} // namespace Tests
