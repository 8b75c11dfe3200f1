#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Quests {

// One condition of a saved quest; conditions are matched back by their key (Id).
struct QuestConditionSave {
    std::string Id;
    double StartValue = 0;
    double Value = 0;
    bool IsComplete = false;
    bool NoResetComplete = false;
};

// One open quest as it is stored.
struct QuestSave {
    std::string Id;
    bool IsViewed = false;
    bool IsComplete = false;
    bool IsTracked = false;
    bool IsAddNoticeShowed = false;
    bool IsCompleteNoticeShowed = false;
    std::vector<QuestConditionSave> Conditions;
    bool IsAddedBlockUpdateScenes = false;
    bool NoResetComplete = false;
    // The quest's incident; the empty text when it has none.
    std::string IncidentId;
    bool IsVisible = true;
    // -1 when the quest has no timestamp.
    double Timestamp = -1;
    bool IsShowNotice = false;
};

// Every open quest, stored as one JSON text under "Quests.SaveData".
struct QuestsSave {
    static constexpr const char* Key = "Quests.SaveData";
    static constexpr std::int32_t CurrentVersion = 1;

    // Written as CurrentVersion; read and not looked at.
    std::int32_t Version = CurrentVersion;
    std::vector<QuestSave> Quests;
};

// Field names as keys in field order, ids as {"_value": text}. Reading ignores names it does not
// know, keeps the default of a missing one and refuses a value of the wrong kind with
// Platform::DataException. A number that is not finite is written as the field's default, since
// JSON has no form for it that reads back.
void to_json(nlohmann::ordered_json& json, const QuestConditionSave& save);
void from_json(const nlohmann::ordered_json& json, QuestConditionSave& save);
void to_json(nlohmann::ordered_json& json, const QuestSave& save);
void from_json(const nlohmann::ordered_json& json, QuestSave& save);
void to_json(nlohmann::ordered_json& json, const QuestsSave& save);
void from_json(const nlohmann::ordered_json& json, QuestsSave& save);

} // namespace Ecs::Quests
