#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Quests {

struct QuestId : Ecs::Keys::AStringId<QuestId> {
    using AStringId::AStringId;

    // No quest: "-1".
    static QuestId None() { return QuestId(std::string("-1")); }
};

} // namespace Ecs::Quests
