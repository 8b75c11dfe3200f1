#pragma once

#include "ecs/Attack/AttackContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Attack {

// What AttackCleanupSystem keeps.
struct AttackCleanupSystemNeeds {
    AttackContext& _context;
};

// Destroys the hits flagged Destroyed, in the clean-up phase: until then, systems later in the
// frame still find them through the "Target" index. It walks a reused copy of the group.
class AttackCleanupSystem : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                            private Platform::Di::Keeps<AttackCleanupSystemNeeds> {
public:
    explicit AttackCleanupSystem(const AttackCleanupSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<AttackEntity>& _group;
    std::vector<AttackEntity*> _buffer;
};

} // namespace Ecs::Attack
