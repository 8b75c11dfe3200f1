#pragma once

#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "progression/quests/hooks/QuestHooks.h"

#include <cstdint>

namespace Ecs::Quests {

// Told the player's count of every watched item after a change of one of the player's containers.
class IOnQuestInventoryChangedListener {
public:
    virtual ~IOnQuestInventoryChangedListener() = default;
    // The item ids the listener wants counted.
    virtual QuestItemsHooks::ParametersView Demand() const = 0;
    // Whether a change of a container of that type makes the listener recount.
    virtual bool Apply(Ecs::Storekeeper::EContainerType type) const = 0;
    virtual void OnInventoryChanged(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
};

} // namespace Ecs::Quests
