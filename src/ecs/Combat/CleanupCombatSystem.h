#pragma once

#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/ICombatPrefabPool.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Combat {

// What CleanupCombatSystem keeps.
struct CleanupCombatSystemNeeds {
    CombatContext& _context;
    ICombatPrefabPool& _pool;
};

// The end of every Combat entity: in the clean-up phase, each entity flagged Destroyed lets go of
// its pooled effect object (the behaviour forgets it, the object goes back under its Prefab name)
// and of its reparent transform, and is destroyed. It walks a reused copy of the group, so
// destroying does not disturb the walk and nothing is allocated once the buffer has grown.
class CleanupCombatSystem : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                            private Platform::Di::Keeps<CleanupCombatSystemNeeds> {
public:
    explicit CleanupCombatSystem(const CleanupCombatSystemNeeds& needs);

    void Cleanup() override;

private:
    void ReleaseBehaviour(CombatEntity& entity);

    Platform::Ecs::Group<CombatEntity>& _group;
    std::vector<CombatEntity*> _buffer;
};

} // namespace Ecs::Combat
