#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Quests {

struct QuestId : Gaming::AId<QuestId, std::string> {
    using AId::AId;

    // No quest: "-1".
    static QuestId None() { return QuestId(std::string("-1")); }
};

} // namespace Ecs::Quests
