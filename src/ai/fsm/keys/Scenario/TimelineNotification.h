#pragma once

// Least stand-in: the ScenarioFsm components need these types now; the timelines' owner completes
// the receiver behaviour and the notifications it hands on.

#include "platform/engine/SceneObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Scenario {

// A notification a playing timeline sends (a marker reached).
class ITimelineNotification {
public:
    virtual ~ITimelineNotification() = default;
};

// The scene behaviour that receives a timeline's notifications. The name is the scene assets' own.
class TimelineNotificationRecieverBehaviour : public Platform::Engine::ABehaviour {};

using TimelineNotificationRecieverBehaviourRef = Platform::Engine::Ref<TimelineNotificationRecieverBehaviour>;

// One received notification (shared with its timeline asset) and the scene object it came with,
// which reads as gone once destroyed.
using TimelineNotificationEntry =
    std::pair<std::shared_ptr<const ITimelineNotification>, Platform::Engine::Ref<Platform::Engine::SceneObject>>;

} // namespace Ecs::Scenario
