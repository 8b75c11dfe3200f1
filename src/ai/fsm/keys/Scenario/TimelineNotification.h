#pragma once

// The timelines' notifications as a scenario brain keeps them, and the scene behaviour that hands
// them to its linked brain. The behaviour's link to a brain is made in the scenario area.

#include "platform/anim/SequencePlayer.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <utility>
#include <vector>

class ScenarioFsmEntity;

namespace Ecs::Scenario {

// A notification a playing timeline sends (a marker reached).
class ITimelineNotification {
public:
    virtual ~ITimelineNotification() = default;
};

// A timeline's marker, as it reached the receiver.
class TimelineMarkerNotification final : public ITimelineNotification {
public:
    explicit TimelineMarkerNotification(Platform::Anim::SequenceMarker marker) : Marker(std::move(marker)) {}
    const Platform::Anim::SequenceMarker Marker;
};

// One received notification (shared with its timeline asset) and the scene object it came with,
// which reads as gone once destroyed.
using TimelineNotificationEntry =
    std::pair<std::shared_ptr<const ITimelineNotification>, Platform::Engine::Ref<Platform::Engine::SceneObject>>;

// Where a linked receiver puts what it receives; the scenario area's link to a brain.
class ITimelineNotificationSink {
public:
    virtual ~ITimelineNotificationSink() = default;
    virtual void Append(TimelineNotificationEntry entry) = 0;
};

// The scene behaviour beside a timeline: once linked to a brain it appends every notification to
// the brain's list; unlinked, or after the brain has ended, it ignores them. The name is the scene
// assets' own.
class TimelineNotificationRecieverBehaviour : public Platform::Engine::ABehaviour,
                                              public Platform::Anim::INotificationReceiver {
public:
    // Remembers the brain and gives it an empty notification list; a brain is linked once, and a
    // second link is refused. Defined with the scenario machines.
    void Link(ScenarioFsmEntity& brain);
    bool IsLinked() const { return _sink != nullptr; }

    void OnNotify(Platform::Anim::SequencePlayer& origin, const Platform::Anim::SequenceMarker& marker) override {
        if (_sink == nullptr) return;
        _sink->Append({std::make_shared<TimelineMarkerNotification>(marker), origin.Owner().GetRef()});
    }

protected:
    void OnDestroy() override { _sink.reset(); }

private:
    std::unique_ptr<ITimelineNotificationSink> _sink;
};

using TimelineNotificationRecieverBehaviourRef = Platform::Engine::Ref<TimelineNotificationRecieverBehaviour>;

} // namespace Ecs::Scenario
