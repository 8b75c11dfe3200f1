/*
 * Converts the quest records to and from JSON, from the whole save down through its quests to
 * their conditions. Writing builds a new object field by field, and reading fills a fresh record
 * before it replaces the target. The field names tie the two directions together: a key changed on
 * one side makes stored values load as defaults, because a missing field is no error.
 */
#include "progression/quests/saves/QuestsSave.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace Ecs::Quests {

using namespace ::Saves::JsonFields;

// Starting from an empty object drops whatever the target held before. The JSON type keeps
// insertion order, so moving an assignment moves the field in the stored text.
void to_json(Json& json, const QuestConditionSave& save) {
    json = Json::object();
    json["Id"] = save.Id;
    json["StartValue"] = Finite(save.StartValue, 0);
    json["Value"] = Finite(save.Value, 0);
    json["IsComplete"] = save.IsComplete;
    json["NoResetComplete"] = save.NoResetComplete;
}

// Works on a local record that starts with the struct's defaults, so a missing field gets its
// default and not what save held before. A helper that throws on a value of the wrong kind leaves
// save untouched, since the move is the last step.
void from_json(const Json& json, QuestConditionSave& save) {
    constexpr std::string_view R = "QuestConditionSave";
    Object(json, R, "record");
    QuestConditionSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "StartValue", [&](const Json& v) { read.StartValue = Double(v, R, "StartValue"); });
    ReadField(json, "Value", [&](const Json& v) { read.Value = Double(v, R, "Value"); });
    ReadField(json, "IsComplete", [&](const Json& v) { read.IsComplete = Bool(v, R, "IsComplete"); });
    ReadField(json, "NoResetComplete", [&](const Json& v) { read.NoResetComplete = Bool(v, R, "NoResetComplete"); });
    save = std::move(read);
}

void to_json(Json& json, const QuestSave& save) {
    json = Json::object();
    json["Id"] = save.Id;
    json["IsViewed"] = save.IsViewed;
    json["IsComplete"] = save.IsComplete;
    json["IsTracked"] = save.IsTracked;
    json["IsAddNoticeShowed"] = save.IsAddNoticeShowed;
    json["IsCompleteNoticeShowed"] = save.IsCompleteNoticeShowed;
    json["Conditions"] = RecordsJson(save.Conditions);
    json["IsAddedBlockUpdateScenes"] = save.IsAddedBlockUpdateScenes;
    json["NoResetComplete"] = save.NoResetComplete;
    // The incident is written in the id form, while the quest's own Id is bare text; the reader
    // below has to keep the same difference.
    json["IncidentId"] = IdJson(save.IncidentId);
    json["IsVisible"] = save.IsVisible;
    // NaN or infinity becomes -1 here, which reads back as no timestamp; the 0 used for condition
    // values would read back as a real time.
    json["Timestamp"] = Finite(save.Timestamp, -1);
    json["IsShowNotice"] = save.IsShowNotice;
}

void from_json(const Json& json, QuestSave& save) {
    constexpr std::string_view R = "QuestSave";
    Object(json, R, "record");
    QuestSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "IsViewed", [&](const Json& v) { read.IsViewed = Bool(v, R, "IsViewed"); });
    ReadField(json, "IsComplete", [&](const Json& v) { read.IsComplete = Bool(v, R, "IsComplete"); });
    ReadField(json, "IsTracked", [&](const Json& v) { read.IsTracked = Bool(v, R, "IsTracked"); });
    ReadField(json, "IsAddNoticeShowed",
              [&](const Json& v) { read.IsAddNoticeShowed = Bool(v, R, "IsAddNoticeShowed"); });
    ReadField(json, "IsCompleteNoticeShowed",
              [&](const Json& v) { read.IsCompleteNoticeShowed = Bool(v, R, "IsCompleteNoticeShowed"); });
    ReadRecords(json, R, "Conditions", read.Conditions);
    ReadField(json, "IsAddedBlockUpdateScenes",
              [&](const Json& v) { read.IsAddedBlockUpdateScenes = Bool(v, R, "IsAddedBlockUpdateScenes"); });
    ReadField(json, "NoResetComplete", [&](const Json& v) { read.NoResetComplete = Bool(v, R, "NoResetComplete"); });
    ReadField(json, "IncidentId", [&](const Json& v) { read.IncidentId = NullableIdValue(v, R, "IncidentId"); });
    ReadField(json, "IsVisible", [&](const Json& v) { read.IsVisible = Bool(v, R, "IsVisible"); });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    ReadField(json, "IsShowNotice", [&](const Json& v) { read.IsShowNotice = Bool(v, R, "IsShowNotice"); });
    save = std::move(read);
}

void to_json(Json& json, const QuestsSave& save) {
    json = Json::object();
    json["Version"] = save.Version;
    json["Quests"] = RecordsJson(save.Quests);
}

void from_json(const Json& json, QuestsSave& save) {
    constexpr std::string_view R = "QuestsSave";
    Object(json, R, "record");
    QuestsSave read;
    // Nothing here compares the number with CurrentVersion, yet a Version of the wrong kind still
    // refuses the whole save.
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, R, "Version"); });
    ReadRecords(json, R, "Quests", read.Quests);
    save = std::move(read);
}

} // namespace Ecs::Quests
