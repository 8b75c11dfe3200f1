#pragma once

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::DeferredMessage {

// What UpdateMessageDelaySystem keeps.
struct UpdateMessageDelaySystemNeeds {
    DeferredMessageContext& _context;
    Platform::Engine::ITime& _time;
};

// Counts every message's Delay down by the frame's scaled time, so a stopped game holds it; at 0
// or below the Delay goes and the message may be shown.
class UpdateMessageDelaySystem final : public Ecs::AExecuteSystem,
                                       private Platform::Di::Keeps<UpdateMessageDelaySystemNeeds> {
public:
    explicit UpdateMessageDelaySystem(const UpdateMessageDelaySystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<DeferredMessageEntity>& _delayed;
    std::vector<DeferredMessageEntity*> _buffer;
};

} // namespace Ecs::DeferredMessage
