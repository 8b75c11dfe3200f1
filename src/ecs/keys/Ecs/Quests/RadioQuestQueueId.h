#pragma once

// Least stand-in: the components need this id now; its subsystem completes it.

#include "core/ids/AStringId.h"

#include <string>

namespace Ecs::Quests {

// The id of a radio queue entry.
struct RadioQuestQueueId : Ecs::Keys::AStringId<RadioQuestQueueId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Quests
