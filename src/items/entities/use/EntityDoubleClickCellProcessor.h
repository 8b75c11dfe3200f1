#pragma once

#include "ecs/Items/ItemsContext.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// A double click on a cell equips gear that can be equipped and uses a consumable that can be used;
// on any other kind of item, a drop box among them, it does nothing.
class EntityDoubleClickCellProcessor final : public Zelk::Storekeeper::IOnDoubleClickListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDoubleClickListener>;

    EntityDoubleClickCellProcessor(ItemsContext& items, IItemUseFacade& facade) : _items(items), _facade(facade) {}

    void OnDoubleClick(Zelk::Storekeeper::CellId cell) override;

private:
    ItemsContext& _items;
    IItemUseFacade& _facade;
};

} // namespace Ecs::Storekeeper
