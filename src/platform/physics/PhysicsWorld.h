#pragma once

#include "platform/engine/FrameLoop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"
#include "platform/physics/RigidBody.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace Platform::Physics {

struct PhysicsSettings {
    bool queriesHitTriggers = true;
};

// The engine's physics, headless: colliders in a collision world with a dynamic-tree broad
// phase, answering casts and overlaps on current transforms and reporting trigger contacts once
// per fixed step. Nothing is simulated. Colliders and bodies name their world when made; the world
// may go before or after them.
class PhysicsWorld final : public IPhysics {
public:
    explicit PhysicsWorld(LayerTable layers = {}, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const LayerTable& Layers() const { return _layers; }
    bool queriesHitTriggers() const { return _settings.queriesHitTriggers; }
    void queriesHitTriggers(bool value) {
        if (value != _settings.queriesHitTriggers) ++_settingsChanges;
        _settings.queriesHitTriggers = value;
    }
    std::size_t ColliderCount() const { return _colliders.size(); }

    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      const QueryOptions& options = {}) override;
    QueryCount RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::span<RaycastHit> hits, const QueryOptions& options = {}) override;
    std::optional<RaycastHit> Linecast(const Vector3& start, const Vector3& end,
                                       const QueryOptions& options = {}) override;
    QueryCount LinecastAll(const Vector3& start, const Vector3& end, std::span<RaycastHit> hits,
                           const QueryOptions& options = {}) override;
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, const QueryOptions& options = {}) override;
    QueryCount SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                             std::span<RaycastHit> hits, const QueryOptions& options = {}) override;
    std::optional<RaycastHit> BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                      const Quaternion& orientation, float maxDistance,
                                      const QueryOptions& options = {}) override;
    QueryCount BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                          const Quaternion& orientation, float maxDistance, std::span<RaycastHit> hits,
                          const QueryOptions& options = {}) override;
    QueryCount OverlapSphere(const Vector3& center, float radius, std::span<ACollider*> results,
                             const QueryOptions& options = {}) override;
    QueryCount OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                          std::span<ACollider*> results, const QueryOptions& options = {}) override;
    // Brings moved colliders up to date first, so a move not yet synced counts.
    std::uint64_t ChangesOn(LayerMask mask) override;

    // One contact step: trigger exits, then enters, of the pairs that stopped or started to
    // overlap since the last step. Runs on the frame loop's fixed steps through PhysicsKernel.
    void StepContacts();
    // Brings moved, changed and re-activated colliders up to date; queries do it themselves.
    void SyncTransforms();

private:
    friend class ACollider;
    friend class RigidBody;
    struct Bullet;
    struct Filter;
    struct PairFilter;
    struct RayCollector;
    struct LayerRay;
    struct SweepCollector;
    template <typename Sink>
    struct OverlapCollector;
    struct ContactPair {
        ACollider* first = nullptr; // the lower id
        ACollider* second = nullptr;
    };
    struct ContactEvent {
        ContactPair pair;
        bool enter = false;
    };
    // Turns the pairs a set difference yields into events of one kind.
    struct EventInserter {
        using iterator_category = std::output_iterator_tag;
        using value_type = void;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = void;

        std::vector<ContactEvent>* events;
        bool enter;

        EventInserter(std::vector<ContactEvent>& target, bool isEnter) : events(&target), enter(isEnter) {}
        EventInserter& operator=(const ContactPair& pair) {
            events->push_back({pair, enter});
            return *this;
        }
        EventInserter& operator*() { return *this; }
        EventInserter& operator++() { return *this; }
        EventInserter operator++(int) { return *this; }
    };

    std::uint32_t Enroll(ACollider& collider);
    void Queue(ACollider& collider);
    void Withdraw(ACollider& collider, bool objectAlive);
    void BodiesChanged(RigidBody& body, bool added);
    void SyncCollider(ACollider& collider);
    void LayerChanged(int layer) { ++_layerChanges[static_cast<std::size_t>(layer) % _layerChanges.size()]; }
    void AddToBullet(ACollider& collider);
    void RemoveFromBullet(ACollider& collider);
    void FitRayLeaf(ACollider& collider);
    void KeepAliveForExit(ACollider& collider);

    static bool IsContactCandidate(const ACollider& first, const ACollider& second, const LayerTable& layers);
    bool Touching(const btCollisionObject& first, const btCollisionObject& second);
    template <typename Sink>
    void ForEachOverlap(const Filter& filter, Sink&& sink);
    Filter MakeFilter(const QueryOptions& options, bool cast) const;
    QueryCount CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, std::span<RaycastHit> hits,
                       const Filter& filter, bool nearestOnly);
    QueryCount Sweep(const Vector3& origin, const Quaternion& orientation, const Vector3& direction, float maxDistance,
                     std::span<RaycastHit> hits, const Filter& filter, bool nearestOnly);
    QueryCount Overlap(std::span<ACollider*> results, const Filter& filter);
    void SetQuerySphere(const Vector3& center, float radius);
    void SetQueryBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation);
    void Deliver(const ContactEvent& event);

    LayerTable _layers;
    PhysicsSettings _settings;
    std::unique_ptr<Bullet> _bullet;
    std::uint32_t _nextColliderId = 1;
    std::vector<ACollider*> _colliders; // every live collider, not owned
    std::vector<ACollider*> _queue;     // to re-sync before the next query
    std::vector<RigidBody*> _bodies;    // not owned
    std::uint64_t _bodyEpoch = 0;
    // Per layer, how often a collider on it changed; and how often the query settings did.
    std::array<std::uint64_t, 32> _layerChanges{};
    std::uint64_t _settingsChanges = 0;
    std::uint64_t _syncedBodyEpoch = 0;
    std::vector<ContactPair> _contacts;     // overlapping after the last step, by id
    std::vector<ContactPair> _nextContacts; // reused by each step
    std::vector<ContactEvent> _events;
    std::vector<std::shared_ptr<Engine::SceneObject>> _keepAlive;  // destroyed sides owed an exit
    std::vector<std::shared_ptr<Engine::SceneObject>> _delivering; // the step's share of them
    std::vector<ACollider*> _startOverlaps;                        // scratch of the sweeps
    bool _stepping = false;
};

// Hooks a world's contact step to the frame loop's fixed steps.
class PhysicsKernel final : public Engine::IFrameKernel {
public:
    explicit PhysicsKernel(PhysicsWorld& world) : _world(world) {}

    void FixedTick() override { _world.StepContacts(); }
    void Tick() override {}
    void LateTick() override {}
    void GuiRender() override {}

private:
    PhysicsWorld& _world;
};

} // namespace Platform::Physics
