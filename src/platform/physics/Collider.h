#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btConvexShape;
struct btDbvtNode;

namespace Platform::Physics {

class ACollider;
class PhysicsWorld;
class RigidBody;

// A behaviour told of trigger contacts of its object's colliders (and, on a rigid body's object,
// of the colliders under the body). Other is valid during the call, also when it was destroyed.
class IContactReceiver {
public:
    virtual void OnTriggerEnter(ACollider& other) = 0;
    virtual void OnTriggerExit(ACollider& other) = 0;

protected:
    ~IContactReceiver() = default;
};

// A collider on a scene object. It counts for queries and contacts only while it is enabled and its
// object is active in the hierarchy; its pose follows the object's transform as it is at query time.
class ACollider : public Engine::ABehaviour,
                  public Engine::ISceneObjectWatcher,
                  public std::enable_shared_from_this<ACollider> {
public:
    ~ACollider() override;
    ACollider(const ACollider&) = delete;
    ACollider& operator=(const ACollider&) = delete;

    EColliderShape Shape() const { return _shape; }
    // Creation order within the world: the tie-break of every sorted result.
    std::uint32_t Id() const { return _id; }

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value);
    bool IsActiveAndEnabled() const;

    // World geometry at the object's current transform.
    const WorldShape& Geometry() const;
    Bounds WorldBounds() const { return Geometry().WorldBounds(); }
    // The point itself, unchanged, when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const { return Geometry().ClosestPoint(point); }
    // The body the collider moves with: the first rigid body on its object or an ancestor.
    RigidBody* AttachedRigidbody() const;

    Engine::Ref<ACollider> GetRef();

protected:
    ACollider(PhysicsWorld& world, EColliderShape shape);
    // A shape setter changed the local shape.
    void ShapeChanged();
    template <typename T>
    void SetShapeValue(T& field, const T& value) {
        field = value;
        ShapeChanged();
    }
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    virtual WorldShape ComputeShape(const WorldPose& pose) const = 0;
    void OnSceneObjectChanged(Engine::SceneObject& object) override;

    PhysicsWorld* _world; // not owned; cleared when the world goes first
    EColliderShape _shape;
    std::uint32_t _id = 0;
    bool _enabled = true;
    bool _isTrigger = false;

    // Kept by the world.
    mutable WorldShape _geometry;
    mutable std::uint64_t _geometryVersion = ~std::uint64_t{0};
    mutable bool _shapeDirty = true;
    bool _queued = false;           // in the world's re-sync list
    bool _watching = false;         // registered as a watcher of its object
    bool _inWorld = false;          // in the collision library's world
    btDbvtNode* _rayLeaf = nullptr; // in the ray tree of its layer while in the library's world
    std::size_t _rayTree = 0;
    bool _filterDirty = true;
    bool _withdrawn = false;
    int _layer = 0;
    RigidBody* _body = nullptr;
    std::size_t _index = 0; // in the world's collider list
    std::unique_ptr<btCollisionObject> _object;
    std::unique_ptr<btConvexShape> _bulletShape;
    Vector3 _bulletDimensions;
};

class BoxCollider final : public ACollider {
public:
    explicit BoxCollider(PhysicsWorld& world, const Vector3& center = {}, const Vector3& size = {1.0f, 1.0f, 1.0f});

    const Vector3& Center() const { return _center; }
    void Center(const Vector3& value);
    const Vector3& Size() const { return _size; }
    void Size(const Vector3& value);

private:
    WorldShape ComputeShape(const WorldPose& pose) const override;

    Vector3 _center;
    Vector3 _size;
};

class SphereCollider final : public ACollider {
public:
    explicit SphereCollider(PhysicsWorld& world, const Vector3& center = {}, float radius = 0.5f);

    const Vector3& Center() const { return _center; }
    void Center(const Vector3& value);
    float Radius() const { return _radius; }
    void Radius(float value);

private:
    WorldShape ComputeShape(const WorldPose& pose) const override;

    Vector3 _center;
    float _radius;
};

// Height is the whole length along the axis, caps included.
class CapsuleCollider final : public ACollider {
public:
    explicit CapsuleCollider(PhysicsWorld& world, const Vector3& center = {}, float radius = 0.5f, float height = 2.0f,
                             ECapsuleAxis axis = ECapsuleAxis::Y);

    const Vector3& Center() const { return _center; }
    void Center(const Vector3& value);
    float Radius() const { return _radius; }
    void Radius(float value);
    float Height() const { return _height; }
    void Height(float value);
    ECapsuleAxis Axis() const { return _axis; }
    void Axis(ECapsuleAxis value);

private:
    WorldShape ComputeShape(const WorldPose& pose) const override;

    Vector3 _center;
    float _radius;
    float _height;
    ECapsuleAxis _axis;
};

// The colliders of root and its descendants, depth first, inactive ones included when asked.
// Appends to out.
void CollectColliders(const Engine::SceneObject& root, std::vector<ACollider*>& out, bool includeInactive = true);

} // namespace Platform::Physics
