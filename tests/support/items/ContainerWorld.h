#pragma once

// Hand-wired: the item layer's container classes alone, with fake item entities, for other areas' tests.

// A scene's item layer in miniature: the Items and Storekeeper contexts, the id generators, the
// cell store, the entity cell and container factories, the entity container store and the
// library's manipulators over it, with fake item entities.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/EntityContainersDatabase.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "support/items/FakeItemEntities.h"
#include "support/items/FakeItems.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Items {

struct EntityContainerWorld {
    ItemsContext items;
    StorekeeperContext storekeeper;
    Zelk::Storekeeper::CellIdGenerator cellIds;
    Zelk::Storekeeper::ContainerIdGenerator containerIds;
    Zelk::Storekeeper::CellsDatabase cells;
    Zelk::Storekeeper::CellEntityFactory cellFactory{cellIds, cells, items};
    Zelk::Storekeeper::StorekeeperContainerFactory factory{containerIds, cellFactory, storekeeper};
    Zelk::Storekeeper::EntityContainersDatabase containers{storekeeper};
    Zelk::Storekeeper::ContainerManipulator containerManipulator{containers};
    Zelk::Storekeeper::ResizeContainerProcessor resize{storekeeper, containerManipulator};
    FakeItemEntities itemFactory{items};

    EntityContainerWorld() {
        items.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
    }
    ~EntityContainerWorld() { containers.Dispose(); }

    // A stack of the kind placed in the cell at that index of the container's visible cells.
    ItemsEntity& Put(StorekeeperEntity& container, std::int32_t index, const std::string& kind, std::int32_t quantity) {
        ItemsEntity& item = itemFactory.Make(Zelk::Storekeeper::ItemId(kind));
        (*container.cells().Array)[static_cast<std::size_t>(index)]->Set(item.itemInstanceId().Value, quantity);
        return item;
    }

    static std::string Describe(const StorekeeperEntity& container) {
        return Support::Items::Describe(*container.cells().Array);
    }
};

} // namespace Support::Items
