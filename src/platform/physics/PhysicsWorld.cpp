/*
 * Answers ray, sweep and overlap queries over the registered colliders by keeping a Bullet
 * collision world in step with them. Changed colliders wait in a queue, and each public query
 * first empties it through SyncTransforms, which updates Bullet's objects and a second set of
 * trees with one ray tree per layer. Rays walk either Bullet's broad phase or just the trees of
 * the wanted layers; sweeps and overlaps first place one shared query object and then test against
 * it. Results go into the caller's span in a fixed order, with separate counts of hits written and
 * hits found. Colliders are not owned here, so they must be withdrawn before they are freed.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/LogSink.h"
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Platform::Physics {

namespace {

// Bullet needs an end to every ray; an endless one reaches this far (100 km).
constexpr float MaxCastDistance = 100000.0f;
// Nearest-hit casts let hits this close behind the best one through, so equal distances are
// decided by collider id rather than by the order the broad phase visits them.
constexpr btScalar TieSlack = btScalar(1e-5);
// A ray tree's leaf is this much larger than its collider's bounds, so small moves keep it.
constexpr btScalar RayLeafSlack = btScalar(0.05);

// The object's leaf in the broad phase. A ray reaches an object's test only through it, and the
// leaf is not the object's bounds (it is padded as the object moves), so ray answers depend on it.
const btDbvtVolume& BroadphaseLeaf(const btCollisionObject& object) {
    // Valid only while the object is in the Bullet world, since its handle comes with
    // addCollisionObject and goes with removeCollisionObject.
    return static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume;
}

std::size_t RayTreeOf(int layer) {
    // The layer filter shifts the mask by the layer, which keeps its low five bits.
    return static_cast<std::uint32_t>(layer) % LayerTable::MaxLayers;
}

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Distances are compared exactly, and only equal ones fall through to the id, so a hit list has
// the same order however the trees were walked. Both hits need a collider.
bool HitLess(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Id() < b.collider->Id();
}

// Sweep sorts its start overlaps with this order and SweepCollector searches them with it, so the
// two uses must stay the same.
bool IdLess(const ACollider* a, const ACollider* b) { return a->Id() < b->Id(); }

// Keeps out sorted and holding the best results seen so far; nothing is allocated.
template <typename T, typename Less>
void InsertBounded(std::span<T> out, std::size_t& written, const T& value, Less less) {
    // The new value takes a free slot at the end, or the slot of the worst result when the span is
    // full, and then moves forward past everything it beats. With two slots holding 3 and 5,
    // inserting 4 drops the 5 and leaves 3 and 4.
    std::size_t position = 0;
    if (written < out.size()) {
        position = written++;
    } else {
        // The empty test must come first, because back() needs an element. A value equal to the
        // last one is turned away.
        if (out.empty() || !less(value, out.back())) return;
        position = out.size() - 1;
    }
    while (position > 0 && less(value, out[position - 1])) {
        out[position] = out[position - 1];
        --position;
    }
    out[position] = value;
}

Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // A normal is a direction, so a local one is only rotated by the object's basis and not moved
    // by its position. safeNormalize avoids dividing by a zero length.
    btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    world.safeNormalize();
    return FromBullet(world);
}

// Records only whether some point lies at or below zero distance: the library also reports near
// points within its margins, which are not an overlap.
struct DepthResult final : btManifoldResult {
    DepthResult(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
        : btManifoldResult(first, second) {}

    // The base version is deliberately not called, so no contact point is stored and the test
    // needs no manifold.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        // The depth is a signed distance, negative when the shapes overlap. Of points at 0.0005
        // and -0.001 only the second counts, and one such point is enough because the flag is not
        // cleared again.
        if (depth <= btScalar(0)) touching = true;
    }

    bool touching = false;
};

} // namespace

// Decides which colliders a query may see. It reads the layer stored at the collider's last sync
// and not the object's current one, so SyncTransforms has to run first.
struct PhysicsWorld::Filter {
    LayerMask mask = AllLayers;
    bool hitTriggers = true;

    bool Accepts(const ACollider& collider) const {
        return ((mask >> collider._layer) & 1u) != 0 && (hitTriggers || !collider._isTrigger);
    }
};

// Receives the hits of one ray, whether it goes through Bullet's own ray test or through LayerRay.
// It keeps a reference to the filter and writes straight into the caller's span, so both must
// outlive it.
struct PhysicsWorld::RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const Filter& rayFilter, const Vector3& from, const Vector3& unit, float rayLength,
                 std::span<RaycastHit> hits, bool nearest)
        : filter(rayFilter), origin(from), direction(unit), length(rayLength), out(hits), nearestOnly(nearest) {}

    // This replaces Bullet's own group and mask test. Contains counts the surface as inside, so a
    // ray that starts exactly on a collider's surface does not hit that collider either.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ACollider& collider = ColliderOf(proxy);
        // A ray that starts inside a collider does not hit it; the library does not promise that.
        return filter.Accepts(collider) && !collider.Geometry().Contains(origin);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // The fraction runs from 0 to 1 along the ray: 0.25 on a 40 m ray is a distance of 10. The
        // point is then worked out from the origin, so it always agrees with the distance.
        const float distance = static_cast<float>(result.m_hitFraction) * length;
        const RaycastHit hit{origin + direction * distance,
                             WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                             distance, &ColliderOf(result.m_collisionObject)};
        // Counted before the insert, so found also covers hits that had no room and may be larger
        // than written.
        ++found;
        InsertBounded(out, written, hit, HitLess);
        // The base class's hasHit looks at this field.
        m_collisionObject = result.m_collisionObject;
        // Lowering the limit makes Bullet skip whatever lies farther away. The slack is a share of
        // the cast's length, so it is 1 mm on a 100 m ray; the cap at 1 keeps hits beyond the end
        // out. When all hits are wanted, the limit stays where it started.
        if (nearestOnly) m_closestHitFraction = std::min(btScalar(1), result.m_hitFraction + TieSlack);
        return m_closestHitFraction;
    }

    const Filter& filter;
    Vector3 origin;
    Vector3 direction;
    float length;
    std::span<RaycastHit> out;
    bool nearestOnly;
    std::size_t written = 0;
    std::size_t found = 0;
};

// Receives the hits of a moving shape. The start overlaps must be sorted by id, since they are
// looked up by binary search, and their entries already lie in the span: written begins at their
// number so that new hits are merged with them, while found counts only what the sweep adds.
struct PhysicsWorld::SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const Filter& sweepFilter, std::span<ACollider* const> starts, float sweepLength,
                   std::span<RaycastHit> hits, std::size_t alreadyWritten, bool nearest)
        : filter(sweepFilter), startOverlaps(starts), length(sweepLength), out(hits), nearestOnly(nearest),
          written(alreadyWritten) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ACollider& collider = ColliderOf(proxy);
        // Colliders overlapped at the start already have a hit at distance 0, so letting them
        // through would report them twice.
        return filter.Accepts(collider) &&
               !std::binary_search(startOverlaps.begin(), startOverlaps.end(), &collider, IdLess);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Despite its name, Bullet gives this point in world space. The distance is how far the
        // shape travels, not how far the point is from the origin: a sphere of radius 1 moving at
        // a wall 5 m ahead hits at distance 4.
        const RaycastHit hit{FromBullet(result.m_hitPointLocal),
                             WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                             static_cast<float>(result.m_hitFraction) * length,
                             &ColliderOf(result.m_hitCollisionObject)};
        ++found;
        InsertBounded(out, written, hit, HitLess);
        if (nearestOnly) m_closestHitFraction = std::min(btScalar(1), result.m_hitFraction + TieSlack);
        return m_closestHitFraction;
    }

    const Filter& filter;
    std::span<ACollider* const> startOverlaps;
    float length;
    std::span<RaycastHit> out;
    bool nearestOnly;
    std::size_t written;
    std::size_t found = 0;
};

// One ray through the ray trees, set up and tested object by object as the library's world ray test
// does it through its broad phase, so each object answers exactly as it would there.
struct PhysicsWorld::LayerRay final : btDbvt::ICollide {
    LayerRay(const btVector3& rayFrom, const btVector3& rayTo, btCollisionWorld::RayResultCallback& target)
        : from(rayFrom), to(rayTo), callback(target) {
        fromTransform.setIdentity();
        fromTransform.setOrigin(from);
        toTransform.setIdentity();
        toTransform.setOrigin(to);
        btVector3 direction = to - from;
        direction.normalize();
        // The box test multiplies by the inverse direction and uses the signs to pick the near and
        // far face on each axis. An axis along which the ray does not move gets a huge number in
        // place of a division by zero.
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
            signs[axis] = inverse[axis] < btScalar(0) ? 1u : 0u;
        }
        // The direction has unit length here, so this is the ray's length, the farthest a box may
        // be entered.
        lambdaMax = direction.dot(to - from);
    }

    void Walk(btDbvt& tree, btAlignedObjectArray<const btDbvtNode*>& stack) {
        if (tree.m_root == nullptr) return;
        // Zero extents keep the ray thin; other values would widen each node's box during the
        // walk. The stack is handed in so that its memory is reused from one walk to the next.
        const btVector3 point(0, 0, 0);
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, lambdaMax, point, point, stack, *this);
    }

    void Process(const btDbvtNode* leaf) override {
        if (callback.m_closestHitFraction == btScalar(0)) return; // nothing can come nearer
        // Ray tree leaves carry the collision object itself, as AddToBullet stores it, whereas the
        // broad phase's leaves carry a proxy.
        auto* object = static_cast<btCollisionObject*>(leaf->data);
        // A ray tree's leaf holds the broad phase's one: test that one, as the broad phase would.
        btVector3 bounds[2] = {BroadphaseLeaf(*object).Mins(), BroadphaseLeaf(*object).Maxs()};
        btScalar enter = 1;
        // Tests run from cheap to costly: the box, then the filter with its check of the ray's
        // start, then the exact shape. rayTestSingle reports to the callback, which may lower the
        // hit limit for the leaves that follow.
        if (!btRayAabb2(from, inverse, signs, bounds, enter, btScalar(0), lambdaMax)) return;
        if (!callback.needsCollision(object->getBroadphaseHandle())) return;
        btCollisionWorld::rayTestSingle(fromTransform, toTransform, object, object->getCollisionShape(),
                                        object->getWorldTransform(), callback);
    }

    btVector3 from;
    btVector3 to;
    btTransform fromTransform;
    btTransform toTransform;
    btVector3 inverse;
    unsigned int signs[3] = {};
    btScalar lambdaMax = 0;
    btCollisionWorld::RayResultCallback& callback;
};

template <typename Sink>
struct PhysicsWorld::OverlapCollector final : btDbvt::ICollide {
    // Gets the broad-phase leaves whose boxes meet the query's box and passes on only the
    // colliders that really touch the shared query object. The sink and the filter are held by
    // reference and must outlive the walk.
    OverlapCollector(PhysicsWorld& owner, const Filter& overlapFilter, Sink& target)
        : world(owner), filter(overlapFilter), sink(target) {}

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        ACollider& collider = ColliderOf(proxy);
        if (!filter.Accepts(collider)) return;
        if (world.Touching(world._bullet->queryObject, *collider._object)) sink(collider);
    }

    PhysicsWorld& world;
    const Filter& filter;
    Sink& sink;
};

Engine::SceneObject* RaycastHit::Object() const { return collider != nullptr ? &collider->Owner() : nullptr; }

// A hit without a collider gives id 0, just as Object gives null.
std::int32_t RaycastHit::InstanceId() const { return collider != nullptr ? collider->Owner().InstanceId() : 0; }

PhysicsWorld::PhysicsWorld(LayerTable layers, PhysicsSettings settings)
    : _layers(std::move(layers)), _settings(settings), _bullet(std::make_unique<Bullet>(_layers)) {
    _colliders.reserve(256);
    _queue.reserve(256);
    _contacts.reserve(64);
    _nextContacts.reserve(64);
    _events.reserve(64);
    _startOverlaps.reserve(32);
}

// Colliders and bodies may outlive the world, so each one's pointer back to it is cleared, and its
// Bullet object is taken out while the Bullet world still exists.
PhysicsWorld::~PhysicsWorld() {
    for (ACollider* collider : _colliders) {
        if (collider->_inWorld) RemoveFromBullet(*collider);
        if (collider->_watching) collider->Owner().RemoveWatcher(*collider);
        collider->_watching = false;
        collider->_world = nullptr;
    }
    for (RigidBody* body : _bodies) body->_world = nullptr;
    // Dropping these references can free whole hierarchies, so it waits until no listed collider
    // or body points to this world any more.
    _delivering.clear();
    _keepAlive.clear();
}

// Records the collider's place in the list, which lets Withdraw remove it without a search. It
// enters the Bullet world only at the next sync. Ids are handed out in rising order, so among
// equal hits the collider enrolled earlier comes first.
std::uint32_t PhysicsWorld::Enroll(ACollider& collider) {
    collider._index = _colliders.size();
    _colliders.push_back(&collider);
    Queue(collider);
    return _nextColliderId++;
}

void PhysicsWorld::Queue(ACollider& collider) {
    // The flag keeps a collider in the queue at most once, and a withdrawn one stays out because
    // its pointer may soon be stale.
    if (collider._queued || collider._withdrawn) return;
    collider._queued = true;
    _queue.push_back(&collider);
}

// Undoes Enroll and whatever syncing has added since. When objectAlive is false the owner is
// already going away, so it is not touched; otherwise contacts that are still open keep it alive
// until their exit is told.
void PhysicsWorld::Withdraw(ACollider& collider, bool objectAlive) {
    if (collider._watching) LayerChanged(collider._layer); // one never synced was never found
    if (collider._inWorld) RemoveFromBullet(collider);
    if (collider._queued) {
        std::erase(_queue, &collider);
        collider._queued = false;
    }
    // The last collider fills the gap and takes over the index: removing index 1 of 4 moves the
    // one at 3 to 1. If the collider is itself the last, it is written over itself and popped.
    ACollider* last = _colliders.back();
    _colliders[collider._index] = last;
    last->_index = collider._index;
    _colliders.pop_back();
    if (collider._watching && objectAlive) collider.Owner().RemoveWatcher(collider);
    collider._watching = false;
    collider._withdrawn = true;
    if (objectAlive) {
        KeepAliveForExit(collider);
    } else {
        // Freed without being destroyed first: nobody is left to tell, so forget its contacts.
        std::erase_if(_contacts,
                      [&](const ContactPair& pair) { return pair.first == &collider || pair.second == &collider; });
    }
}

void PhysicsWorld::KeepAliveForExit(ACollider& collider) {
    const bool touching = std::any_of(_contacts.begin(), _contacts.end(), [&](const ContactPair& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
    if (!touching) return;
    // The exit is told at the next step, after the engine may have freed the object: hold the
    // top of its hierarchy, which owns it, until then.
    Engine::SceneObject* root = &collider.Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    // shared_from_this needs the root to be held by a shared_ptr already; it throws if nothing
    // owns it that way.
    _keepAlive.push_back(root->shared_from_this());
}

// Only notes that something changed. The next SyncTransforms sees the new epoch and looks up each
// watched collider's body again, so many spawns between two syncs cost one pass.
void PhysicsWorld::BodiesChanged(RigidBody& body, bool added) {
    if (added) {
        _bodies.push_back(&body);
    } else {
        std::erase(_bodies, &body);
    }
    ++_bodyEpoch;
}

// A pair counts only if at least one side is a trigger and at least one has a body, the two move
// with different bodies and sit on different objects, and their layers collide. Swapping the two
// colliders does not change the answer.
bool PhysicsWorld::IsContactCandidate(const ACollider& first, const ACollider& second, const LayerTable& layers) {
    if (!first._isTrigger && !second._isTrigger) return false;
    if (first._body == nullptr && second._body == nullptr) return false;
    // Two missing bodies were ruled out above, so equal pointers here mean one real body that
    // carries both colliders.
    if (first._body == second._body) return false;
    if (&first.Owner() == &second.Owner()) return false;
    return layers.LayersCollide(first._layer, second._layer);
}

// Brings Bullet up to date with what has changed since the last call. Body changes are handled
// first, because they may add colliders to the queue that is emptied right after.
void PhysicsWorld::SyncTransforms() {
    if (_bodyEpoch != _syncedBodyEpoch) {
        // Bodies come and go with spawns and deaths, rarely: look again at what each collider moves with.
        _syncedBodyEpoch = _bodyEpoch;
        for (ACollider* collider : _colliders) {
            if (!collider->_watching) continue; // not synced yet: it looks when it is
            RigidBody* body = collider->AttachedRigidbody();
            if (body != collider->_body) {
                collider->_body = body;
                collider->_filterDirty = true;
                Queue(*collider);
            }
        }
    }
    // The loop goes by index and reads the size each time, so a collider queued during the pass is
    // still reached even if the vector reallocates. The queued flag is cleared before the sync, or
    // such a request would be lost.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        ACollider& collider = *_queue[i];
        collider._queued = false;
        SyncCollider(collider);
    }
    _queue.clear();
}

void PhysicsWorld::SyncCollider(ACollider& collider) {
    Engine::SceneObject& object = collider.Owner();
    // Only changed colliders are synced: what a query of its layer (and of the one it leaves) finds
    // may differ now. A collider synced for the first time leaves no layer.
    const bool first = !collider._watching;
    if (!collider._watching) {
        object.AddWatcher(collider);
        collider._watching = true;
        collider._body = collider.AttachedRigidbody();
        collider._filterDirty = true;
    }
    // A collider moving from layer 3 to 5 marks both layers as changed, here for 3 and below for
    // 5. Its ray tree and its pairs still belong to the old layer, hence the dirty filter.
    if (object.Layer() != collider._layer) {
        if (!first) LayerChanged(collider._layer);
        collider._layer = object.Layer();
        collider._filterDirty = true;
    }
    LayerChanged(collider._layer);
    if (!collider._enabled || !object.ActiveInHierarchy()) {
        // The Bullet object and its shape are kept, so switching the collider on again needs no
        // rebuild unless its size changed.
        if (collider._inWorld) RemoveFromBullet(collider);
        return;
    }

    const WorldShape& shape = collider.Geometry();
    Vector3 dimensions = shape.halfExtents;
    if (shape.shape != EColliderShape::Box) {
        // Round shapes pack their measures into the same vector, so one comparison finds any
        // change. A Z capsule of radius 0.5 and half segment 0.75 becomes (0.5, 0.75, 2).
        dimensions = {shape.radius, shape.halfSegment, static_cast<float>(shape.axis)};
    }
    // A collider that only moved or turned keeps its Bullet shape and just gets a new transform
    // below.
    if (!collider._bulletShape || !(dimensions == collider._bulletDimensions)) {
        std::unique_ptr<btConvexShape> bulletShape;
        switch (shape.shape) {
        case EColliderShape::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
            // The margin lies inside the box, and setMargin keeps the outer size. It may not
            // exceed the smallest half extent, or the inner box would turn negative: a plate with
            // a half extent of 0.0004 gets a margin of 0.0004.
            box->setMargin(std::min({ShapeMargin, shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z}));
            bulletShape = std::move(box);
            break;
        }
        case EColliderShape::Sphere:
            bulletShape = std::make_unique<btSphereShape>(shape.radius);
            break;
        case EColliderShape::Capsule: {
            // The library's capsule height is the part between the caps.
            const btScalar height = shape.halfSegment * 2.0f;
            if (shape.axis == ECapsuleAxis::X) {
                bulletShape = std::make_unique<btCapsuleShapeX>(shape.radius, height);
            } else if (shape.axis == ECapsuleAxis::Z) {
                bulletShape = std::make_unique<btCapsuleShapeZ>(shape.radius, height);
            } else {
                // Bullet's plain capsule stands along Y.
                bulletShape = std::make_unique<btCapsuleShape>(shape.radius, height);
            }
            break;
        }
        }
        if (!collider._object) {
            collider._object = std::make_unique<btCollisionObject>();
            collider._object->setUserPointer(&collider);
        }
        collider._object->setCollisionShape(bulletShape.get());
        collider._bulletShape = std::move(bulletShape); // the old shape goes after the object let go of it
        collider._bulletDimensions = dimensions;
    }
    // Set before the object is added or its bounds are refreshed, since Bullet computes the bounds
    // from this transform.
    collider._object->setWorldTransform(btTransform(ToBullet(shape.rotation), ToBullet(shape.center)));

    // Pairs made under the old layer or body would otherwise stay. Taking the object out drops
    // them, and adding it again below sends new ones through the filter.
    if (collider._inWorld && collider._filterDirty) RemoveFromBullet(collider); // pairs are filtered when made
    if (!collider._inWorld) {
        AddToBullet(collider);
    } else {
        // The bounds are refreshed at once, so a query right after a move finds the collider in
        // its new place. FitRayLeaf reads the leaf that this call updates and has to follow it.
        _bullet->world.updateSingleAabb(collider._object.get());
        FitRayLeaf(collider);
    }
    collider._filterDirty = false;
}

void PhysicsWorld::AddToBullet(ACollider& collider) {
    btCollisionObject* object = collider._object.get();
    // The object gets its broad-phase leaf here, so the ray leaf copied from it can only be made
    // afterwards.
    _bullet->world.addCollisionObject(object);
    collider._inWorld = true;
    btDbvtVolume volume = BroadphaseLeaf(*object);
    volume.Expand(btVector3(RayLeafSlack, RayLeafSlack, RayLeafSlack));
    // The tree is remembered because SyncCollider changes the layer before it takes the collider
    // out; working it out again from the new layer would search the wrong tree.
    collider._rayTree = RayTreeOf(collider._layer);
    collider._rayLeaf = _bullet->rayTrees[collider._rayTree].insert(volume, object);
    _bullet->occupiedRayTrees |= LayerMask{1} << collider._rayTree;
}

void PhysicsWorld::RemoveFromBullet(ACollider& collider) {
    btDbvt& tree = _bullet->rayTrees[collider._rayTree];
    tree.remove(collider._rayLeaf);
    // The bit must go with the tree's last leaf, since CastRay compares these bits with the
    // query's mask to choose its path.
    if (tree.m_root == nullptr) _bullet->occupiedRayTrees &= ~(LayerMask{1} << collider._rayTree);
    collider._rayLeaf = nullptr;
    _bullet->world.removeCollisionObject(collider._object.get());
    collider._inWorld = false;
}

// The broad phase's leaf only ever grows to a new one here or shrinks inside its old one in the
// contact step, so a ray leaf kept around it holds it.
void PhysicsWorld::FitRayLeaf(ACollider& collider) {
    // The tree changes only when the broad-phase leaf no longer fits inside the ray leaf, which is
    // then rebuilt with fresh slack. A leaf that shifts by 0.03 still fits in the slack of 0.05,
    // while one that shifts by 0.08 does not.
    btDbvtVolume volume = BroadphaseLeaf(*collider._object);
    _bullet->rayTrees[collider._rayTree].update(collider._rayLeaf, volume, RayLeafSlack);
}

// Runs Bullet's exact test for one pair on the spot, outside its pair cache and without a
// manifold. A pair of shapes with no algorithm counts as not touching.
bool PhysicsWorld::Touching(const btCollisionObject& first, const btCollisionObject& second) {
    const btCollisionObjectWrapper firstWrap(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1,
                                             -1);
    const btCollisionObjectWrapper secondWrap(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(),
                                              -1, -1);
    btCollisionAlgorithm* algorithm =
        _bullet->dispatcher.findAlgorithm(&firstWrap, &secondWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return false;
    DepthResult result(&firstWrap, &secondWrap);
    algorithm->processCollision(&firstWrap, &secondWrap, _bullet->world.getDispatchInfo(), &result);
    // The algorithm lives in memory handed out by the dispatcher, so it is destroyed by hand and
    // the memory given back; a plain delete would not match how it was made.
    algorithm->~btCollisionAlgorithm();
    _bullet->dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

PhysicsWorld::Filter PhysicsWorld::MakeFilter(const QueryOptions& options, bool cast) const {
    Filter filter;
    // Without a mask, casts skip the layers hidden from default rays, while overlaps look at all
    // of them. A mask given as 0 is still a mask and finds nothing.
    filter.mask = options.layerMask.value_or(cast ? _layers.DefaultRaycastLayers() : AllLayers);
    filter.hitTriggers = options.triggers == EQueryTriggerInteraction::UseGlobal
                             ? _settings.queriesHitTriggers
                             : options.triggers == EQueryTriggerInteraction::Collide;
    return filter;
}

template <typename Sink>
void PhysicsWorld::ForEachOverlap(const Filter& filter, Sink&& sink) {
    // Works on whatever the shared query object holds, so SetQuerySphere or SetQueryBox must have
    // run just before. Its bounding box picks the candidates, and the collector then tests each
    // one exactly.
    btVector3 low;
    btVector3 high;
    const btCollisionObject& query = _bullet->queryObject;
    query.getCollisionShape()->getAabb(query.getWorldTransform(), low, high);
    const btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
    OverlapCollector<std::remove_reference_t<Sink>> collector(*this, filter, sink);
    // The broad phase spreads its objects over more than one tree, so all are walked. An object's
    // leaf sits in just one of them, so no collider is reported twice.
    for (btDbvt& tree : _bullet->broadphase.m_sets) {
        if (tree.m_root != nullptr) tree.collideTVNoStackAlloc(tree.m_root, volume, _bullet->stack, collector);
    }
}

// The sphere and the query object are shared by all queries, so the next query overwrites what is
// set here.
void PhysicsWorld::SetQuerySphere(const Vector3& center, float radius) {
    _bullet->querySphere.setUnscaledRadius(radius);
    _bullet->queryObject.setCollisionShape(&_bullet->querySphere);
    _bullet->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
}

void PhysicsWorld::SetQueryBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) {
    // Negative half extents are taken by their size, so -2 describes the same box as 2.
    const Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    const float margin = std::min({ShapeMargin, half.x, half.y, half.z});
    btBoxShape& box = _bullet->queryBox;
    box.setMargin(margin);
    // Bullet stores the box without its margin and adds it back when testing: a half extent of 0.5
    // is stored as 0.499 plus 0.001. This comes after setMargin, which recomputes the same stored
    // size.
    box.setImplicitShapeDimensions(ToBullet(half) - btVector3(margin, margin, margin));
    _bullet->queryObject.setCollisionShape(&box);
    _bullet->queryObject.setWorldTransform(btTransform(ToBullet(orientation), ToBullet(center)));
}

QueryCount PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 std::span<RaycastHit> hits, const Filter& filter, bool nearestOnly) {
    // The sync must come before the occupied trees are read, because it can fill or empty them.
    SyncTransforms();
    const LayerMask occupied = _bullet->occupiedRayTrees;
    const LayerMask walked = filter.mask & occupied;
    if (walked == 0) return {}; // nothing on the mask's layers
    const Vector3 unit = direction.Normalized();
    // Writing the test as a negated comparison also refuses a NaN distance. An infinite one passes
    // and is cut to the longest cast below.
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3::Zero() || !(maxDistance > 0.0f)) return {};
    const float length = std::min(maxDistance, MaxCastDistance);
    RayCollector collector(filter, origin, unit, length, hits, nearestOnly);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    if (walked == occupied) {
        // Nothing to leave out: the one tree of the broad phase is walked a little faster.
        _bullet->world.rayTest(from, to, collector);
    } else {
        // Hits sort by distance and id, so the order the trees are walked in changes nothing.
        LayerRay ray(from, to, collector);
        // Each round takes the lowest set bit and then clears it: for the mask 10100 in binary,
        // tree 2 is walked and then tree 4.
        for (LayerMask rest = walked; rest != 0; rest &= rest - 1)
            ray.Walk(_bullet->rayTrees[static_cast<std::size_t>(std::countr_zero(rest))], _bullet->stack);
    }
    return {collector.written, collector.found};
}

// Expects the transforms to be synced and the query object to stand at this same origin and
// orientation. It first collects what the shape already overlaps and then moves the shape through
// the world for the rest.
QueryCount PhysicsWorld::Sweep(const Vector3& origin, const Quaternion& orientation, const Vector3& direction,
                               float maxDistance, std::span<RaycastHit> hits, const Filter& filter, bool nearestOnly) {
    const Vector3 unit = direction.Normalized();
    if (!IsFinite(unit) || unit == Vector3::Zero() || !(maxDistance > 0.0f)) return {};
    const float length = std::min(maxDistance, MaxCastDistance);

    // What the shape overlaps where it starts is hit at once; the library's sweep does not
    // report those reliably.
    _startOverlaps.clear();
    auto collect = [this](ACollider& collider) { _startOverlaps.push_back(&collider); };
    ForEachOverlap(filter, collect);
    // The trees give no useful order, and SweepCollector's binary search needs this one.
    std::sort(_startOverlaps.begin(), _startOverlaps.end(), IdLess);
    std::size_t written = 0;
    for (ACollider* collider : _startOverlaps)
        InsertBounded(hits, written, RaycastHit{origin, -unit, 0.0f, collider}, HitLess);
    // Nothing can be nearer than distance 0, so the sweep itself is skipped.
    if (nearestOnly && !_startOverlaps.empty()) return {written, _startOverlaps.size()};

    // The cast holds because both functions that set up a query give it a convex shape, a sphere
    // or a box.
    const btConvexShape& shape = *static_cast<const btConvexShape*>(_bullet->queryObject.getCollisionShape());
    const btQuaternion rotation = ToBullet(orientation);
    SweepCollector collector(filter, _startOverlaps, length, hits, written, nearestOnly);
    _bullet->world.convexSweepTest(&shape, btTransform(rotation, ToBullet(origin)),
                                   btTransform(rotation, ToBullet(origin + unit * length)), collector);
    // The two counts do not overlap, since the collector refuses every collider in the start list.
    return {collector.written, _startOverlaps.size() + collector.found};
}

// Results are ordered by collider id, and a span that is too small keeps the lowest ids: with 3
// slots and 5 overlaps, written is 3 and found is 5.
QueryCount PhysicsWorld::Overlap(std::span<ACollider*> results, const Filter& filter) {
    QueryCount count;
    auto sink = [&](ACollider& collider) {
        ++count.found;
        InsertBounded(results, count.written, &collider, IdLess);
    };
    ForEachOverlap(filter, sink);
    return count;
}

// Adds up the change counts of the masked layers and of the settings, so a change on a layer
// outside the mask does not alter the sum. Syncing first makes waiting changes count as well.
std::uint64_t PhysicsWorld::ChangesOn(LayerMask mask) {
    SyncTransforms();
    std::uint64_t changes = _settingsChanges;
    for (std::size_t layer = 0; layer < _layerChanges.size(); ++layer) {
        if ((mask >> layer) & 1u) changes += _layerChanges[layer];
    }
    return changes;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                const QueryOptions& options) {
    RaycastHit hit;
    // A span of one slot is enough, since InsertBounded keeps the best hit in it.
    const QueryCount count = CastRay(origin, direction, maxDistance, {&hit, 1}, MakeFilter(options, true), true);
    return count.written > 0 ? std::optional(hit) : std::nullopt;
}

QueryCount PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    std::span<RaycastHit> hits, const QueryOptions& options) {
    return CastRay(origin, direction, maxDistance, hits, MakeFilter(options, true), false);
}

std::optional<RaycastHit> PhysicsWorld::Linecast(const Vector3& start, const Vector3& end,
                                                 const QueryOptions& options) {
    // The direction need not have unit length, because CastRay normalizes it; the distance carries
    // the length. When start and end are the same the distance is 0 and nothing is hit.
    return Raycast(start, end - start, (end - start).Magnitude(), options);
}

QueryCount PhysicsWorld::LinecastAll(const Vector3& start, const Vector3& end, std::span<RaycastHit> hits,
                                     const QueryOptions& options) {
    return RaycastAll(start, end - start, (end - start).Magnitude(), hits, options);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, const QueryOptions& options) {
    RaycastHit hit;
    // Sweep does not sync by itself, so each shape cast does so before it sets up the query.
    SyncTransforms();
    // Bad values are refused before they reach the shared query object. A radius of 0 is allowed.
    if (!IsFinite(origin) || !std::isfinite(radius) || radius < 0.0f) return std::nullopt;
    SetQuerySphere(origin, radius);
    const QueryCount count =
        Sweep(origin, Quaternion::Identity(), direction, maxDistance, {&hit, 1}, MakeFilter(options, true), true);
    return count.written > 0 ? std::optional(hit) : std::nullopt;
}

QueryCount PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                       std::span<RaycastHit> hits, const QueryOptions& options) {
    SyncTransforms();
    if (!IsFinite(origin) || !std::isfinite(radius) || radius < 0.0f) return {};
    SetQuerySphere(origin, radius);
    return Sweep(origin, Quaternion::Identity(), direction, maxDistance, hits, MakeFilter(options, true), false);
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                                                const Vector3& direction, const Quaternion& orientation,
                                                float maxDistance, const QueryOptions& options) {
    RaycastHit hit;
    SyncTransforms();
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation)) return std::nullopt;
    SetQueryBox(center, halfExtents, orientation);
    const QueryCount count =
        Sweep(center, orientation, direction, maxDistance, {&hit, 1}, MakeFilter(options, true), true);
    return count.written > 0 ? std::optional(hit) : std::nullopt;
}

QueryCount PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                    const Quaternion& orientation, float maxDistance, std::span<RaycastHit> hits,
                                    const QueryOptions& options) {
    SyncTransforms();
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation)) return {};
    SetQueryBox(center, halfExtents, orientation);
    return Sweep(center, orientation, direction, maxDistance, hits, MakeFilter(options, true), false);
}

QueryCount PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::span<ACollider*> results,
                                       const QueryOptions& options) {
    SyncTransforms();
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) return {};
    SetQuerySphere(center, radius);
    // Passing false makes the filter start from all layers, so an overlap also finds colliders on
    // layers that default rays skip.
    return Overlap(results, MakeFilter(options, false));
}

QueryCount PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                    std::span<ACollider*> results, const QueryOptions& options) {
    SyncTransforms();
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation)) return {};
    SetQueryBox(center, halfExtents, orientation);
    return Overlap(results, MakeFilter(options, false));
}

} // namespace Platform::Physics
