#pragma once

#include "ecs/Items/ItemsContext.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What EntityDoubleClickCellProcessor keeps.
struct EntityDoubleClickCellProcessorNeeds {
    ItemsContext& _items;
    IItemUseFacade& _facade;
};

// A double click on a cell equips gear that can be equipped and uses a consumable that can be used;
// on any other kind of item, a drop box among them, it does nothing.
class EntityDoubleClickCellProcessor final : public Zelk::Storekeeper::IOnDoubleClickListener,
                                             private Platform::Di::Keeps<EntityDoubleClickCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDoubleClickListener>;

    using Keeps::Keeps;

    void OnDoubleClick(Zelk::Storekeeper::CellId cell) override;
};

} // namespace Ecs::Storekeeper
