/*
 * Averages the members' current world positions by weight, afresh on each call; the radius plays
 * no part.
 */
#include "platform/camera/TargetGroup.h"

#include "platform/engine/WorldPose.h"

namespace Platform::Cameras {

void TargetGroup::AddMember(Engine::SceneObject& target, float weight, float radius) {
    _members.push_back({target.GetRef(), weight, radius});
}

std::optional<Vector3> TargetGroup::Center() const {
    Vector3 sum;
    float weights = 0.0f;
    for (const Member& member : _members) {
        const Engine::SceneObject* target = member.Target.Get();
        if (target == nullptr || member.Weight <= 0.0f) continue;
        sum += Engine::PoseOf(*target).position * member.Weight;
        weights += member.Weight;
    }
    // Also covers an empty group, and keeps the division below from dividing by zero.
    if (weights <= 0.0f) return std::nullopt;
    // Weights 1 and 3 at x = 0 and x = 8 give 24 / 4 = 6.
    return sum / weights;
}

} // namespace Platform::Cameras
