#pragma once

// The base drawing's authoring data: a wall line between two points, and the behaviour that holds a
// drawing's lines in the scene. Neither does anything at run time.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <any>
#include <cstdint>
#include <vector>

namespace Ecs::Building {

struct BuildingLine {
    Platform::Vector3 A{};
    Platform::Vector3 B{};

    // Ends within a squared distance of 1e-10 count as the same point; A meets A and B meets B, so
    // a line and its reverse differ.
    bool Equals(const BuildingLine& other) const;
    // False for anything that is not a line.
    bool Equals(const std::any& other) const;
    // (hash of A × 397) XOR hash of B. Ends that are equal only within the tolerance may hash apart.
    std::int32_t GetHashCode() const;

    friend bool operator==(const BuildingLine& left, const BuildingLine& right) { return left.Equals(right); }
};

// A point's hash, as the line combines it.
std::int32_t HashOf(const Platform::Vector3& point);

class BuildingDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    float _a = 0.0f;
    std::int32_t _index = 0;
    std::vector<BuildingLine> _walls;
};

} // namespace Ecs::Building
