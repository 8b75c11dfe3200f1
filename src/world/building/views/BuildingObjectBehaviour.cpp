/*
 * Reads a piece's name, position and vertical angle from its own scene object on each call;
 * nothing is cached, so a moved object reports its new pose.
 */
#include "world/building/views/BuildingObjectBehaviour.h"

#include "platform/engine/WorldPose.h"
#include "world/building/placement/BuildingExtensions.h"

namespace Ecs::Building {

std::string BuildingObjectBehaviour::Name() const { return Owner().Name(); }

Platform::Vector3 BuildingObjectBehaviour::Position() const { return Platform::Engine::PoseOf(Owner()).position; }

float BuildingObjectBehaviour::Angle() const {
    return BuildingExtensions::VerticalAngle(Platform::Engine::PoseOf(Owner()).rotation);
}

} // namespace Ecs::Building
