#pragma once

#include "ai/arbolet/Blackboard.h"
#include "ai/arbolet/ConditionalAbort.h"
#include "ai/arbolet/Timer.h"
#include "ai/arbolet/TypeExtensions.h"

#include <memory>
#include <optional>
#include <string>

namespace Arbolet::Standard {

using Core::BehaviourNode;

// A conditional decorator that re-evaluates on the blackboard notices of the keys it reads.
class BlackboardConditional : public Core::ConditionalAbort {
public:
    void OnObserverBegin() override;
    void OnObserverEnd() override;

protected:
    BlackboardConditional() = default;
    BlackboardConditional(const BlackboardConditional& other) : ConditionalAbort(other) {}

    virtual bool Watches(std::string_view key) const = 0;

private:
    Core::Blackboard::ObserverToken _observer = 0;
    Core::Blackboard* _observed = nullptr;
};

// Two entries equal (or unequal); false while either is absent. A none first value equals only none.
class CompareEntries final : public BlackboardConditional {
public:
    CompareEntries() = default;
    CompareEntries(const CompareEntries& other)
        : BlackboardConditional(other), key1(other.key1), key2(other.key2), compareInequality(other.compareInequality) {
    }
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CompareEntries>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override;

    std::string key1;
    std::string key2;
    bool compareInequality = false;

protected:
    bool Watches(std::string_view key) const override { return key == key1 || key == key2; }
};

class IsValueSet final : public BlackboardConditional {
public:
    IsValueSet() = default;
    IsValueSet(const IsValueSet& other) : BlackboardConditional(other), key(other.key) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<IsValueSet>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override;

    std::string key;

protected:
    bool Watches(std::string_view watched) const override { return watched == key; }
};

// The entry holds a value of exactly `type`.
class IsValueOfType final : public BlackboardConditional {
public:
    IsValueOfType() = default;
    IsValueOfType(const IsValueOfType& other)
        : BlackboardConditional(other), key(other.key), type(other.type), typeName(other.typeName) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<IsValueOfType>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override;

    // Before storing: the stored name from `type`. After loading: `type` from the stored name.
    void OnBeforeSerialize() { typeName = type.has_value() ? type->FullName : std::string(); }
    void OnAfterDeserialize() { type = Utility::TypeExtensions::FindValueType(typeName); }
    std::string OnAfterLoad() override {
        OnAfterDeserialize();
        return {};
    }

    std::string key;
    std::optional<Utility::ValueType> type;
    std::string typeName; // "typename" in a tree file

protected:
    bool Watches(std::string_view watched) const override { return watched == key; }
};

// Locks its branch for the timer's interval once the branch has ended.
class Cooldown final : public Core::ConditionalAbort {
public:
    Cooldown() = default;
    Cooldown(const Cooldown& other) : ConditionalAbort(other), timer(other.timer) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Cooldown>(*this); }

    void OnStart() override;
    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    bool Condition() override { return timer.IsDone(); }
    void Description(std::string& builder) const override;

    Utility::Timer timer;

private:
    void RemoveTimerFromTreeTick();
};

// Aborts and restarts its branch each time the timer runs out.
class TimeLimit final : public Core::ConditionalAbort {
public:
    TimeLimit() { abortType = Core::AbortType::Self; }
    TimeLimit(const TimeLimit& other) : ConditionalAbort(other), Timer(other.Timer) {
        abortType = Core::AbortType::Self;
    }
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<TimeLimit>(*this); }

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    bool Condition() override { return !Timer.IsDone(); }
    std::string OnAfterLoad() override {
        abortType = Core::AbortType::Self; // whatever the file says
        return {};
    }
    void Description(std::string& builder) const override;

    Utility::Timer Timer;
};

} // namespace Arbolet::Standard
