/*
 * Answers physics queries for tests and keeps a tally per query kind. Each query first goes
 * through one of three Take helpers, which count the call and then hand out a waiting forced
 * answer; without one, the query passes to the real world, or reports a miss or a zero count when
 * there is none. Forced answers wait in one slot per kind, so a kind's nearest and All forms draw
 * on the same slot and the same counter. Served answers also move the change count that ChangesOn
 * reports.
 */
#pragma once

#include "platform/physics/Queries.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Support::Physics {

namespace Physics = Platform::Physics;
using Platform::Quaternion;
using Platform::Vector3;

// The values index the per-kind arrays, so they must start at zero without gaps, and Count must
// stay last because it gives the array size. It is not a query kind: passing it to Count or a
// Force method would index past the end.
enum class EQueryKind : std::size_t { Ray, Line, SphereCast, BoxCast, OverlapSphere, OverlapBox, Count };

// Stands in for the physics queries: answers from a real world (or nothing without one), counts
// the queries of each kind and can be told the next answer of a kind. A forced answer serves one
// query; its hits are written like real ones (first the buffer's worth, all counted as found).
class FakePhysics final : public Physics::IPhysics {
public:
    // The real world is borrowed, not owned, so it must outlive this object. With null, every
    // unforced query finds nothing.
    explicit FakePhysics(Physics::IPhysics* real = nullptr) : _real(real) {}

    // Includes forced, real and empty answers alike. One Raycast followed by one RaycastAll gives
    // 2 for Ray.
    std::size_t Count(EQueryKind kind) const { return _counts[Index(kind)]; }
    // Clears only the tallies: forced answers still waiting stay in place, and the change count
    // does not go back.
    void ResetCounts() { _counts.fill(0); }
    // Replaces an answer of this kind that is still waiting, so answers do not queue up. An empty
    // list is an answer too and forces a miss. The kind must be Ray, Line, SphereCast or BoxCast,
    // since the overlap queries read the other array.
    void ForceNextHits(EQueryKind kind, std::vector<Physics::RaycastHit> hits) { _hits[Index(kind)] = std::move(hits); }
    // The same single slot for OverlapSphere and OverlapBox. The pointers are handed out as given,
    // so the colliders must live until the query has been served and its results used.
    void ForceNextOverlaps(EQueryKind kind, std::vector<Physics::ACollider*> colliders) {
        _overlaps[Index(kind)] = std::move(colliders);
    }

    std::optional<Physics::RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                               const Physics::QueryOptions& options = {}) override {
        // A forced hit is returned as it stands: the origin, direction, distance and options are
        // not applied to it, and the real world is not asked.
        if (auto forced = TakeNearest(EQueryKind::Ray)) return *forced;
        return _real ? _real->Raycast(origin, direction, maxDistance, options) : std::nullopt;
    }
    Physics::QueryCount RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                   std::span<Physics::RaycastHit> hits,
                                   const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeAll(EQueryKind::Ray, hits)) return *forced;
        return _real ? _real->RaycastAll(origin, direction, maxDistance, hits, options) : Physics::QueryCount{};
    }
    std::optional<Physics::RaycastHit> Linecast(const Vector3& start, const Vector3& end,
                                                const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeNearest(EQueryKind::Line)) return *forced;
        return _real ? _real->Linecast(start, end, options) : std::nullopt;
    }
    Physics::QueryCount LinecastAll(const Vector3& start, const Vector3& end, std::span<Physics::RaycastHit> hits,
                                    const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeAll(EQueryKind::Line, hits)) return *forced;
        return _real ? _real->LinecastAll(start, end, hits, options) : Physics::QueryCount{};
    }
    std::optional<Physics::RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                  float maxDistance,
                                                  const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeNearest(EQueryKind::SphereCast)) return *forced;
        return _real ? _real->SphereCast(origin, radius, direction, maxDistance, options) : std::nullopt;
    }
    Physics::QueryCount SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                      std::span<Physics::RaycastHit> hits,
                                      const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeAll(EQueryKind::SphereCast, hits)) return *forced;
        return _real ? _real->SphereCastAll(origin, radius, direction, maxDistance, hits, options)
                     : Physics::QueryCount{};
    }
    std::optional<Physics::RaycastHit> BoxCast(const Vector3& center, const Vector3& halfExtents,
                                               const Vector3& direction, const Quaternion& orientation,
                                               float maxDistance, const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeNearest(EQueryKind::BoxCast)) return *forced;
        return _real ? _real->BoxCast(center, halfExtents, direction, orientation, maxDistance, options) : std::nullopt;
    }
    Physics::QueryCount BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                   const Quaternion& orientation, float maxDistance,
                                   std::span<Physics::RaycastHit> hits,
                                   const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeAll(EQueryKind::BoxCast, hits)) return *forced;
        return _real ? _real->BoxCastAll(center, halfExtents, direction, orientation, maxDistance, hits, options)
                     : Physics::QueryCount{};
    }
    Physics::QueryCount OverlapSphere(const Vector3& center, float radius, std::span<Physics::ACollider*> results,
                                      const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeOverlaps(EQueryKind::OverlapSphere, results)) return *forced;
        return _real ? _real->OverlapSphere(center, radius, results, options) : Physics::QueryCount{};
    }
    Physics::QueryCount OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                   std::span<Physics::ACollider*> results,
                                   const Physics::QueryOptions& options = {}) override {
        if (auto forced = TakeOverlaps(EQueryKind::OverlapBox, results)) return *forced;
        return _real ? _real->OverlapBox(center, halfExtents, orientation, results, options) : Physics::QueryCount{};
    }

    // The real world's count, moved once more by every forced answer served (a forced answer is a
    // change of what the world answers); without a real world, never the same twice.
    std::uint64_t ChangesOn(Physics::LayerMask mask) override {
        // Without a real world the counter itself is stepped: after two forced answers the next
        // calls give 3 and 4, so a caller that compares counts sees a change at each call.
        return _real ? _real->ChangesOn(mask) + _forcedServed : ++_forcedServed;
    }

private:
    static constexpr std::size_t Kinds = static_cast<std::size_t>(EQueryKind::Count);
    static std::size_t Index(EQueryKind kind) { return static_cast<std::size_t>(kind); }

    template <typename T>
    static Physics::QueryCount Write(const std::vector<T>& values, std::span<T> out) {
        // Three values into a buffer of two write the first two and return {2, 3}: written first,
        // then found. An empty buffer writes nothing but still reports the full count.
        const std::size_t written = std::min(values.size(), out.size());
        std::copy_n(values.begin(), written, out.begin());
        return {written, values.size()};
    }

    // The two optionals tell apart three cases: outer empty means nothing was forced and the real
    // world should be asked, outer set with an empty inner means a forced miss, and both set means
    // a forced hit. Flattening them would let a forced miss fall through to the real world.
    std::optional<std::optional<Physics::RaycastHit>> TakeNearest(EQueryKind kind) {
        ++_counts[Index(kind)];
        auto& forced = _hits[Index(kind)];
        if (!forced) return std::nullopt;
        ++_forcedServed;
        std::optional<Physics::RaycastHit> result;
        // The first hit in the list counts as the nearest; distances are not compared, so the test
        // must put the nearest one first.
        if (!forced->empty()) result = forced->front();
        forced.reset();
        return result;
    }

    std::optional<Physics::QueryCount> TakeAll(EQueryKind kind, std::span<Physics::RaycastHit> out) {
        ++_counts[Index(kind)];
        auto& forced = _hits[Index(kind)];
        if (!forced) return std::nullopt;
        ++_forcedServed;
        // The hits are copied out before the slot is reset, because the reset destroys the vector
        // they are read from.
        const Physics::QueryCount count = Write(*forced, out);
        forced.reset();
        return count;
    }

    // Works as TakeAll does, but on the collider slots.
    std::optional<Physics::QueryCount> TakeOverlaps(EQueryKind kind, std::span<Physics::ACollider*> out) {
        ++_counts[Index(kind)];
        auto& forced = _overlaps[Index(kind)];
        if (!forced) return std::nullopt;
        ++_forcedServed;
        const Physics::QueryCount count = Write(*forced, out);
        forced.reset();
        return count;
    }

    Physics::IPhysics* _real;
    // Never reset, so that what ChangesOn adds to the real world's count only grows.
    std::uint64_t _forcedServed = 0;
    std::array<std::size_t, Kinds> _counts{};
    // An unset slot means nothing is forced, while a set slot with an empty vector means "find
    // nothing"; a plain vector could not tell these apart.
    std::array<std::optional<std::vector<Physics::RaycastHit>>, Kinds> _hits;
    std::array<std::optional<std::vector<Physics::ACollider*>>, Kinds> _overlaps;
};

} // namespace Support::Physics
