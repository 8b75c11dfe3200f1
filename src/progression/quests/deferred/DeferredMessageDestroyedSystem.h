#pragma once

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::DeferredMessage {

// Destroys the ended messages (Destroyed) at the end of the frame.
class DeferredMessageDestroyedSystem final : public Ecs::AExecuteSystem {
public:
    explicit DeferredMessageDestroyedSystem(DeferredMessageContext& context);

    void Execute() override;

private:
    Platform::Ecs::Group<DeferredMessageEntity>& _destroyed;
    // Reused every frame, so the clean-up allocates nothing once warm.
    std::vector<DeferredMessageEntity*> _buffer;
};

} // namespace Ecs::DeferredMessage
