#pragma once

#include "core/ids/IIdGenerator.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/storekeeper/CellStores.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Zelk::Storekeeper {

// Makes the entity cells of containers, each with the next cell id, and files them in the cells store.
class CellEntityFactory {
public:
    CellEntityFactory(IdGenerator::IIdGenerator<CellId>& ids, ICellsDatabase& cells, ItemsContext& items)
        : _ids(ids), _cells(cells), _items(items) {}

    std::shared_ptr<CellEntityModel> Create(ContainerId container, std::int32_t index,
                                            Ecs::Storekeeper::EContainerType type) {
        auto cell = std::make_shared<CellEntityModel>(_ids.Next(), container, index, type, _items);
        _cells.Add(cell);
        return cell;
    }

private:
    IdGenerator::IIdGenerator<CellId>& _ids;
    ICellsDatabase& _cells;
    ItemsContext& _items;
};

} // namespace Zelk::Storekeeper
