#pragma once

// Least stand-in: the state animations' systems need a resource state machine now; the gatherable
// resources complete it. Until then it consumes nothing and moves nothing.

#include "platform/di/Injection.h"
#include "world/structures/signals/StructureAnimation.h"

namespace Ecs::Structures {

class ResourceFsm final : public IResourceFsm {
public:
    using Injection = Platform::Di::Interfaces<IResourceFsm>;
    void Process(StructureEntity&) override {}
    void SetState(StructureEntity&, EStructureAnimationType) override {}
};

} // namespace Ecs::Structures
