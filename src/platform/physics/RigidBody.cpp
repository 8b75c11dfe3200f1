/*
 * Enrolls a body with its world for as long as both last, and records pushes in call order without
 * applying them to anything.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/LogSink.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <string>

namespace Platform::Physics {

namespace {
bool IsValidMass(float mass) { return std::isfinite(mass) && mass > 0.0f; }
} // namespace

// An invalid mass such as -2 or NaN becomes 1 here without a warning, whereas the setter logs one
// and keeps the old mass.
RigidBody::RigidBody(PhysicsWorld& world, float mass) : _world(&world), _mass(IsValidMass(mass) ? mass : 1.0f) {
    _applied.reserve(4);
    _world->BodiesChanged(*this, true);
}

RigidBody::~RigidBody() {
    if (_world != nullptr) _world->BodiesChanged(*this, false);
}

void RigidBody::OnDestroy() {
    if (_world != nullptr) _world->BodiesChanged(*this, false);
    // Cleared so the destructor, which runs later, does not report the removal a second time.
    _world = nullptr;
}

void RigidBody::Mass(float value) {
    if (!IsValidMass(value)) {
        LogSink::Instance().Write(ELogLevel::Warning,
                                  "[RigidBody] Mass must be finite and above 0, not " + std::to_string(value));
        return;
    }
    _mass = value;
}

void RigidBody::AddForce(const Vector3& force, EForceMode mode) { _applied.push_back({force, std::nullopt, mode}); }

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, EForceMode mode) {
    _applied.push_back({force, position, mode});
}

} // namespace Platform::Physics
