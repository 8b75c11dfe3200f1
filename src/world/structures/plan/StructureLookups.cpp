// The look-ups of StructureContextExtension: floors, nearest structures, spawn points, cameras and
// stations.

#include "world/structures/plan/StructureContextExtension.h"

#include "core/ids/InstanceId.h"
#include "core/math/Vector3Extension.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Ecs::Structures {

namespace {

// A point inside the circle of that radius on the ground plane, each place as likely.
Platform::Vector3 InsideCircle(Platform::IRandom& random, float radius) {
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root makes up for rings growing with their radius. Half the radius encloses a
    // quarter of the area, and a random value of 0.25 gives just that: sqrt(0.25) = 0.5 of the
    // radius.
    const float distance = radius * std::sqrt(random.Value());
    // The height part is 0, so adding the result to a position keeps that position's height.
    return {distance * std::cos(angle), 0.0f, distance * std::sin(angle)};
}

// The point is a copy, so the stored spawn point does not drift from call to call. Its angle is
// kept.
PointEntry Moved(PointEntry point, Platform::IRandom& random) {
    point.Position = point.Position + InsideCircle(random, 1.0f);
    return point;
}

std::int32_t TemporarilyUnlocked(const StructureEntity& station) {
    if (!station.hasTemporaryUnlockedSlots()) return 0;
    const auto& slots = station.temporaryUnlockedSlots();
    // A null list counts as 0, so a station may have either list without the other: 2 entries in
    // one and a null other give 2.
    const auto count = [](const auto& list) { return list ? static_cast<std::int32_t>(list->size()) : 0; };
    return count(slots.TemporaryUnlockedTimeSlots) + count(slots.TemporaryUnlockedRunsSlots);
}

StructureEntity* NearestOf(const Platform::Vector3& position,
                           const Platform::Ecs::EntitySet<StructureEntity>& candidates) {
    // An empty set ends here, but a filled one can still give null, when FindNearest passes over
    // all its candidates.
    return candidates.Empty() ? nullptr : StructureContextExtension::FindNearest(position, candidates);
}

} // namespace

StructureEntity* StructureContextExtension::GetTouched(StructureContext& context,
                                                       const Platform::Physics::ACollider* collider) {
    // The null test has to come first, because the second test goes through the pointer.
    if (collider == nullptr || collider->Owner().IsDestroyed()) return nullptr;
    return GetEntityWithInstanceId(context, collider->Owner().InstanceId());
}

StructureEntity* StructureContextExtension::GetFloor(StructureContext& context, StructureEntity& structure) {
    if (!structure.hasParent()) {
        throw Platform::Exception("[StructureContextExtension.GetFloor] " + structure.name().Value + " has no parent");
    }
    // The climb starts at the parent, so a structure that is itself a Floor gets the next floor
    // above it and not itself. It relies on the parent links forming no cycle.
    StructureEntity* current = GetEntityWithId(context, structure.parent().Id);
    while (current != nullptr) {
        // Tested before the kind is compared, so a Floor that has no parent gives null as well.
        if (!current->hasStructure() || !current->hasParent()) return nullptr;
        if (current->structure().Type == EStructureType::Floor) return current;
        current = GetEntityWithId(context, current->parent().Id);
    }
    return nullptr;
}

bool StructureContextExtension::IsDifferentFloor(const StructureEntity& structure, const GameEntity& creature) {
    // Heights 2 and 3 count as the same floor, 2 and 3.5 as different ones. Both entities must
    // have a position.
    return std::fabs(structure.position().Vector.y - creature.position().Vector.y) > 1.0f;
}

StructureEntity* StructureContextExtension::FindNearest(const Platform::Vector3& position,
                                                        const Platform::Ecs::EntitySet<StructureEntity>& candidates) {
    StructureEntity* nearest = nullptr;
    float best = 0.0f;
    for (StructureEntity* candidate : candidates) {
        if (!candidate->isVisible()) continue;
        // A structure without a Signal counts as not signalled, and one without Operate, below, as
        // not used.
        if (candidate->hasSignal() && candidate->signal().IsActive()) continue;
        // Only the Used bit rules a candidate out; one that is Broken or Locked can still be
        // returned.
        if (candidate->hasOperate() && (static_cast<std::int32_t>(candidate->operate().Type) &
                                        static_cast<std::int32_t>(EStructureOperate::Used)) != 0) {
            continue;
        }
        // Squared distances order the candidates just as plain ones do and spare the root. The
        // value in best is therefore squared too and must not be compared with a plain length.
        const float distance = Zelk::Extensions::Vector3Extension::SqrDistance(candidate->position().Vector, position);
        // The null test lets the first usable candidate in whatever its distance, so the starting
        // 0 in best is never compared. The strict comparison then keeps the earlier of two equals.
        if (nearest == nullptr || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

StructureEntity* StructureContextExtension::GetNearestStructure(StructureContext& context,
                                                                const Platform::Vector3& position,
                                                                EStructureType type) {
    return NearestOf(position, GetEntitiesWithStructure(context, type));
}

// The creature must have a position, here and in the two creature overloads below.
StructureEntity* StructureContextExtension::GetNearestStructure(StructureContext& context, const GameEntity& creature,
                                                                EStructureType type) {
    return GetNearestStructure(context, creature.position().Vector, type);
}

StructureEntity* StructureContextExtension::GetNearestStation(StructureContext& context,
                                                              const Platform::Vector3& position,
                                                              const ::Stations::StationId& station) {
    return NearestOf(position, GetEntitiesWithStation(context, station));
}

StructureEntity* StructureContextExtension::GetNearestStation(StructureContext& context, const GameEntity& creature,
                                                              const ::Stations::StationId& station) {
    return GetNearestStation(context, creature.position().Vector, station);
}

StructureEntity* StructureContextExtension::GetNearestResource(StructureContext& context,
                                                               const Platform::Vector3& position,
                                                               EResourceName resource) {
    return NearestOf(position, GetEntitiesWithResourceName(context, resource));
}

StructureEntity* StructureContextExtension::GetNearestResource(StructureContext& context, const GameEntity& creature,
                                                               EResourceName resource) {
    return GetNearestResource(context, creature.position().Vector, resource);
}

PointEntry StructureContextExtension::GetSpawnPoint(StructureEntity& structure, float radius,
                                                    Platform::IRandom& random) {
    // An empty list reads as none: there is no point to pick from it.
    if (structure.hasSpawnPoints() && structure.spawnPoints().List && !structure.spawnPoints().List->empty()) {
        const std::vector<PointEntry>& points = *structure.spawnPoints().List;
        // A structure with points but no SpawnMode picks at random.
        const ESpawnMode mode = structure.hasSpawnMode() ? structure.spawnMode().Value : ESpawnMode::Random;
        switch (mode) {
        case ESpawnMode::Random:
            // The shift here and in RandomQueue is within 1 of the point. The radius argument
            // plays no part while the structure has points.
            return Moved(random.Pick(std::span<const PointEntry>(points)), random);
        case ESpawnMode::Queue:
            // Both queue modes store the index they used on the structure, so a call moves the
            // queue on even when its result is dropped.
            return GetQueuePoint(structure, points);
        case ESpawnMode::RandomQueue:
            return Moved(GetQueuePoint(structure, points), random);
        case ESpawnMode::Exact:
            // Takes the first point each time and leaves LastSpawnPoint as it is.
            return points.front();
        }
        // Each known mode returns inside the switch, so only a value outside the four gets here.
        throw Platform::ArgumentOutOfRangeException("SpawnMode", "Unknown spawn mode " +
                                                                     std::to_string(static_cast<std::int32_t>(mode)));
    }
    PointEntry point;
    // This path needs a position on the structure, while the spawn points above do without it.
    point.Position = structure.position().Vector + InsideCircle(random, radius);
    point.Angle = structure.hasRotation() ? structure.rotation().Angle : 0.0f;
    return point;
}

PointEntry StructureContextExtension::GetQueuePoint(StructureEntity& structure, const std::vector<PointEntry>& points) {
    if (points.empty()) {
        throw Platform::Exception("[StructureContextExtension.GetQueuePoint] " + structure.name().Value +
                                  " has no spawn point to queue");
    }
    // With three points and nothing stored, the calls go -1 to 0, then 1, then 2, and then 3 is
    // past the end and becomes 0 again.
    const std::int32_t last = structure.hasLastSpawnPoint() ? structure.lastSpawnPoint().Value : -1;
    std::int32_t next = last + 1;
    // Also covers a list that has become shorter since the last call: a stored 7 with three points
    // starts over at 0.
    if (next < 0 || static_cast<std::size_t>(next) >= points.size()) next = 0;
    structure.ReplaceLastSpawnPoint(next);
    return points[static_cast<std::size_t>(next)];
}

std::pair<StructureEntity*, PointEntry> StructureContextExtension::GetPointAndRemoveFromAvailable(
    StructureEntity& structure, std::vector<StructureEntity*>& available, Platform::IRandom& random) {
    // A structure that is not in the list is no error: the list stays as it is and the point is
    // still chosen.
    if (const auto found = std::find(available.begin(), available.end(), &structure); found != available.end()) {
        available.erase(found);
    }
    // The 1 takes effect only for a structure without spawn points, as GetSpawnPoint ignores the
    // radius otherwise.
    return {&structure, GetSpawnPoint(structure, 1.0f, random)};
}

StructureEntity& StructureContextExtension::ActivateCamera(StructureContext& context, const std::string& name) {
    StructureEntity* active = context.activeCameraEntity();
    // Returns without touching a flag, so asking again for the active camera changes nothing on
    // it.
    if (active != nullptr && active->hasName() && active->name().Value == name) return *active;
    // Found before the old camera is switched off, so an unknown name throws with the active
    // camera still active.
    StructureEntity* camera = GetEntityWithName(context, name);
    if (camera == nullptr) {
        throw Platform::Exception("[StructureContextExtension.ActivateCamera] No camera named " + name);
    }
    // Cleared before the new flag is set, so that two entities do not carry it at once;
    // activeCameraEntity gives back a single one.
    if (active != nullptr) active->isActiveCamera(false);
    camera->isActiveCamera(true);
    return *camera;
}

void StructureContextExtension::DeactivateCamera(StructureContext& context) {
    if (StructureEntity* active = context.activeCameraEntity()) active->isActiveCamera(false);
}

StructureEntity* StructureContextExtension::FindStationFirst(StructureContext& context, ::Stations::EStationType type) {
    // With several stations of the type, the order of the index decides which one is returned.
    for (StructureEntity* station : GetEntitiesWithStructure(context, EStructureType::Station)) {
        if (station->hasStationType() && station->stationType().Type == type) return station;
    }
    return nullptr;
}

StructureEntity*
StructureContextExtension::FindLongestStationBlueprint(StructureContext& context,
                                                       std::span<const ::Stations::EStationType> types) {
    StructureEntity* longest = nullptr;
    double end = 0.0;
    // Walked in place, not copied: a scout station's queue is replaced every frame, which asks this again.
    for (StructureEntity* station : context) {
        if (!station->hasStationType() || !station->hasBlueprintQueue()) continue;
        const auto& queue = station->blueprintQueue().Queue;
        // Needed before the call below, since GetEndCraftTime throws on a null or empty queue.
        if (!queue || queue->empty()) continue;
        if (std::find(types.begin(), types.end(), station->stationType().Type) == types.end()) continue;
        const double time = GetEndCraftTime(*station);
        // Because the comparison lets equals through, ends of 50, 80 and 80 give the third
        // station, and an end of exactly 0 still counts. A queue that ends below 0 is never
        // chosen.
        if (time >= end) {
            end = time;
            longest = station;
        }
    }
    return longest;
}

StructureEntity* StructureContextExtension::FindLongestStationBlueprint(StructureContext& context,
                                                                        ::Stations::EStationType type) {
    // The span points at this function's own parameter, which is enough because the callee does
    // not keep it.
    return FindLongestStationBlueprint(context, std::span<const ::Stations::EStationType>(&type, 1));
}

double StructureContextExtension::GetEndCraftTime(const StructureEntity& station) {
    const auto& queue = station.blueprintQueue().Queue;
    if (!queue || queue->empty()) {
        throw Platform::Exception("[StructureContextExtension.GetEndCraftTime] " + station.name().Value +
                                  " crafts nothing");
    }
    // Only the last element is read; the times of the orders before it are not added up.
    const ::Stations::BlueprintQueueElement& last = queue->back();
    // Stays 0 when the station's list does not hold the blueprint, and the end is then the
    // timestamp less the boost.
    double duration = 0.0;
    if (station.hasBlueprints() && station.blueprints().List) {
        for (const ::Blueprints::BlueprintRef& blueprint : *station.blueprints().List) {
            if (blueprint && blueprint->Id == last.Blueprint) {
                duration = blueprint->GetEntryForStation().Duration;
                break;
            }
        }
    }
    // Boosted time brings the end forward: a timestamp of 100, a boost of 20 and a duration of 60
    // give 140.
    return last.Timestamp - last.BoostedDuration + duration;
}

std::int32_t StructureContextExtension::LockedSlots(const StructureEntity& station) {
    return std::max<std::int32_t>(0, LockedSlotsInForce(station));
}

// Three locked slots with one unlocked for good and one for a while give 1. With five unlocked for
// good and none for a while they give -2, which LockedSlots turns into 0.
std::int32_t StructureContextExtension::LockedSlotsInForce(const StructureEntity& station) {
    // A station without LockedSlots and one whose list is null both count as locking 0 slots.
    const auto& slots = station.hasLockedSlots() ? station.lockedSlots().Slots : nullptr;
    const auto locked = slots ? static_cast<std::int64_t>(slots->size()) : 0;
    const std::int64_t unlocked = station.hasUnlockedSlots() ? station.unlockedSlots().Value : 0;
    // Worked out in 64 bits, so the subtraction cannot overflow before the clamp brings the result
    // back into range.
    const std::int64_t inForce = locked - unlocked - TemporarilyUnlocked(station);
    // Counts of a save or a purchase, far from the int range; kept inside it all the same.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(inForce, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const ::Stations::StationProduct& StructureContextExtension::FirstSlot(const StructureEntity& station) {
    // The station must have LockedSlots; a null list inside it is handled below.
    const auto& slots = station.lockedSlots().Slots;
    const std::int64_t unlocked = station.hasUnlockedSlots() ? station.unlockedSlots().Value : 0;
    // Slots open in list order, so the number already open is the index of the next. With four
    // slots, one unlocked for good and two for a while, the index is 3, the last slot; one more
    // makes it 4, which throws.
    const std::int64_t index = unlocked + TemporarilyUnlocked(station);
    if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->size()) {
        throw Platform::ArgumentOutOfRangeException("index", "[StructureContextExtension.FirstSlot] Slot " +
                                                                 std::to_string(index) + " of " +
                                                                 std::to_string(slots ? slots->size() : 0));
    }
    // The reference points into the station's own list and is good only as long as that list is
    // alive and unchanged.
    return (*slots)[static_cast<std::size_t>(index)];
}

} // namespace Ecs::Structures
