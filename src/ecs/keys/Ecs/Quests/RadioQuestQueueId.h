#pragma once

// Least stand-in: the components need this id now; its subsystem completes it.

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Quests {

// The id of a radio queue entry.
struct RadioQuestQueueId : Gaming::AId<RadioQuestQueueId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Quests
