/*
 * Prices a leg between two adjoining rooms as a walking distance plus a penalty for the state of
 * the passage. Both public queries compute the distance with GetDistance, differing only in the
 * point they measure from, and pass it to Calculate, which picks the passage. Only passage ids are
 * stored; entities are looked up again for each query, so opened or locked doors count at once.
 */
#include "ui/guidance/RoomCostHeuristics.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Ui::Guidance {

RoomCostHeuristics::RoomCostHeuristics(const RoomCostHeuristicsNeeds& needs) : Keeps(needs) { _buffer.reserve(2); }

void RoomCostHeuristics::Load(const ::Saves::LocationSave&) { Build(); }

void RoomCostHeuristics::Build() {
    // Load and first run both lead here; a filled list is kept, so ids are not collected twice.
    if (!_passages.empty()) return;
    for (StructureEntity* passage : _structures.GetGroup(StructureMatcher::Passage())) {
        if (passage->hasId()) _passages.push_back(passage->id().Value);
    }
}

StructureEntity* RoomCostHeuristics::Joining(const InstanceId& id, const InstanceId& a, const InstanceId& b) {
    StructureEntity* passage = GetEntityWithId(_structures, id);
    if (passage == nullptr || !passage->hasPassage()) return nullptr;
    const InstanceId from = passage->passage().From;
    const InstanceId to = passage->passage().To;
    // Each room must match one of the two sides, so the order in which the rooms are given does
    // not matter.
    return (from == b || to == b) && (from == a || to == a) ? passage : nullptr;
}

Platform::Vector3 RoomCostHeuristics::PositionOf(const InstanceId& id) {
    const StructureEntity* entity = GetEntityWithId(_structures, id);
    return entity != nullptr && entity->hasPosition() ? entity->position().Vector : Platform::Vector3{};
}

StructureEntity* RoomCostHeuristics::GetPassage(const InstanceId& a, const InstanceId& b,
                                                const Platform::Vector3& point) {
    StructureEntity* nearest = nullptr;
    float best = 0.0f;
    for (const InstanceId& id : _passages) {
        StructureEntity* passage = Joining(id, a, b);
        if (passage == nullptr) continue;
        const Platform::Vector3 at = passage->hasPosition() ? passage->position().Vector : Platform::Vector3{};
        const float distance = (point - at).Magnitude();
        // The null test lets the first candidate in whatever its distance; on a tie the earlier
        // passage stays.
        if (nearest == nullptr || distance < best) {
            nearest = passage;
            best = distance;
        }
    }
    return nearest;
}

float RoomCostHeuristics::GetDistance(const InstanceId& a, const InstanceId& b, const Platform::Vector3& point) {
    const StructureEntity* passage = GetPassage(a, b, point);
    if (passage == nullptr) return 0.0f; // the leg has no passage and costs the most anyway
    const Platform::Vector3 at = passage->hasPosition() ? passage->position().Vector : Platform::Vector3{};
    // When the point is the position of b itself, both terms are equal: a door 4 away gives 8.
    return (point - at).Magnitude() + (at - PositionOf(b)).Magnitude();
}

LegCost RoomCostHeuristics::Calculate(const InstanceId& a, const InstanceId& b, float distance) {
    for (const InstanceId& id : _passages) {
        if (StructureEntity* passage = Joining(id, a, b)) _buffer.push_back(passage);
    }
    LegCost best;
    bool found = false;
    for (StructureEntity* passage : _buffer) {
        float penalty = 0.0f;
        // A passage without a signal, or with one of 1 or more, has no penalty even if it is
        // locked or blocked. Below 1, closed gives 50, closed and blocked 1550, locked 1550,
        // locked and blocked 3050.
        if (passage->hasSignal() && passage->signal().Value < 1.0) {
            penalty = passage->isLocked() ? LockedPenalty : ClosedPenalty;
            if (passage->isBlocked()) penalty += BlockedPenalty;
        }
        // The distance is the same for every candidate, so the penalty alone decides between them
        // and the first of equals is kept. The added 1 gives even a leg of no length a cost:
        // distance 7 through a closed door is 50 + 7 + 1 = 58.
        const float cost = (penalty + distance) + 1.0f;
        if (!found || cost < best.Cost) {
            best = {cost, passage->id().Value};
            found = true;
        }
    }
    // The buffer is a member to reuse its storage and has to be empty again before the next leg is
    // priced.
    _buffer.clear();
    return best;
}

LegCost RoomCostHeuristics::CalculatePositionToRoom(const InstanceId& source, const InstanceId& destination,
                                                    const Platform::Vector3& start) {
    return Calculate(source, destination, GetDistance(source, destination, start));
}

LegCost RoomCostHeuristics::CalculateRoomToRoom(const InstanceId& source, const InstanceId& destination) {
    return Calculate(source, destination, GetDistance(source, destination, PositionOf(destination)));
}

} // namespace Ui::Guidance
