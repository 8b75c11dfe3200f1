#pragma once

// Least stand-in: the radio subsystem gives it its fields.

#include "ecs/keys/Ecs/Quests/RadioQuestQueueId.h"

namespace Ecs::Quests {

// One entry of the radio's queue configuration.
struct RadioQueueEntry {
    RadioQuestQueueId Id;
};

} // namespace Ecs::Quests
