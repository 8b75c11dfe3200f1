/*
 * Holds the conditions that decide whether a branch may run, and the signals that have them looked
 * at again. The blackboard kinds subscribe while they observe and call Evaluate when a key they
 * read changes; the timed kinds call it when their timer expires. A timer is added to the tree for
 * as long as it is needed: TimeLimit does so from entry to exit, Cooldown from exit to expiry.
 */
#include "ai/arbolet/StandardConditionals.h"

#include "ai/arbolet/BehaviourTree.h"
#include "services/logging/NumberText.h"

namespace Arbolet::Standard {

namespace {

void OwnText(const Core::ConditionalAbort& node, std::string& builder) {
    // The qualified name turns off virtual dispatch: a plain call would land in the override that
    // called this and recurse without end.
    node.ConditionalAbort::Description(builder);
    builder += '\n';
}

} // namespace

void BlackboardConditional::OnObserverBegin() {
    // Remembered so that OnObserverEnd takes the observer off the same board it was added to,
    // whatever GetBlackboard returns by then.
    _observed = GetBlackboard();
    if (_observed == nullptr) return;
    _observer = _observed->AddObserver([this](const Core::Blackboard::KeyEvent& event) {
        if (Watches(event.Key)) Evaluate();
    });
}

void BlackboardConditional::OnObserverEnd() {
    if (_observed != nullptr) _observed->RemoveObserver(_observer);
    _observed = nullptr;
    _observer = 0;
}

bool CompareEntries::Condition() {
    const Core::Blackboard* board = GetBlackboard();
    if (board == nullptr || !board->Contains(key1) || !board->Contains(key2)) return false;
    const Core::BlackboardValue* first = board->Get(key1);
    const Core::BlackboardValue* second = board->Get(key2);
    // An unset entry reads as none.
    const bool firstNone = first == nullptr || Core::IsNone(*first);
    const bool secondNone = second == nullptr || Core::IsNone(*second);
    // Two none values are equal, and a none and a set value are not: with compareInequality, an
    // unset key1 against a key2 of 5 gives true.
    const bool equal = firstNone ? secondNone : !secondNone && *first == *second;
    return compareInequality ? !equal : equal;
}

void CompareEntries::Description(std::string& builder) const {
    OwnText(*this, builder);
    if (key1.empty() || key2.empty())
        builder += "Keys are not set";
    else
        builder += "Compare " + key1 + " and " + key2;
}

bool IsValueSet::Condition() {
    const Core::Blackboard* board = GetBlackboard();
    return board != nullptr && board->IsSet(key);
}

void IsValueSet::Description(std::string& builder) const {
    OwnText(*this, builder);
    if (key.empty())
        builder += "No key is set to check";
    else
        builder += "Blackboard key: " + key;
}

bool IsValueOfType::Condition() {
    const Core::Blackboard* board = GetBlackboard();
    if (!type.has_value() || board == nullptr || !board->Contains(key)) return false;
    const Core::BlackboardValue* value = board->Get(key);
    // An entry that exists but is none has no type to match, so it is ruled out before the
    // alternatives are compared.
    return value != nullptr && !Core::IsNone(*value) && value->index() == type->Alternative;
}

void IsValueOfType::Description(std::string& builder) const {
    OwnText(*this, builder);
    if (key.empty()) {
        builder += "No key is set to check";
        return;
    }
    builder += "Blackboard key " + key + " is " + (type.has_value() ? Utility::TypeExtensions::NiceName(*type) : "");
}

void Cooldown::OnStart() {
    timer.OnTimeout.Clear();
    timer.OnTimeout.Subscribe([this] { RemoveTimerFromTreeTick(); });
}

void Cooldown::OnEnter() {
    // Never active and never observing: only the expiry looks at the condition.
    if (timer.IsDone()) Decorator::OnEnter();
}

BehaviourNode::Status Cooldown::Run() {
    // The lock is tested before the child's status, which may still be the one from the run that
    // started the lock.
    if (timer.IsRunning) return Status::Failure;
    return LastChildExitStatus().value_or(Status::Failure);
}

// Leaving while the timer still counts changes nothing, so a try refused by the lock does not
// prolong it.
void Cooldown::OnExit() {
    // The lock starts when the branch ends, not when it begins.
    if (!timer.IsDone()) return;
    // The timer stays with the tree after this node has exited, since the lock has to run down
    // while other branches run.
    Tree()->AddTimer(&timer);
    timer.Start(&Tree()->Random());
}

void Cooldown::RemoveTimerFromTreeTick() {
    Tree()->RemoveTimer(&timer);
    Evaluate();
}

void Cooldown::Description(std::string& builder) const {
    OwnText(*this, builder);
    builder += "Lock execution for " + Logging::Fixed2(timer.Interval) + "s";
}

void TimeLimit::OnStart() {
    Timer.OnTimeout.Clear();
    // On expiry Condition turns false, and with the abort type fixed to Self that aborts this
    // node's own branch.
    Timer.OnTimeout.Subscribe([this] { Evaluate(); });
}

void TimeLimit::OnEnter() {
    Tree()->AddTimer(&Timer);
    // Started before the base's OnEnter because Condition reads the timer: one left done by the
    // last entry would make the condition false at once.
    Timer.Start(&Tree()->Random());
    ConditionalAbort::OnEnter();
}

void TimeLimit::OnExit() {
    Tree()->RemoveTimer(&Timer);
    ConditionalAbort::OnExit();
}

void TimeLimit::Description(std::string& builder) const {
    OwnText(*this, builder);
    builder += "Abort and fail after " + Logging::Fixed2(Timer.Interval) + "s";
}

} // namespace Arbolet::Standard
