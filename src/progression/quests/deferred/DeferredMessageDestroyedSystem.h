#pragma once

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::DeferredMessage {

// What DeferredMessageDestroyedSystem keeps.
struct DeferredMessageDestroyedSystemNeeds {
    DeferredMessageContext& _context;
};

// Destroys the ended messages (Destroyed) at the end of the frame.
class DeferredMessageDestroyedSystem final : public Ecs::AExecuteSystem,
                                             private Platform::Di::Keeps<DeferredMessageDestroyedSystemNeeds> {
public:
    explicit DeferredMessageDestroyedSystem(const DeferredMessageDestroyedSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<DeferredMessageEntity>& _destroyed;
    // Reused every frame, so the clean-up allocates nothing once warm.
    std::vector<DeferredMessageEntity*> _buffer;
};

} // namespace Ecs::DeferredMessage
