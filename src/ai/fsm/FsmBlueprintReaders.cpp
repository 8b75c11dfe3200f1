/*
 * Keeps one table of reader functions per family of blueprint kinds and looks them up by the text
 * a file gives as its kind. Registration goes through one shared helper that refuses empty and
 * repeated readers, and lookups return null for an unknown kind, leaving the error to the caller,
 * who knows the place in the file. The framework's own readers are registered at the end and show
 * the pattern: make an object, fill it from the fields, return it.
 */
#include "ai/fsm/FsmBlueprintReaders.h"

#include "ai/fsm/states/NestedStateSettings.h"
#include "platform/core/Exception.h"

#include <utility>

namespace Ecs::Fsm {

template <typename TMap, typename TReader>
void FsmBlueprintReaders::Register(TMap& map, std::string kind, TReader reader) {
    if (!reader) throw Platform::Exception("[FsmBlueprintReaders] No reader given for " + kind);
    // emplace leaves an existing entry alone, so the first reader stays in place when a second is
    // refused. The kind is copied into the map, not moved, because the message still needs it.
    if (!map.emplace(kind, std::move(reader)).second)
        throw Platform::Exception("[FsmBlueprintReaders] A reader for " + kind + " is registered already");
}

void FsmBlueprintReaders::Node(EFsmState kind, NodeReader reader) {
    // The key is the text of ToString, so that is the exact spelling a file must use for the
    // node's kind.
    Register(_nodes, ToString(kind), std::move(reader));
}
void FsmBlueprintReaders::ScenarioNode(Scenario::EScenarioFsmState kind, ScenarioNodeReader reader) {
    Register(_scenarioNodes, Scenario::ToString(kind), std::move(reader));
}
void FsmBlueprintReaders::Condition(std::string kind, ConditionReader reader) {
    Register(_conditions, std::move(kind), std::move(reader));
}
void FsmBlueprintReaders::ScenarioCondition(std::string kind, ConditionReader reader) {
    Register(_scenarioConditions, std::move(kind), std::move(reader));
}
void FsmBlueprintReaders::Value(std::string kind, ValueReader reader) {
    Register(_values, std::move(kind), std::move(reader));
}

namespace {

// The pointer leads into the map itself. Later registrations don't invalidate it, since an
// unordered_map keeps its elements in place when it grows.
template <typename TMap>
auto FindIn(const TMap& map, std::string_view kind) -> const typename TMap::mapped_type* {
    auto found = map.find(std::string(kind));
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

const FsmBlueprintReaders::NodeReader* FsmBlueprintReaders::FindNode(std::string_view kind) const {
    return FindIn(_nodes, kind);
}
const FsmBlueprintReaders::ScenarioNodeReader* FsmBlueprintReaders::FindScenarioNode(std::string_view kind) const {
    return FindIn(_scenarioNodes, kind);
}
const FsmBlueprintReaders::ConditionReader* FsmBlueprintReaders::FindCondition(std::string_view kind) const {
    return FindIn(_conditions, kind);
}
const FsmBlueprintReaders::ConditionReader* FsmBlueprintReaders::FindScenarioCondition(std::string_view kind) const {
    // Looks only among the scenario conditions; falling back to the creature ones is left to the
    // caller.
    return FindIn(_scenarioConditions, kind);
}
const FsmBlueprintReaders::ValueReader* FsmBlueprintReaders::FindValue(std::string_view kind) const {
    return FindIn(_values, kind);
}

// Can run only once for each set of readers: a second call throws at the first kind, which is
// registered already.
void RegisterFrameworkReaders(FsmBlueprintReaders& readers) {
    readers.Node(EFsmState::Any, [](FsmFieldsReading&) { return std::make_shared<AnyStateSettings>(); });
    readers.Node(EFsmState::Log, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<LogStateSettings>();
        reading.Fields().Enum("LogType", settings->LogType, LogTypeMembers, "log type");
        reading.Fields().Read("Message", settings->Message);
        return settings;
    });
    readers.Node(EFsmState::RunFsm, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<RunFsmStateSettings>();
        std::string blueprint;
        // Only the presence of the name is checked here; whether such a blueprint exists is known
        // after every file is read.
        reading.Fields().Required("Blueprint", blueprint);
        reading.Fields().Read("State", settings->State);
        reading.Fields().Read("ContinueAfterReturn", settings->ContinueAfterReturn);
        // The settings are the node's own until the load hands them out.
        RunFsmStateSettings* target = settings.get();
        // The link runs at the end of the load, so Blueprint is not yet set when this reader
        // returns. The raw pointer holds until then because the node goes into its blueprint's
        // States, which the load keeps.
        reading.Blueprint(std::move(blueprint), [target](const FsmBlueprintRef& found) { target->Blueprint = found; });
        return settings;
    });
    readers.Condition("FsmTransitionCondition",
                      [](FsmFieldsReading&) { return std::make_shared<FsmTransitionCondition>(); });
}

} // namespace Ecs::Fsm
