/*
 * Creates scenario brains and gives access to their triggers, blackboard and variables. The
 * blackboard is free storage that appears on the first write, while a variable must be declared by
 * the state machine and is reached through its value source. Blackboard reads go through Find and
 * leave the brain unchanged; the Throw helpers serve the typed templates in the header.
 */
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <vector>

namespace Ecs::Scenario {

namespace {

// Indexed by BlackboardValue::index(), so the order must follow the variant's alternatives: index
// 0 gives "a bool", index 4 "a text". A new alternative needs its name at the same position, or
// KindName would read the wrong entry or run past the end.
constexpr std::string_view KindNames[] = {"a bool", "a float", "a double", "an id", "a text", "a vector"};

Platform::InsertionOrderedMap<std::string, Fsm::BlackboardValue>& Blackboard(ScenarioFsmEntity& brain) {
    if (!brain.hasScenarioBlackboard()) brain.AddScenarioBlackboard({});
    return brain.scenarioBlackboard().Dictionary;
}

// A missing variables component, an unknown name, an empty declaration and a declaration without a
// value source all end in the same exception, so callers may use the Value of the result without a
// check.
const Fsm::BlackboardVariable& Variable(ScenarioFsmEntity& brain, const std::string& name) {
    if (brain.hasFsmVariables()) {
        if (const Fsm::BlackboardVariableRef* found = brain.fsmVariables().Dictionary.Find(name)) {
            if (*found && (*found)->Value) return **found;
        }
    }
    throw Platform::Exception("[ScenarioFsmContextExtensions] The state machine declares no variable '" + name + "'");
}

} // namespace

ScenarioFsmEntity& ScenarioFsmContextExtensions::Create(ScenarioFsmContext& context) {
    ScenarioFsmEntity& brain = *context.CreateEntity();
    brain.AddId(Gaming::InstanceIdGenerator::GetNext());
    // AddTrigger pushes into this list without checking for the component, so each brain needs it
    // from the start.
    brain.AddTransitionTriggers(std::vector<std::string>{});
    return brain;
}

ScenarioFsmEntity& ScenarioFsmContextExtensions::AddTrigger(ScenarioFsmEntity& brain, const std::string& trigger) {
    brain.transitionTriggers().List.push_back(trigger);
    return brain;
}

void ScenarioFsmContextExtensions::SetBlackboardValue(ScenarioFsmEntity& brain, const std::string& key,
                                                      Fsm::BlackboardValue value) {
    auto& blackboard = Blackboard(brain);
    blackboard.Set(key, std::move(value));
    brain.ReplaceScenarioBlackboard(blackboard);
}

// Like the other writers, this first gives a brain without a blackboard an empty one, so removing
// a key that was never set still leaves the component behind.
void ScenarioFsmContextExtensions::RemoveBlackboardValue(ScenarioFsmEntity& brain, const std::string& key) {
    auto& blackboard = Blackboard(brain);
    blackboard.Erase(key);
    brain.ReplaceScenarioBlackboard(blackboard);
}

void ScenarioFsmContextExtensions::ClearBlackboard(ScenarioFsmEntity& brain) {
    auto& blackboard = Blackboard(brain);
    blackboard.Clear();
    brain.ReplaceScenarioBlackboard(blackboard);
}

bool ScenarioFsmContextExtensions::BlackboardContains(const ScenarioFsmEntity& brain, const std::string& key) {
    return Find(brain, key) != nullptr;
}

// Null stands both for a brain without a blackboard and for a missing key. The pointer leads into
// the component's dictionary, so use it before the blackboard is written again.
const Fsm::BlackboardValue* ScenarioFsmContextExtensions::Find(const ScenarioFsmEntity& brain, const std::string& key) {
    if (!brain.hasScenarioBlackboard()) return nullptr;
    return brain.scenarioBlackboard().Dictionary.Find(key);
}

void ScenarioFsmContextExtensions::ThrowMissing(const std::string& key) {
    throw Platform::Exception("Value with key: '" + key + "' is not in the blackboard!");
}

void ScenarioFsmContextExtensions::ThrowVariableKind(const std::string& name) {
    throw Platform::Exception("[ScenarioFsmContextExtensions] The variable '" + name +
                              "' holds a value of another kind");
}

// The wanted kind comes as a variant index, which As gets by wrapping a default T. A float stored
// under "speed" but asked for as a bool gives "The blackboard value with key: 'speed' is a float,
// not a bool!".
void ScenarioFsmContextExtensions::ThrowKind(const std::string& key, const Fsm::BlackboardValue& stored,
                                             std::size_t wanted) {
    throw Platform::Exception("The blackboard value with key: '" + key + "' is " + std::string(KindName(stored)) +
                              ", not " + std::string(KindNames[wanted]) + "!");
}

std::string_view ScenarioFsmContextExtensions::KindName(const Fsm::BlackboardValue& value) {
    return KindNames[value.index()];
}

Fsm::BlackboardObject ScenarioFsmContextExtensions::GetVariable(ScenarioFsmEntity& brain, const std::string& name) {
    return Variable(brain, name).Value->Get(brain, name);
}

void ScenarioFsmContextExtensions::SetVariable(ScenarioFsmEntity& brain, const std::string& name,
                                               const Fsm::BlackboardObject& value) {
    Variable(brain, name).Value->Set(brain, name, value);
}

ScenarioFsmEntity* ScenarioFsmContextExtensions::FindActiveSituationalTutorial(ScenarioFsmContext& context) {
    for (ScenarioFsmEntity* brain : GetEntitiesWithScenarioType(context, EScenarioType::SituationalTutorial)) {
        // ActiveState marks the active phase and is separate from isActive, which the builder sets
        // on every brain it builds; a tutorial still waiting for its active phase is passed over.
        if (brain->isActiveState()) return brain;
    }
    return nullptr;
}

ScenarioFsmPooledList& ScenarioFsmContextExtensions::GetPooledEntities(Platform::Ecs::Group<ScenarioFsmEntity>& group) {
    ScenarioFsmPooledList& list = ScenarioFsmPooledList::Spawn();
    // The members are copied, so a caller may change brains in ways that alter the group while it
    // walks the list.
    group.GetEntities(list.List());
    return list;
}

} // namespace Ecs::Scenario
