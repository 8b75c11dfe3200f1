#pragma once

#include "progression/incidents/keys/EIncidentQuestDifficulty.h"
#include "progression/quests/keys/QuestId.h"

namespace Ecs::Incidents {

// A quest an incident can give, with its difficulty.
struct QuestData {
    Quests::QuestId Id;
    EIncidentQuestDifficulty Difficulty = EIncidentQuestDifficulty::Easy;

    bool operator==(const QuestData&) const = default;
};

} // namespace Ecs::Incidents
