#pragma once

#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQuestQueueId.h"

#include <cstdint>

namespace Ecs::Quests {

// The state of one quest slot of the radio's current queue entry.
struct RadioQueueState {
    std::int32_t Index = 0;
    QuestId Quest;
    RadioQuestQueueId Queue;
    bool HasInstance = false;
    bool IsViewed = false;
    // The slot waits for the queue timer, already holding the next entry's quest.
    bool IsAwaiting = false;
    // The radio's Timestamp when a waiting slot was last unlocked, and when the slot was last swapped.
    double FreeSkipAvailable = 0;
    double FreeSwapAvailable = 0;

    friend bool operator==(const RadioQueueState&, const RadioQueueState&) = default;
};

} // namespace Ecs::Quests
