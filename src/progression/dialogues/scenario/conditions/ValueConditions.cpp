/*
 * Decides transitions from the brain's own state, timeline markers, blackboard and variables, and
 * from statistics and real time. Kinds that implement Test leave the flip by Invert to their base;
 * those that override Check directly cannot be inverted. The checks only read, except that a
 * matched timeline marker may empty the brain's list.
 */
#include "progression/dialogues/scenario/conditions/ValueConditions.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

#include <cmath>

namespace Ecs::Scenario {

bool ActiveStateCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    return brain.isActiveState();
}

bool TimelineNotificationsRecievedCondition::Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&,
                                                   ScenarioFsmStateEntity*) const {
    if (!brain.hasTimelineNotification()) return false;
    auto& notifications = brain.timelineNotification().Notifications;
    for (const TimelineNotificationEntry& entry : notifications) {
        // The cast gives null for other notification types and for an empty pointer, and both are
        // skipped.
        const auto* marker = dynamic_cast<const TimelineMarkerNotification*>(entry.first.get());
        if (marker == nullptr || marker->Marker.id != Name) continue;
        // Drops every waiting notification, not just the match, so a later check for another
        // marker finds nothing. It also destroys the entry being looked at, so the loop must end
        // here.
        if (ClearAfterSuccess) notifications.clear();
        return true;
    }
    return false;
}

bool CompareDoubleValueCondition::Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&,
                                        ScenarioFsmStateEntity*) const {
    return Compare(CompareType, ScenarioFsmContextExtensions::GetVariable<double>(brain, Value),
                   ScenarioFsmContextExtensions::GetVariable<double>(brain, Other));
}

bool CompareDoubleValueCondition::Compare(ECompareType type, double a, double b) {
    switch (type) {
    case ECompareType::Equal:
        // Only the equality cases use the tolerance. 1.0 and 1.0005 count as equal, yet LessThan
        // also holds for them.
        return std::fabs(a - b) < Tolerance;
    case ECompareType::NotEqual:
        return std::fabs(a - b) > Tolerance;
    case ECompareType::LessThan:
        return a < b;
    case ECompareType::LessThanOrEqual:
        return a <= b;
    case ECompareType::GreaterThan:
        return a > b;
    case ECompareType::GreaterThanOrEqual:
        return a >= b;
    }
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'type', " +
                              std::to_string(static_cast<int>(type)) + ")");
}

bool CheckStatisticsCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    // Compared in single precision, where large totals lose units: 16777217 becomes 16777216.
    return Fsm::FsmContextExtensions::Test(Condition, static_cast<float>(Statistic(StatisticsKey).Total),
                                           ComparedValue);
}

bool StatisticsIncreasedCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    // The kept value is only read, so the condition holds until a newer total is stored: with 3
    // kept, a total of 4 passes each time.
    return Statistic(StatisticsKey).Total >
           ScenarioFsmContextExtensions::FindBlackboardValue<double>(brain, StatisticsKey);
}

namespace Scene {

bool PauseCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    const float startedAt = ScenarioFsmContextExtensions::GetBlackboardValue<float>(brain, StartAtVariable);
    const float now = static_cast<float>(Dependencies().Resolve<Platform::Engine::ITime>().RealtimeSinceStartup());
    // The comparison is strict: started at 10 with a Duration of 5, it fails at 15 and passes just
    // after.
    return now - startedAt > Duration;
}

} // namespace Scene

} // namespace Ecs::Scenario
