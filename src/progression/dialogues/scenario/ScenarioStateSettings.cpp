/*
 * Turns scenario content into settings objects. RegisterScenarioReaders gives the blueprint
 * readers one function for each node kind, plus one for a condition, and each call creates a new
 * settings object and fills it from the node's fields. Nodes that run actions go one level deeper:
 * ReadActions looks up each entry's kind in ScenarioActionReaders and lets the reader found there
 * build the action.
 */
#include "progression/dialogues/scenario/ScenarioStateSettings.h"

#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Ecs::Scenario {

void ScenarioActionReaders::Add(std::string kind, Reader reader) {
    if (!reader) throw Platform::Exception("[ScenarioActionReaders] No reader given for " + kind);
    // emplace never overwrites, so a second reader for the same kind leaves the first in place and
    // throws. kind is copied into the map, not moved, because the message still needs it.
    if (!_readers.emplace(kind, std::move(reader)).second)
        throw Platform::Exception("[ScenarioActionReaders] A reader for " + kind + " is registered already");
}

// The result points into _readers and is null for an unknown kind, which ReadActions reports as a
// content error.
const ScenarioActionReaders::Reader* ScenarioActionReaders::Find(std::string_view kind) const {
    auto found = _readers.find(std::string(kind));
    return found == _readers.end() ? nullptr : &found->second;
}

bool ScenarioCompleteStateCondition::Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&,
                                           ScenarioFsmStateEntity*) const {
    // Comparing with != flips the answer when _invert is set: a completed brain gives true with
    // _invert false and false with _invert true.
    return brain.hasScenarioComplete() != _invert;
}

namespace {

using ::Databases::Content::Fields;
using ::Databases::Content::Quoted;
using Fsm::FsmFieldsReading;

// For settings without fields to read. A temporary object supplies the node kind through Type(),
// so TSettings must be default constructible; the lambda then makes a separate object for each
// node.
template <typename TSettings>
void Plain(Fsm::FsmBlueprintReaders& readers) {
    readers.ScenarioNode(TSettings().Type(), [](FsmFieldsReading&) { return std::make_shared<TSettings>(); });
}

// Builds the actions in content order. The first bad entry ends the read by an exception, so no
// partial list is returned.
std::vector<ScenarioActionRef> ReadActions(FsmFieldsReading& reading, const ScenarioActionReaders& actions) {
    std::vector<ScenarioActionRef> list;
    Fields& fields = reading.Fields();
    const nlohmann::json& entries = fields.Array("Actions");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The index goes into the location text, so an error in the third entry names "Actions[2]"
        // after the node's own location.
        Fields entry(entries[i], fields.Where() + ", Actions[" + std::to_string(i) + "]");
        std::string kind;
        entry.Required("Kind", kind);
        const auto* reader = actions.Find(kind);
        // reader is dereferenced just below, so this relies on Refuse not returning.
        if (reader == nullptr) entry.Refuse("Kind", "unknown action " + Quoted(kind));
        // Wraps the entry together with the outer reading, so the action's reader sees the entry's
        // fields instead of the node's.
        FsmFieldsReading inner(entry, reading);
        auto action = (*reader)(inner);
        if (!action) throw Platform::DataException(entry.Where() + ": empty action");
        // Has to follow the reader call, which is what takes the action's own fields from entry.
        entry.Done();
        list.push_back(std::move(action));
    }
    return list;
}

} // namespace

void RegisterScenarioReaders(Fsm::FsmBlueprintReaders& readers, std::shared_ptr<const ScenarioActionReaders> actions) {
    // A null registry becomes an empty one, so the dereference in the ExecuteActions reader stays
    // valid: an empty Actions array still loads, and any entry is refused as unknown.
    if (!actions) actions = std::make_shared<ScenarioActionReaders>();
    Plain<AnyStateSettings>(readers);
    readers.ScenarioNode(EScenarioFsmState::ArrowPointAt, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<ArrowPointAtStateSettings>();
        reading.Fields().Read("UiTarget", settings->UiTarget);
        return settings;
    });
    Plain<ArrowPointAtBrokenWeaponStateSettings>(readers);
    Plain<IdleScenarioStateSettings>(readers);
    Plain<ScenarioCompleteStateSettings>(readers);
    Plain<ArrowPointAtRequiredInventoryItemStateSettings>(readers);
    Plain<ScenarioTerminatedStateSettings>(readers);
    readers.ScenarioNode(EScenarioFsmState::SaveStatistics, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SaveStatisticsStateSettings>();
        reading.Fields().Read("Key", settings->Key);
        return settings;
    });
    Plain<ActiveOneTimeScenarioStateSettings>(readers);
    readers.ScenarioNode(EScenarioFsmState::SetRequiredItems, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SetRequiredItemsStateSettings>();
        reading.Fields().Read("RequiredItems", settings->RequiredItems);
        return settings;
    });
    // Captures the shared pointer by value, because this function is stored and runs after
    // RegisterScenarioReaders has returned.
    readers.ScenarioNode(EScenarioFsmState::ExecuteActions, [actions](FsmFieldsReading& reading) {
        auto settings = std::make_shared<ExecuteActionsStateSettings>();
        reading.Fields().Read("ExecuteAtEnter", settings->ExecuteAtEnter);
        reading.Fields().Read("ExecuteAtExit", settings->ExecuteAtExit);
        reading.Fields().Read("ExecuteAtUpdate", settings->ExecuteAtUpdate);
        settings->Actions = ReadActions(reading, *actions);
        return settings;
    });
    readers.ScenarioNode(EScenarioFsmState::Log, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<LogStateSettings>();
        reading.Fields().Enum("LogType", settings->LogType, Fsm::LogTypeMembers, "log type");
        reading.Fields().Read("Message", settings->Message);
        return settings;
    });
    readers.ScenarioNode(EScenarioFsmState::SpawnPlayerBot, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SpawnPlayerBotStateSettings>();
        reading.Fields().Read("SpawnGroup", settings->SpawnGroup);
        reading.Fields().Read("NpcId", settings->NpcId);
        reading.Fields().Enum("Team", settings->Team, Umpire::TeamMembers, "team");
        reading.Fields().Read("HideUntilActivation", settings->HideUntilActivation);
        return settings;
    });
    Plain<ActivatePlayerBotStateSettings>(readers);
    readers.ScenarioNode(EScenarioFsmState::ExecuteTree, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<ExecuteTreeStateSettings>();
        // Tree is taken with Required, as OfferId is further down, while the fields around them
        // use Read.
        reading.Fields().Required("Tree", settings->Tree);
        reading.Fields().Read("SetOwner", settings->SetOwner);
        reading.Fields().Read("OwnerIdKey", settings->OwnerIdKey);
        return settings;
    });
    readers.ScenarioNode(EScenarioFsmState::ShowSituationalOffer, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<ShowSituationalOfferStateSettings>();
        reading.Fields().Required("OfferId", settings->OfferId);
        reading.Fields().Read("IsMotorcycle", settings->IsMotorcycle);
        reading.Fields().Read("IsShownOnHUD", settings->IsShownOnHUD);
        reading.Fields().Read("IsShownOncePerSession", settings->IsShownOncePerSession);
        reading.Fields().Read("HasTimeCooldown", settings->HasTimeCooldown);
        reading.Fields().Read("Cooldown", settings->Cooldown);
        return settings;
    });
    Plain<ShowMotorcycleOfferStateSettings>(readers);
    readers.ScenarioNode(EScenarioFsmState::IncrementStatistics, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<IncrementStatisticsStateSettings>();
        reading.Fields().Read("Key", settings->Key);
        return settings;
    });
    // Conditions are registered under a string name, not an EScenarioFsmState value. The flag is
    // read before construction because the condition takes it as a constructor argument.
    readers.Condition("ScenarioCompleteStateCondition", [](FsmFieldsReading& reading) {
        bool invert = false;
        reading.Fields().Read("_invert", invert);
        return std::make_shared<ScenarioCompleteStateCondition>(invert);
    });
}

} // namespace Ecs::Scenario
