#pragma once

// A piece placed by hand in a location's authored layout: the plan turns it into a built-in piece.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"

#include <string>

namespace Ecs::Building {

class IBuildingObject {
public:
    virtual ~IBuildingObject() = default;
    virtual BuildingId Id() const = 0;
    virtual std::string Name() const = 0;
    virtual Platform::Vector3 Position() const = 0;
    // About the vertical axis, in degrees.
    virtual float Angle() const = 0;
};

class BuildingObjectBehaviour final : public Platform::Engine::ABehaviour, public IBuildingObject {
public:
    BuildingId _id;

    BuildingId Id() const override { return _id; }
    // Its object's name.
    std::string Name() const override;
    // Its object's world position.
    Platform::Vector3 Position() const override;
    float Angle() const override;
};

} // namespace Ecs::Building
