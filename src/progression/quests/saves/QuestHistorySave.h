#pragma once

#include "progression/quests/keys/QuestId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace Ecs::Quests {

// The ids of the quests in the order they were added, stored as one JSON text under
// "QuestHistorySave".
struct QuestHistorySave {
    static constexpr const char* Key = "QuestHistorySave";
    static constexpr std::int32_t CurrentVersion = 0;

    std::int32_t Version = CurrentVersion;
    std::vector<QuestId> Quests;
};

// {"Version": 0, "Quests": [{"_value": id}, ...]}. Reading ignores names it does not know, keeps
// the default of a missing one and refuses a value of the wrong kind with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const QuestHistorySave& save);
void from_json(const nlohmann::ordered_json& json, QuestHistorySave& save);

} // namespace Ecs::Quests
