/*
 * Turns JSON collider entries into checked descriptions, and descriptions into colliders on scene
 * objects. Reading fills a description key by key and validates it as a whole at the end, so key
 * order does not matter. Adding validates again before it changes the object, because a
 * description may also be built in code. Problems found by these checks end in one DataException
 * that names the file and the object.
 */
#include "platform/physics/ColliderDescription.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Platform::Physics {

namespace {

// Being noreturn, it lets callers go on after a failed check without an else branch. A message
// reads like: [Colliders] doors.json: collider of "Door": the radius is below 0.
[[noreturn]] void Fail(std::string_view fileName, std::string_view objectName, const std::string& what) {
    throw DataException("[Colliders] " + std::string(fileName) + ": collider of \"" + std::string(objectName) +
                        "\": " + what);
}

// "key" followed by the problem; built by appending, which keeps GCC 12's -Wrestrict quiet.
std::string KeyProblem(std::string_view key, std::string_view problem) {
    std::string text;
    text += '"';
    text += key;
    text += "\" ";
    text += problem;
    return text;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 ReadVector(const nlohmann::json& value, std::string_view key, std::string_view fileName,
                   std::string_view objectName) {
    // The order matters: the elements may be indexed only once the value is known to be an array
    // of exactly three. Whole numbers pass as well as fractions.
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
        Fail(fileName, objectName, KeyProblem(key, "is not an array of three numbers"));
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

float ReadNumber(const nlohmann::json& value, std::string_view key, std::string_view fileName,
                 std::string_view objectName) {
    if (!value.is_number()) Fail(fileName, objectName, KeyProblem(key, "is not a number"));
    return value.get<float>();
}

bool ReadBool(const nlohmann::json& value, std::string_view key, std::string_view fileName,
              std::string_view objectName) {
    // Strict on type: 0 and 1 are refused, only true and false pass.
    if (!value.is_boolean()) Fail(fileName, objectName, KeyProblem(key, "is not a boolean"));
    return value.get<bool>();
}

std::string ReadText(const nlohmann::json& value, std::string_view key, std::string_view fileName,
                     std::string_view objectName) {
    // An empty string passes here; for "layer" it then means the same as leaving the key out.
    if (!value.is_string()) Fail(fileName, objectName, KeyProblem(key, "is not a string"));
    return value.get<std::string>();
}

} // namespace

void Validate(const ColliderDescription& description, const LayerTable& layers, std::string_view fileName,
              std::string_view objectName) {
    if (!IsFinite(description.center)) Fail(fileName, objectName, "the centre is not finite");
    // Only the fields the chosen shape uses are checked, so a sphere with a negative size passes.
    switch (description.shape) {
    case EColliderShape::Box:
        // Finiteness needs its own test, since NaN < 0 is false and NaN would slip past the sign
        // check below. Zero is allowed.
        if (!IsFinite(description.size)) Fail(fileName, objectName, "the size is not finite");
        if (description.size.x < 0.0f || description.size.y < 0.0f || description.size.z < 0.0f) {
            Fail(fileName, objectName, "the size is below 0");
        }
        break;
    case EColliderShape::Capsule:
        if (!std::isfinite(description.height)) Fail(fileName, objectName, "the height is not finite");
        if (description.height < 0.0f) Fail(fileName, objectName, "the height is below 0");
        // Catches values cast from outside the enumeration; text from a file has already been
        // limited to the three names.
        if (description.axis != ECapsuleAxis::X && description.axis != ECapsuleAxis::Y &&
            description.axis != ECapsuleAxis::Z) {
            Fail(fileName, objectName, "the axis is not X, Y or Z");
        }
        // A capsule has a radius too, so it shares the sphere's checks.
        [[fallthrough]];
    case EColliderShape::Sphere:
        if (!std::isfinite(description.radius)) Fail(fileName, objectName, "the radius is not finite");
        if (description.radius < 0.0f) Fail(fileName, objectName, "the radius is below 0");
        break;
    default:
        Fail(fileName, objectName, "the shape is not Box, Sphere or Capsule");
    }
    // A negative result from the lookup means that no layer has this name. An empty name skips the
    // lookup, as the object then keeps its layer.
    if (!description.layer.empty() && layers.NameToLayer(description.layer) < 0) {
        Fail(fileName, objectName, "unknown layer \"" + description.layer + "\"");
    }
}

ColliderDescription ReadColliderDescription(const nlohmann::json& entry, const LayerTable& layers,
                                            std::string_view fileName, std::string_view objectName) {
    if (!entry.is_object()) Fail(fileName, objectName, "the entry is not an object");
    // Starts from the defaults in the struct, so a key left out keeps its default: an entry with
    // only "shape": "Sphere" gets radius 0.5.
    ColliderDescription description;
    // Tracked apart because the description defaults to Box, which would hide a missing "shape".
    bool hasShape = false;
    for (const auto& [key, value] : entry.items()) {
        if (key == "shape") {
            const std::string shape = ReadText(value, key, fileName, objectName);
            if (shape == "Box") {
                description.shape = EColliderShape::Box;
            } else if (shape == "Sphere") {
                description.shape = EColliderShape::Sphere;
            } else if (shape == "Capsule") {
                description.shape = EColliderShape::Capsule;
            } else {
                Fail(fileName, objectName, "unknown shape \"" + shape + "\"");
            }
            hasShape = true;
        } else if (key == "center") {
            description.center = ReadVector(value, key, fileName, objectName);
        } else if (key == "size") {
            description.size = ReadVector(value, key, fileName, objectName);
        } else if (key == "radius") {
            description.radius = ReadNumber(value, key, fileName, objectName);
        } else if (key == "height") {
            description.height = ReadNumber(value, key, fileName, objectName);
        } else if (key == "axis") {
            const std::string axis = ReadText(value, key, fileName, objectName);
            if (axis == "X") {
                description.axis = ECapsuleAxis::X;
            } else if (axis == "Y") {
                description.axis = ECapsuleAxis::Y;
            } else if (axis == "Z") {
                description.axis = ECapsuleAxis::Z;
            } else {
                Fail(fileName, objectName, "unknown axis \"" + axis + "\"");
            }
        } else if (key == "trigger") {
            description.isTrigger = ReadBool(value, key, fileName, objectName);
        } else if (key == "enabled") {
            description.enabled = ReadBool(value, key, fileName, objectName);
        } else if (key == "layer") {
            description.layer = ReadText(value, key, fileName, objectName);
        } else {
            // Refusing unknown keys exposes misspellings: "raduis" would otherwise leave the
            // default radius in place without a word. The text becomes: unknown "raduis" key.
            Fail(fileName, objectName, "unknown " + KeyProblem(key, "key"));
        }
    }
    if (!hasShape) Fail(fileName, objectName, "\"shape\" is missing");
    // Has to wait until the loop is done, since which fields are checked depends on the shape, and
    // that key may come last.
    Validate(description, layers, fileName, objectName);
    return description;
}

ACollider& AddCollider(Engine::SceneObject& object, PhysicsWorld& world, const ColliderDescription& description,
                       std::string_view fileName) {
    // Comes before any change, so a rejected description leaves the object with its old layer and
    // no new collider.
    Validate(description, world.Layers(), fileName, object.Name());
    // The layer belongs to the object, not the collider, so it also applies to other colliders
    // there, and a later description naming another layer replaces it. Set first, it is in place
    // when the new collider enrols with the world.
    if (!description.layer.empty()) object.Layer(world.Layers().NameToLayer(description.layer));
    // Points at the behaviour just added to the object; this function does not own it.
    ACollider* collider = nullptr;
    switch (description.shape) {
    case EColliderShape::Box:
        collider = &object.AddBehaviour<BoxCollider>(world, description.center, description.size);
        break;
    case EColliderShape::Sphere:
        collider = &object.AddBehaviour<SphereCollider>(world, description.center, description.radius);
        break;
    case EColliderShape::Capsule:
        collider = &object.AddBehaviour<CapsuleCollider>(world, description.center, description.radius,
                                                         description.height, description.axis);
        break;
    }
    // A shape the switch does not know (a value cast from outside the enumeration) adds nothing.
    if (collider == nullptr) Fail(fileName, object.Name(), "has a collider shape this build does not know");
    // The constructors take only the shape values, and a new collider starts enabled and not a
    // trigger. The setters return early when the description asks for the same.
    collider->isTrigger(description.isTrigger);
    collider->enabled(description.enabled);
    return *collider;
}

} // namespace Platform::Physics
