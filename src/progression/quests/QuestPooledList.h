#pragma once

#include "core/collections/APooledList.h"
#include "ecs/Quest/QuestFwd.h"

namespace Ecs::Quests {

// The temporary lists of quest entities that the quest helpers take and give back.
using QuestPooledList = ::Zelk::Extensions::APooledList<QuestEntity*>;

} // namespace Ecs::Quests
