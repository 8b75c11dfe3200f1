#pragma once

#include "core/ids/IIdGenerator.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/storekeeper/CellStores.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Zelk::Storekeeper {

// What CellEntityFactory keeps.
struct CellEntityFactoryNeeds {
    IdGenerator::IIdGenerator<CellId>& _ids;
    ICellsDatabase& _cells;
    ItemsContext& _items;
};

// Makes the entity cells of containers, each with the next cell id, and files them in the cells store.
class CellEntityFactory : private Platform::Di::Keeps<CellEntityFactoryNeeds> {
public:
    using Keeps::Keeps;

    std::shared_ptr<CellEntityModel> Create(ContainerId container, std::int32_t index,
                                            Ecs::Storekeeper::EContainerType type) {
        auto cell = std::make_shared<CellEntityModel>(_ids.Next(), container, index, type, _items);
        _cells.Add(cell);
        return cell;
    }
};

} // namespace Zelk::Storekeeper
