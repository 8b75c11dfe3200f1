/*
 * Keeps a timer in the tree's list from entry to exit and calls ServiceTick at each timeout.
 * OnStart has to come first, since it makes the subscription and sets the timer to restart itself.
 */
#include "ai/arbolet/Service.h"

#include "ai/arbolet/BehaviourTree.h"
#include "services/logging/NumberText.h"

namespace Arbolet::Core {

void Service::OnStart() {
    // A tree started again runs every OnStart again: the tick is subscribed once, not once a start.
    if (_tick != 0) timer.OnTimeout.Unsubscribe(_tick);
    _tick = timer.OnTimeout.Subscribe([this] { ServiceTick(); });
    timer.AutoRestart = true;
}

void Service::OnEnter() {
    Tree()->AddTimer(&timer);
    // Without restartTimerOnEnter, a timer that is not done goes on from where the last exit left
    // it.
    if (timer.IsDone() || restartTimerOnEnter) timer.Start(&Tree()->Random());
    Decorator::OnEnter();
}

void Service::OnExit() { Tree()->RemoveTimer(&timer); }

BehaviourNode::Status Service::Run() { return LastChildExitStatus().value_or(Status::Failure); }

void Service::Description(std::string& builder) const {
    builder += "Tick ";
    if (timer.deviation == 0.0f) {
        Logging::AppendFixed2(builder, timer.Interval);
        builder += "s";
    } else {
        // An interval of 2 with a deviation of 0.5 shows the bounds 1.5 and 2.5.
        Logging::AppendFixed2(builder, timer.Interval - timer.deviation);
        builder += "s - ";
        Logging::AppendFixed2(builder, timer.Interval + timer.deviation);
        builder += "s";
    }
    builder += '\n';
    builder += restartTimerOnEnter ? "Restart timer on enter" : "Resume timer on enter";
}

} // namespace Arbolet::Core
