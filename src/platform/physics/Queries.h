#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::Physics {

class ACollider;

// How a query treats trigger colliders: as the world's "queries hit triggers" setting says, never,
// or always.
enum class EQueryTriggerInteraction : std::uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct QueryOptions {
    // Casts default to the table's default ray layers, overlaps to every layer.
    std::optional<LayerMask> layerMask;
    EQueryTriggerInteraction triggers = EQueryTriggerInteraction::UseGlobal;
};

// One hit of a cast. The collider is valid until the end of the frame at least; keep its
// GetRef() for longer.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    ACollider* collider = nullptr;

    Engine::SceneObject* Object() const;
    // The instance id of the collider's object, 0 for an empty hit.
    std::int32_t InstanceId() const;
};

// A buffer query writes the first results in order and counts all it found, so a caller with a
// small buffer keeps what fits and still knows what it missed.
struct QueryCount {
    std::size_t written = 0;
    std::size_t found = 0;
};

// The queries the game asks of the engine's physics, on the colliders as they stand now. Hits
// sort by distance, then collider id; overlaps by collider id (creation order).
class IPhysics {
public:
    virtual ~IPhysics() = default;

    virtual std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              const QueryOptions& options = {}) = 0;
    virtual QueryCount RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  std::span<RaycastHit> hits, const QueryOptions& options = {}) = 0;
    virtual std::optional<RaycastHit> Linecast(const Vector3& start, const Vector3& end,
                                               const QueryOptions& options = {}) = 0;
    virtual QueryCount LinecastAll(const Vector3& start, const Vector3& end, std::span<RaycastHit> hits,
                                   const QueryOptions& options = {}) = 0;
    virtual std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance, const QueryOptions& options = {}) = 0;
    virtual QueryCount SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                     std::span<RaycastHit> hits, const QueryOptions& options = {}) = 0;
    virtual std::optional<RaycastHit> BoxCast(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction, const Quaternion& orientation,
                                              float maxDistance, const QueryOptions& options = {}) = 0;
    virtual QueryCount BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                  const Quaternion& orientation, float maxDistance, std::span<RaycastHit> hits,
                                  const QueryOptions& options = {}) = 0;
    virtual QueryCount OverlapSphere(const Vector3& center, float radius, std::span<ACollider*> results,
                                     const QueryOptions& options = {}) = 0;
    virtual QueryCount OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                  std::span<ACollider*> results, const QueryOptions& options = {}) = 0;

    // A count that moves whenever what a query over the mask's layers could answer may have moved: a
    // collider on one of them made, moved, reshaped, switched or gone, or the query settings changed.
    // While it stands still, a query asked again over those layers answers as before, so an answer
    // worked out from many queries can be kept.
    virtual std::uint64_t ChangesOn(LayerMask mask) = 0;
};

} // namespace Platform::Physics
