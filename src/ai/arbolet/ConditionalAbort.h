#pragma once

#include "ai/arbolet/BehaviourNode.h"

#include <cstdint>
#include <string>

namespace Arbolet::Core {

enum class AbortType : std::int32_t { None = 0, LowerPriority = 1, Self = 2, Both = 3 };

std::string ToString(AbortType type);

// Runs its child only while its condition holds and, by its abort type, watches the condition:
// Self aborts its own branch when the condition fails, LowerPriority restarts its branch when the
// condition comes true while a later sibling runs, Both does both.
class ConditionalAbort : public Decorator {
public:
    AbortType abortType = AbortType::None;

    bool IsObserving() const { return _isObserving; }
    bool IsActive() const { return _isActive; }

    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    void OnCompositeParentExit() override;
    // "Aborts <type>" and a line break; kinds append their own summary after it.
    void Description(std::string& builder) const override;

    virtual bool Condition() = 0;
    // Subscribe to and unsubscribe from whatever can change the condition.
    virtual void OnObserverBegin() {}
    virtual void OnObserverEnd() {}

    // A kind calls this when something its condition reads has changed.
    void Evaluate();

protected:
    ConditionalAbort() = default;
    ConditionalAbort(const ConditionalAbort& other) : Decorator(other), abortType(other.abortType) {}

    void AbortCurrentBranch();
    void AbortLowerPriorityBranch();
    // The nearest composite above, with the index of the branch this node is in; none at the root.
    Composite* GetCompositeParent(std::int32_t& branchIndex) const;

    bool _conditionResult = false;

private:
    void EndObserving();

    bool _isObserving = false;
    bool _isActive = false;
};

} // namespace Arbolet::Core
