#pragma once

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Shared {

// What SharedCleanSystem keeps.
struct SharedCleanSystemNeeds {
    SharedContext& _context;
};

// Destroys the Shared entities marked Destroyed, in the clean-up phase of the project runner.
// It walks a reusable copy of the group, so destroying does not disturb the walk.
class SharedCleanSystem : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                          private Platform::Di::Keeps<SharedCleanSystemNeeds> {
public:
    explicit SharedCleanSystem(const SharedCleanSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<SharedEntity>& _group;
    std::vector<SharedEntity*> _buffer;
};

} // namespace Ecs::Shared
