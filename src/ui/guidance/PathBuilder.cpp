/*
 * Converts a list of passage ids into waypoints, with both public methods sharing Build and
 * differing only in which side of a passage they pick.
 */
#include "ui/guidance/PathBuilder.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Ui::Guidance {

std::vector<Platform::Vector3> PathBuilder::BuildPathTo(const InstanceId& room, const LocationAddress& address,
                                                        const std::vector<InstanceId>* passages) {
    return Build(room, address, passages, true);
}

std::vector<Platform::Vector3> PathBuilder::BuildPathFrom(const InstanceId& room, const LocationAddress& address,
                                                          const std::vector<InstanceId>* passages) {
    return Build(room, address, passages, false);
}

std::vector<Platform::Vector3> PathBuilder::Build(const InstanceId& room, const LocationAddress& address,
                                                  const std::vector<InstanceId>* passages, bool towards) {
    std::vector<Platform::Vector3> points;
    // Null passages are accepted and leave the target as the only waypoint.
    points.reserve(passages != nullptr ? passages->size() + 2 : 2);
    if (passages != nullptr) {
        for (const InstanceId& id : *passages) {
            const StructureEntity* passage = GetEntityWithId(_structures, id);
            if (passage == nullptr || !passage->hasPassage() || !passage->hasPassagePositions()) continue;
            const bool fromRoom = passage->passage().From == room;
            const auto& sides = passage->passagePositions();
            // Towards, a passage whose From is the room gives To, and any other gives From. With
            // towards false the picks swap: From for the room's own passage, To for the rest.
            points.push_back(fromRoom == towards ? sides.To : sides.From);
        }
    }
    // Added even when the dereferencer finds nothing, so the result is never empty and its last
    // point is always the target's.
    points.push_back(_dereferencer.GetTargetPosition(address));
    return points;
}

} // namespace Ui::Guidance
