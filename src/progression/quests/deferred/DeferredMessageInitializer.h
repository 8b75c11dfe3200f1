#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

class DeferredMessageContext;

namespace Ecs::DeferredMessage {

// Makes the scene's queue entity when the scene starts: both lists empty, not yet Active.
class DeferredMessageInitializer final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    explicit DeferredMessageInitializer(DeferredMessageContext& context) : _context(context) {}

    void Initialize() override;

private:
    DeferredMessageContext& _context;
};

} // namespace Ecs::DeferredMessage
