#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform::Physics {

class PhysicsWorld;

enum class EForceMode : std::uint8_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Flags, combinable.
enum ERigidbodyConstraints : std::uint8_t {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
};

// A push given to a body, kept in the order given.
struct AppliedForce {
    Vector3 force;
    std::optional<Vector3> position; // where it was applied, when at a point
    EForceMode mode = EForceMode::Force;

    friend bool operator==(const AppliedForce&, const AppliedForce&) = default;
};

// A rigid body without a simulation: the game sets its state and pushes it, nothing moves it.
// Its colliders (on its object and below, up to another body) count as under a body for contacts.
class RigidBody final : public Engine::ABehaviour {
public:
    explicit RigidBody(PhysicsWorld& world, float mass = 1.0f);
    ~RigidBody() override;
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value) { _isKinematic = value; }
    std::uint8_t Constraints() const { return _constraints; }
    void Constraints(std::uint8_t flags) { _constraints = flags; }
    float Mass() const { return _mass; }
    // A mass must be finite and above 0; others are refused with a warning.
    void Mass(float value);

    void AddForce(const Vector3& force, EForceMode mode = EForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, EForceMode mode = EForceMode::Force);
    const std::vector<AppliedForce>& AppliedForces() const { return _applied; }
    void ClearAppliedForces() { _applied.clear(); }

protected:
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world; // not owned; cleared when the world goes first
    float _mass;
    bool _isKinematic = false;
    std::uint8_t _constraints = RigidbodyConstraintsNone;
    std::vector<AppliedForce> _applied;
};

} // namespace Platform::Physics
