#include "progression/quests/saves/QuestsSave.h"

#include "persistence/saves/JsonFields.h"
#include "progression/quests/saves/SavedIds.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>
#include <utility>

namespace Ecs::Quests {

using namespace ::Saves::JsonFields;

namespace {

// JSON writes a NaN or an infinity as null, which no reader takes for a number: one bad value would
// cost the player every quest at the next start.
double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace

void to_json(Json& json, const QuestConditionSave& save) {
    json = Json::object();
    json["Id"] = save.Id;
    json["StartValue"] = Finite(save.StartValue, 0);
    json["Value"] = Finite(save.Value, 0);
    json["IsComplete"] = save.IsComplete;
    json["NoResetComplete"] = save.NoResetComplete;
}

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
    Json conditions = Json::array();
    for (const QuestConditionSave& condition : save.Conditions) conditions.push_back(Json(condition));
    json = Json::object();
    json["Id"] = save.Id;
    json["IsViewed"] = save.IsViewed;
    json["IsComplete"] = save.IsComplete;
    json["IsTracked"] = save.IsTracked;
    json["IsAddNoticeShowed"] = save.IsAddNoticeShowed;
    json["IsCompleteNoticeShowed"] = save.IsCompleteNoticeShowed;
    json["Conditions"] = std::move(conditions);
    json["IsAddedBlockUpdateScenes"] = save.IsAddedBlockUpdateScenes;
    json["NoResetComplete"] = save.NoResetComplete;
    json["IncidentId"] = IdJson(save.IncidentId);
    json["IsVisible"] = save.IsVisible;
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
    ReadField(json, "Conditions", [&](const Json& v) {
        ReadArray(v, R, "Conditions",
                  [&](const Json& element) { read.Conditions.push_back(element.get<QuestConditionSave>()); });
    });
    ReadField(json, "IsAddedBlockUpdateScenes",
              [&](const Json& v) { read.IsAddedBlockUpdateScenes = Bool(v, R, "IsAddedBlockUpdateScenes"); });
    ReadField(json, "NoResetComplete", [&](const Json& v) { read.NoResetComplete = Bool(v, R, "NoResetComplete"); });
    ReadField(json, "IncidentId", [&](const Json& v) { read.IncidentId = IdText(v, R, "IncidentId"); });
    ReadField(json, "IsVisible", [&](const Json& v) { read.IsVisible = Bool(v, R, "IsVisible"); });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    ReadField(json, "IsShowNotice", [&](const Json& v) { read.IsShowNotice = Bool(v, R, "IsShowNotice"); });
    save = std::move(read);
}

void to_json(Json& json, const QuestsSave& save) {
    Json quests = Json::array();
    for (const QuestSave& quest : save.Quests) quests.push_back(Json(quest));
    json = Json::object();
    json["Version"] = save.Version;
    json["Quests"] = std::move(quests);
}

void from_json(const Json& json, QuestsSave& save) {
    constexpr std::string_view R = "QuestsSave";
    Object(json, R, "record");
    QuestsSave read;
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, R, "Version"); });
    ReadField(json, "Quests", [&](const Json& v) {
        ReadArray(v, R, "Quests", [&](const Json& element) { read.Quests.push_back(element.get<QuestSave>()); });
    });
    save = std::move(read);
}

} // namespace Ecs::Quests
