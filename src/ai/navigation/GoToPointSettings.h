#pragma once

namespace Ecs::Games::Agents {

// How walks to a point end: a project settings asset.
class GoToPointSettings {
public:
    // Arrival tolerance, in world units along the path.
    float DistanceDelta = 0.1f;
    // Degrees a creature may be off a command's direction before it turns.
    float RotateIgnoreRadius = 10.0f;
};

} // namespace Ecs::Games::Agents
