#pragma once

#include "progression/quests/keys/RadioQuestQueueId.h"
#include "progression/quests/keys/RadioQueueState.h"
#include "ui/guidance/keys/ERadioChestState.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace Ui::Radio {

// The radio's whole state, stored as one JSON text under "Radio.SaveData".
struct RadioSave {
    static constexpr const char* Key = "Radio.SaveData";
    static constexpr std::int32_t CurrentVersion = 1;

    // Written as CurrentVersion; read and never compared.
    std::int32_t Version = CurrentVersion;
    ::Ecs::Quests::RadioQuestQueueId QueueId;
    double TimestampNextQueue = 0;
    std::vector<ERadioChestState> Chests;
    std::vector<::Ecs::Quests::RadioQueueState> State;
};

// Members in field order, ids as {"_value": ...}, enums as their numbers. Reading ignores names it
// does not know, keeps the default of a missing one and refuses a value of the wrong kind (or a chest
// state out of range) with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const RadioSave& save);
void from_json(const nlohmann::ordered_json& json, RadioSave& save);

} // namespace Ui::Radio
