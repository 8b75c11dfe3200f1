#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

class DeferredMessageContext;

namespace Ecs::DeferredMessage {

// What DeferredMessageInitializer keeps.
struct DeferredMessageInitializerNeeds {
    DeferredMessageContext& _context;
};

// Makes the scene's queue entity when the scene starts: both lists empty, not yet Active.
class DeferredMessageInitializer final : public Platform::Di::IInitializable,
                                         private Platform::Di::Keeps<DeferredMessageInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::DeferredMessage
