/*
 * Box, sphere and capsule colliders, which combine their local dimensions with the owner's pose
 * into one world-space shape. Changes do little at once: a setter or a transform notice marks what
 * is stale and queues the collider with its PhysicsWorld. The world shape itself is computed when
 * Geometry() is next asked for and then cached. The world enrols a collider in the constructor and
 * withdraws it once, from OnDestroy() or the destructor, whichever comes first.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Platform::Physics {

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

} // namespace

ACollider::ACollider(PhysicsWorld& world, EColliderShape shape) : _world(&world), _shape(shape) {
    // Runs before the derived class is constructed, so enrolling must not ask for Geometry(),
    // which would reach the pure virtual ComputeShape().
    _id = world.Enroll(*this);
}

ACollider::~ACollider() {
    // The object is being freed: its watcher list is gone already, so only the world is told.
    if (_world != nullptr && !_withdrawn) _world->Withdraw(*this, false);
}

void ACollider::OnDestroy() {
    // The owner still exists here, unlike in the destructor, hence the different second argument.
    if (_world != nullptr && !_withdrawn) _world->Withdraw(*this, true);
}

void ACollider::OnSceneObjectChanged(Engine::SceneObject&) {
    if (_world != nullptr) _world->Queue(*this);
}

void ACollider::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (_world != nullptr) _world->Queue(*this);
}

void ACollider::isTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    // The trigger flag takes part in which pairs the broad phase keeps, so a change calls for more
    // than new bounds.
    _filterDirty = true;
    if (_world != nullptr) _world->Queue(*this);
}

bool ACollider::IsActiveAndEnabled() const { return _enabled && !_withdrawn && Owner().ActiveInHierarchy(); }

void ACollider::ShapeChanged() {
    // New dimensions leave the owner's transform as it was, so its version cannot reveal them;
    // this flag makes Geometry() recompute.
    _shapeDirty = true;
    if (_world != nullptr) _world->Queue(*this);
}

const WorldShape& ACollider::Geometry() const {
    const std::uint64_t version = Owner().Version();
    // Either a local change or a new owner version makes the cache stale. The method is const but
    // writes mutable fields, so concurrent first calls on one collider would race.
    if (_shapeDirty || version != _geometryVersion) {
        _geometry = ComputeShape(PoseOf(Owner()));
        _geometryVersion = version;
        _shapeDirty = false;
    }
    return _geometry;
}

RigidBody* ACollider::AttachedRigidbody() const {
    // Starts at the collider's own object, so the nearest body wins. The walk is repeated on each
    // call and does not use the stored _body.
    for (const Engine::SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        if (auto* body = object->GetBehaviour<RigidBody>()) return body;
    }
    return nullptr;
}

// Both halves are weak pointers, so holding the reference keeps neither the collider nor its
// object alive.
Engine::Ref<ACollider> ACollider::GetRef() { return {weak_from_this(), Owner().weak_from_this()}; }

BoxCollider::BoxCollider(PhysicsWorld& world, const Vector3& center, const Vector3& size)
    : ACollider(world, EColliderShape::Box), _center(center), _size(size) {}

void BoxCollider::Center(const Vector3& value) { SetShapeValue(_center, value); }

void BoxCollider::Size(const Vector3& value) { SetShapeValue(_size, value); }

WorldShape BoxCollider::ComputeShape(const WorldPose& pose) const {
    WorldShape shape;
    shape.shape = EColliderShape::Box;
    shape.center = pose.TransformPoint(_center);
    shape.rotation = pose.rotation;
    // Mirrored objects have negative scale, yet extents must stay positive: size 2 at scale -3
    // gives a half extent of 3.
    shape.halfExtents = {std::fabs(_size.x * pose.scale.x) * 0.5f, std::fabs(_size.y * pose.scale.y) * 0.5f,
                         std::fabs(_size.z * pose.scale.z) * 0.5f};
    return shape;
}

SphereCollider::SphereCollider(PhysicsWorld& world, const Vector3& center, float radius)
    : ACollider(world, EColliderShape::Sphere), _center(center), _radius(radius) {}

void SphereCollider::Center(const Vector3& value) { SetShapeValue(_center, value); }

void SphereCollider::Radius(float value) { SetShapeValue(_radius, value); }

WorldShape SphereCollider::ComputeShape(const WorldPose& pose) const {
    WorldShape shape;
    shape.shape = EColliderShape::Sphere;
    shape.center = pose.TransformPoint(_center);
    shape.rotation = pose.rotation;
    // A sphere cannot become an ellipsoid, so the largest absolute scale wins: radius 0.5 at scale
    // (1, -4, 2) becomes 2.
    shape.radius = std::fabs(_radius) * std::max(MaxAbs(pose.scale.x, pose.scale.y), std::fabs(pose.scale.z));
    return shape;
}

CapsuleCollider::CapsuleCollider(PhysicsWorld& world, const Vector3& center, float radius, float height,
                                 ECapsuleAxis axis)
    : ACollider(world, EColliderShape::Capsule), _center(center), _radius(radius), _height(height), _axis(axis) {}

void CapsuleCollider::Center(const Vector3& value) { SetShapeValue(_center, value); }

void CapsuleCollider::Radius(float value) { SetShapeValue(_radius, value); }

void CapsuleCollider::Height(float value) { SetShapeValue(_height, value); }

void CapsuleCollider::Axis(ECapsuleAxis value) { SetShapeValue(_axis, value); }

WorldShape CapsuleCollider::ComputeShape(const WorldPose& pose) const {
    WorldShape shape;
    shape.shape = EColliderShape::Capsule;
    shape.center = pose.TransformPoint(_center);
    shape.rotation = pose.rotation;
    shape.axis = _axis;
    // Scale along the axis stretches the length, while the larger of the other two widens the
    // radius. These starting values serve the Y axis.
    float axisScale = pose.scale.y;
    float crossScale = MaxAbs(pose.scale.x, pose.scale.z);
    if (_axis == ECapsuleAxis::X) {
        axisScale = pose.scale.x;
        crossScale = MaxAbs(pose.scale.y, pose.scale.z);
    } else if (_axis == ECapsuleAxis::Z) {
        axisScale = pose.scale.z;
        crossScale = MaxAbs(pose.scale.x, pose.scale.y);
    }
    shape.radius = std::fabs(_radius) * crossScale;
    // Height includes both caps, so half of it less one radius is left for the segment: height 2,
    // radius 0.5 and scale 1 give a half segment of 0.5.
    const float height = std::fabs(_height * axisScale);
    // A capsule shorter than its two caps is a sphere.
    shape.halfSegment = std::max(0.0f, height * 0.5f - shape.radius);
    return shape;
}

void CollectColliders(const Engine::SceneObject& root, std::vector<ACollider*>& out, bool includeInactive) {
    // Stops the whole branch, as nothing below an inactive object is active in the hierarchy. A
    // collider's own enabled flag is not tested here.
    if (!includeInactive && !root.ActiveInHierarchy()) return;
    for (ACollider* collider : root.GetBehaviours<ACollider>()) out.push_back(collider);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectColliders(root.Child(i), out, includeInactive);
}

} // namespace Platform::Physics
