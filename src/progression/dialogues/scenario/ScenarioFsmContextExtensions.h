#pragma once

#include "ai/fsm/keys/BlackboardValue.h"
#include "core/collections/APooledList.h"
#include "core/ids/InstanceId.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "platform/ecs/Group.h"

#include <string>
#include <string_view>
#include <variant>

namespace Ecs::Scenario {

// A pooled list of brains: take it with GetPooledEntities and Dispose it (or hold it in a Scope).
using ScenarioFsmPooledList = Zelk::Extensions::APooledList<ScenarioFsmEntity*>;

// Helpers of the scenario contexts and brains, all static.
struct ScenarioFsmContextExtensions {
    // A new brain: a new id and an empty trigger list.
    static ScenarioFsmEntity& Create(ScenarioFsmContext& context);

    // Posts an event to the brain: appended (duplicates kept), without replacing the component, so
    // nothing is woken; the next step reads the list.
    static ScenarioFsmEntity& AddTrigger(ScenarioFsmEntity& brain, const std::string& trigger);

    // The writers store in the brain's blackboard, then replace the component with the same
    // dictionary, so its listeners fire even when nothing changed.
    static void SetBlackboardValue(ScenarioFsmEntity& brain, const std::string& key, Fsm::BlackboardValue value);
    static void RemoveBlackboardValue(ScenarioFsmEntity& brain, const std::string& key);
    static void ClearBlackboard(ScenarioFsmEntity& brain);
    static bool BlackboardContains(const ScenarioFsmEntity& brain, const std::string& key);

    // The stored value; a missing key, or a value of another kind, throws.
    template <typename T>
    static T GetBlackboardValue(const ScenarioFsmEntity& brain, const std::string& key) {
        const Fsm::BlackboardValue* stored = Find(brain, key);
        if (stored == nullptr) ThrowMissing(key);
        return As<T>(*stored, key);
    }
    // The stored value, or the kind's default when the key is missing; another kind throws.
    template <typename T>
    static T FindBlackboardValue(const ScenarioFsmEntity& brain, const std::string& key) {
        const Fsm::BlackboardValue* stored = Find(brain, key);
        if (stored == nullptr) return T{};
        return As<T>(*stored, key);
    }

    // A declared variable's value, read through its value source; an undeclared name throws.
    static Fsm::BlackboardObject GetVariable(ScenarioFsmEntity& brain, const std::string& name);
    static void SetVariable(ScenarioFsmEntity& brain, const std::string& name, const Fsm::BlackboardObject& value);
    // The typed forms (bool, double, Platform::Vector3, or an entity pointer); a value of another kind throws,
    // naming the variable.
    template <typename T>
    static T GetVariable(ScenarioFsmEntity& brain, const std::string& name) {
        const Fsm::BlackboardObject value = GetVariable(brain, name);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        ThrowVariableKind(name);
    }

    // The first situational tutorial in its active phase, or null.
    static ScenarioFsmEntity* FindActiveSituationalTutorial(ScenarioFsmContext& context);

    // A pooled snapshot of the group's brains.
    static ScenarioFsmPooledList& GetPooledEntities(Platform::Ecs::Group<ScenarioFsmEntity>& group);

    // "a bool", "a float", ...: the kind of a stored value, for messages.
    static std::string_view KindName(const Fsm::BlackboardValue& value);

private:
    static const Fsm::BlackboardValue* Find(const ScenarioFsmEntity& brain, const std::string& key);
    [[noreturn]] static void ThrowMissing(const std::string& key);
    [[noreturn]] static void ThrowVariableKind(const std::string& name);
    [[noreturn]] static void ThrowKind(const std::string& key, const Fsm::BlackboardValue& stored, std::size_t wanted);

    template <typename T>
    static T As(const Fsm::BlackboardValue& stored, const std::string& key) {
        if (const T* value = std::get_if<T>(&stored)) return *value;
        ThrowKind(key, stored, Fsm::BlackboardValue(T{}).index());
    }
};

} // namespace Ecs::Scenario
