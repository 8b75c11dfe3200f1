#pragma once

// The collision library's side of PhysicsWorld; included by its sources only.

#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <array>

namespace Platform::Physics {

inline ACollider& ColliderOf(const btCollisionObject* object) {
    return *static_cast<ACollider*>(object->getUserPointer());
}

inline ACollider& ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Only pairs that can make a trigger contact reach the pair cache, so the contact step's narrow
// phase sees candidates alone.
struct PhysicsWorld::PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const LayerTable& table) : layers(table) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return IsContactCandidate(ColliderOf(first), ColliderOf(second), layers);
    }

    const LayerTable& layers;
};

struct PhysicsWorld::Bullet {
    explicit Bullet(const LayerTable& layers) : pairFilter(layers) {
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
        // Only moved colliders get new bounds, and only when they move.
        world.setForceUpdateAllAabbs(false);
        queryObject.setCollisionShape(&querySphere);
        stack.reserve(128);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    PairFilter pairFilter;
    btSphereShape querySphere{btScalar(0.5)};
    btBoxShape queryBox{btVector3(0.5, 0.5, 0.5)};
    btCollisionObject queryObject;
    btAlignedObjectArray<const btDbvtNode*> stack;
    // Beside the broad phase, which holds every layer in one tree, a tree per layer of the same
    // colliders for the rays: a ray walks only the trees of its mask's layers, so a wall ray never
    // visits the creatures of a crowd. Leaves hold the collision objects.
    std::array<btDbvt, LayerTable::MaxLayers> rayTrees;
    LayerMask occupiedRayTrees = 0; // the ray trees holding a leaf
};

} // namespace Platform::Physics
