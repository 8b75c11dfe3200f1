#pragma once

namespace Ecs::Quests {

// One step of restoring the quests' saved state at start; the steps run in binding order, so the
// quests exist before what refers to them is restored.
class IQuestLoader {
public:
    virtual ~IQuestLoader() = default;
    virtual void Load() = 0;
};

} // namespace Ecs::Quests
