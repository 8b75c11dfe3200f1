/*
 * Turns a RadioSave into JSON and back through the to_json and from_json pair that nlohmann::json
 * finds by argument-dependent lookup. The slots go through StateJson and ReadState, which mirror
 * each other in the same way. Field names are repeated as literals on both sides, so a name
 * changed on one side only reads as a missing field and falls back to its default.
 */
#include "ui/guidance/radio/RadioSave.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace Ui::Radio {

using namespace ::Saves::JsonFields;
using ::Ecs::Quests::QuestId;
using ::Ecs::Quests::RadioQuestQueueId;
using ::Ecs::Quests::RadioQueueState;

namespace {

Json StateJson(const RadioQueueState& state) {
    Json json = Json::object();
    json["Index"] = state.Index;
    json["Quest"] = IdJson(state.Quest.Value());
    json["Queue"] = IdJson(state.Queue.Value());
    json["HasInstance"] = state.HasInstance;
    json["IsViewed"] = state.IsViewed;
    json["IsAwaiting"] = state.IsAwaiting;
    json["FreeSkipAvailable"] = state.FreeSkipAvailable;
    json["FreeSwapAvailable"] = state.FreeSwapAvailable;
    return json;
}

RadioQueueState ReadState(const Json& json) {
    constexpr std::string_view R = "RadioQueueState";
    // Checked first, so a record that is not an object is refused before its fields are looked up.
    Object(json, R, "record");
    // Starts from the defaults, which stay for the fields the record lacks.
    RadioQueueState state;
    ReadField(json, "Index", [&](const Json& v) { state.Index = Int(v, R, "Index"); });
    ReadField(json, "Quest", [&](const Json& v) { state.Quest = QuestId(IdValue(v, R, "Quest")); });
    ReadField(json, "Queue", [&](const Json& v) { state.Queue = RadioQuestQueueId(IdValue(v, R, "Queue")); });
    ReadField(json, "HasInstance", [&](const Json& v) { state.HasInstance = Bool(v, R, "HasInstance"); });
    ReadField(json, "IsViewed", [&](const Json& v) { state.IsViewed = Bool(v, R, "IsViewed"); });
    ReadField(json, "IsAwaiting", [&](const Json& v) { state.IsAwaiting = Bool(v, R, "IsAwaiting"); });
    ReadField(json, "FreeSkipAvailable",
              [&](const Json& v) { state.FreeSkipAvailable = Double(v, R, "FreeSkipAvailable"); });
    ReadField(json, "FreeSwapAvailable",
              [&](const Json& v) { state.FreeSwapAvailable = Double(v, R, "FreeSwapAvailable"); });
    return state;
}

} // namespace

void to_json(Json& json, const RadioSave& save) {
    Json chests = Json::array();
    // Stored by number, so reordering ERadioChestState would change what existing saves mean.
    for (ERadioChestState chest : save.Chests) chests.push_back(static_cast<std::int32_t>(chest));
    Json states = Json::array();
    for (const RadioQueueState& state : save.State) states.push_back(StateJson(state));
    // Starts from a fresh object, so nothing the target held before is left in it.
    json = Json::object();
    json["Version"] = save.Version;
    json["QueueId"] = IdJson(save.QueueId.Value());
    json["TimestampNextQueue"] = save.TimestampNextQueue;
    json["Chests"] = std::move(chests);
    json["State"] = std::move(states);
}

void from_json(const Json& json, RadioSave& save) {
    constexpr std::string_view R = "RadioSave";
    Object(json, R, "record");
    // Everything is read into a local first. If a field is refused halfway, the exception leaves
    // the caller's save untouched.
    RadioSave read;
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, R, "Version"); });
    ReadField(json, "QueueId", [&](const Json& v) { read.QueueId = RadioQuestQueueId(IdValue(v, R, "QueueId")); });
    ReadField(json, "TimestampNextQueue",
              [&](const Json& v) { read.TimestampNextQueue = Double(v, R, "TimestampNextQueue"); });
    ReadField(json, "Chests", [&](const Json& v) {
        ReadArray(v, R, "Chests", [&](const Json& element) {
            const std::int32_t value = Int(element, R, "Chests");
            // Tested before the cast, so no number outside the enum gets in: -1 is refused, and so
            // is Gathered + 1. A state added after Gathered needs this limit moved.
            if (value < 0 || value > static_cast<std::int32_t>(ERadioChestState::Gathered))
                Refuse(R, "Chests", "holds a chest state out of range");
            read.Chests.push_back(static_cast<ERadioChestState>(value));
        });
    });
    ReadField(json, "State", [&](const Json& v) {
        // One refused slot refuses the whole save, as its exception is not caught here.
        ReadArray(v, R, "State", [&](const Json& element) { read.State.push_back(ReadState(element)); });
    });
    save = std::move(read);
}

} // namespace Ui::Radio
