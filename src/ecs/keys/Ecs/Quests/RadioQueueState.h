#pragma once

// Least stand-in: the fields the radio's slots need; the radio subsystem completes it.

#include "ecs/keys/Ecs/Quests/QuestId.h"
#include "ecs/keys/Ecs/Quests/RadioQuestQueueId.h"

#include <cstdint>

namespace Ecs::Quests {

// The state of one radio quest slot.
struct RadioQueueState {
    std::int32_t Index = 0;
    QuestId Quest;
    RadioQuestQueueId Queue;
    bool HasInstance = false;
};

} // namespace Ecs::Quests
