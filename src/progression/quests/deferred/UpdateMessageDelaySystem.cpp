/*
 * Takes each frame's delta off the Delay of the waiting messages. TryShowMessage answers Waits for
 * as long as a message has that component, so removing it is what lets the scan offer the message
 * to its handler.
 */
#include "progression/quests/deferred/UpdateMessageDelaySystem.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "platform/engine/Time.h"

namespace Ecs::DeferredMessage {

UpdateMessageDelaySystem::UpdateMessageDelaySystem(const UpdateMessageDelaySystemNeeds& needs)
    : Keeps(needs), _delayed(needs._context.GetGroup(DeferredMessageMatcher::Delay())) {}

void UpdateMessageDelaySystem::Execute() {
    const float delta = _time.DeltaTime();
    for (DeferredMessageEntity* message : _delayed.GetEntities(_buffer)) {
        const float left = message->delay().Value - delta;
        // With 0.02 left and a frame of 0.05 the result is -0.03, so the Delay goes; the excess is
        // not carried anywhere.
        if (left <= 0.0f)
            message->RemoveDelay();
        else
            message->ReplaceDelay(left);
    }
    _buffer.clear();
}

} // namespace Ecs::DeferredMessage
