/*
 * Gates a child behind a condition and, while observing, can abort a running branch when that
 * condition changes. OnEnter starts observing and tests the condition; Evaluate tests it again and
 * uses _isActive to choose between aborting its own branch and a lower-priority one.
 */
#include "ai/arbolet/ConditionalAbort.h"

#include "ai/arbolet/BehaviourIterator.h"

namespace Arbolet::Core {

std::string ToString(AbortType type) {
    switch (type) {
    case AbortType::None:
        return "None";
    case AbortType::LowerPriority:
        return "LowerPriority";
    case AbortType::Self:
        return "Self";
    case AbortType::Both:
        return "Both";
    }
    // A value outside the four names is written as its number.
    return std::to_string(static_cast<std::int32_t>(type));
}

void ConditionalAbort::OnEnter() {
    _isActive = true;
    // Observing may have outlasted the previous exit, so it is not begun twice.
    if (abortType != AbortType::None && !_isObserving) {
        _isObserving = true;
        OnObserverBegin();
    }
    _conditionResult = Condition();
    if (_conditionResult) Decorator::OnEnter();
}

BehaviourNode::Status ConditionalAbort::Run() {
    // Without a child result, the condition alone decides the status.
    if (const auto childStatus = LastChildExitStatus()) return *childStatus;
    return _conditionResult ? Status::Success : Status::Failure;
}

void ConditionalAbort::OnExit() {
    // The other two types go on observing after exit, until the composite parent exits, so they
    // can still interrupt later siblings.
    if (abortType == AbortType::None || abortType == AbortType::Self) EndObserving();
    _isActive = false;
}

void ConditionalAbort::OnCompositeParentExit() {
    EndObserving();
    Decorator::OnCompositeParentExit();
}

void ConditionalAbort::EndObserving() {
    if (!_isObserving) return;
    _isObserving = false;
    OnObserverEnd();
}

void ConditionalAbort::Description(std::string& builder) const {
    builder += "Aborts ";
    builder += ToString(abortType);
    builder += '\n';
}

void ConditionalAbort::Evaluate() {
    _conditionResult = Condition();
    if (!_conditionResult && _isActive)
        AbortCurrentBranch();
    else if (_conditionResult && !_isActive)
        AbortLowerPriorityBranch();
}

void ConditionalAbort::AbortCurrentBranch() {
    if (abortType != AbortType::Self && abortType != AbortType::Both) return;
    if (Iterator != nullptr) Iterator->AbortRunningChildBranch(Parent, ChildOrder());
}

void ConditionalAbort::AbortLowerPriorityBranch() {
    if (abortType != AbortType::LowerPriority && abortType != AbortType::Both) return;
    std::int32_t branchIndex = 0;
    Composite* composite = GetCompositeParent(branchIndex);
    // Only a composite that has moved past this branch is interrupted: branch 0 aborts running
    // child 2, but not the reverse.
    if (composite != nullptr && branchIndex < composite->CurrentChildIndex && Iterator != nullptr)
        Iterator->AbortRunningChildBranch(composite, branchIndex);
}

Composite* ConditionalAbort::GetCompositeParent(std::int32_t& branchIndex) const {
    BehaviourNode* parent = Parent;
    branchIndex = ChildOrder();
    while (parent != nullptr && !parent->IsComposite()) {
        // The index becomes that of the ancestor directly below the composite: if this node is
        // child 0 of a decorator that is the composite's child 1, the result is 1.
        branchIndex = parent->ChildOrder();
        parent = parent->Parent;
    }
    return parent != nullptr ? static_cast<Composite*>(parent) : nullptr;
}

} // namespace Arbolet::Core
