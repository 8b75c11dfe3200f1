#pragma once

namespace Ecs::Npc {

// One sense of the creatures (vision, hearing, the wariness each feeds, following). The frame runner
// never ticks these: the sensor runner calls them once a frame, in binding order, unless the NPCs
// are paused.
class IAgentSensorSystem {
public:
    virtual ~IAgentSensorSystem() = default;

    virtual void Execute() = 0;
};

} // namespace Ecs::Npc
