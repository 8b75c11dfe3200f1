#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::Physics {

class ACollider;
class LayerTable;
class PhysicsWorld;

// A collider as scene content and templates describe it. The layer, when named, is given to
// the object the collider goes on.
struct ColliderDescription {
    EColliderShape shape = EColliderShape::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f}; // box
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule, caps included
    ECapsuleAxis axis = ECapsuleAxis::Y;
    bool isTrigger = false;
    bool enabled = true;
    std::string layer; // empty: the object keeps its layer
};

// Throws when a number is not finite, a size is below 0 or the layer is unknown; the message
// names the file and the object.
void Validate(const ColliderDescription& description, const LayerTable& layers, std::string_view fileName,
              std::string_view objectName);

// Reads one collider entry of a content file:
//   { "shape": "Box" | "Sphere" | "Capsule", "center": [x, y, z], "size": [x, y, z], "radius": r,
//     "height": h, "axis": "X" | "Y" | "Z", "trigger": bool, "enabled": bool, "layer": "Name" }
// and validates it. Unknown keys and wrong types are errors too.
ColliderDescription ReadColliderDescription(const nlohmann::json& entry, const LayerTable& layers,
                                            std::string_view fileName, std::string_view objectName);

// Puts the described collider on the object (validated again, so hand-made descriptions are held
// to the same rules).
ACollider& AddCollider(Engine::SceneObject& object, PhysicsWorld& world, const ColliderDescription& description,
                       std::string_view fileName);

} // namespace Platform::Physics
