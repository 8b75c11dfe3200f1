/*
 * Chooses the player's start point by weighing the position in the shared player entity against
 * the starting structures of the location. A start is drawn and marked before the saved position
 * is looked at, so both candidates are known when the choice is made. The exit test then decides
 * whether a saved position may stand.
 */
#include "startup/scenes/PlayerStartedPositionProvider.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Games {

namespace {

using Structures::EStructureType;

// Vectors this close are one point.
constexpr float SameSqrDistance = 1e-10f;

// A component the structure lacks leaves the default in place, such as a rotation of 0 degrees.
StartPoint PointOf(const StructureEntity& structure) {
    StartPoint point;
    if (structure.hasPosition()) point.Position = structure.position().Vector;
    if (structure.hasRotation()) point.Rotation = structure.rotation().Angle;
    return point;
}

} // namespace

StartPoint PlayerStartedPositionProvider::StartPositionAndRotation() {
    const auto& starts = GetEntitiesWithStructure(_structures, EStructureType::StartingPosition);
    StructureEntity* chosen = nullptr;
    if (!starts.Empty()) {
        int index = _random.Range(0, starts.Count());
        for (StructureEntity* start : starts) {
            // The draw counts down along the walk: with three starts and an index of 2, the third
            // is taken.
            if (index-- == 0) {
                chosen = start;
                break;
            }
        }
    }
    // Happens even when the saved place is used in the end.
    if (chosen != nullptr) chosen->isOccupied(true);

    const SharedEntity* player = _shared.Context().playerEntity();
    StartPoint start;
    bool saved = false;
    // A saved position at the origin counts as none; the limit is squared, so it means a length of
    // 0.00001.
    if (player != nullptr && player->hasPosition() && player->position().Vector.SqrMagnitude() >= SameSqrDistance) {
        start.Position = player->position().Vector;
        start.Rotation = player->hasRotation() ? player->rotation().Angle : 0.0f;
        saved = true;
    }
    if (chosen == nullptr) {
        const std::string location =
            player != nullptr && player->hasLocation() ? player->location().Name.ToString() : std::string("?");
        D::Error("[PlayerStartedPositionProvider]", "The location " + location +
                                                        " has no starting position; the player starts at " +
                                                        (saved ? "its saved place" : "the origin"));
        return start;
    }
    // The test point lies one unit above the saved place: (3, 0, 5) is tested at (3, 1, 5). A
    // rejected place loses its rotation too.
    if (!saved || InsideAnExit(start.Position + Platform::Vector3{0.0f, 1.0f, 0.0f})) start = PointOf(*chosen);
    return start;
}

bool PlayerStartedPositionProvider::InsideAnExit(const Platform::Vector3& point) const {
    for (const StructureEntity* exit : GetEntitiesWithStructure(_structures, EStructureType::Exit)) {
        if (!exit->hasCollider()) continue;
        const Platform::Physics::ACollider* collider = exit->collider().Component.Get();
        if (collider == nullptr) continue;
        // The limit is squared, so it reaches about 0.32 units: a gap of 0.3 gives 0.09 and counts
        // as inside, 0.35 gives 0.1225 and does not.
        if ((collider->ClosestPoint(point) - point).SqrMagnitude() < InsideSqrDistance) return true;
    }
    return false;
}

} // namespace Ecs::Games
