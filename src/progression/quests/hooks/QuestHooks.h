#pragma once

// The four hook sets, one per source of change. Each is one instance in the project container, so
// what conditions register outlives location changes.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/quests/hooks/AQuestHooks.h"

#include <string>

namespace Ecs::Quests {

// Statistics keys of Statistics conditions.
class QuestStatisticsHooks final : public AQuestHooks<std::string> {
public:
};

// Structure names of Structure conditions.
class QuestStructureHooks final : public AQuestHooks<std::string> {
public:
};

// Names of the rooms, floors and outdoor areas of Room and Floor conditions.
class QuestRoomHooks final : public AQuestHooks<std::string> {
public:
};

// Item ids of the inventory kinds of conditions.
class QuestItemsHooks final : public AQuestHooks<Zelk::Storekeeper::ItemId> {
public:
};

} // namespace Ecs::Quests
