/*
 * Keeps cells and containers in two maps keyed by their own ids, and makes new cells that are
 * filed before the caller receives them, so a fresh cell's id can be looked up at once.
 */
#include "items/storekeeper/CellStores.h"

#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/StoreErrors.h"

#include <utility>

namespace Zelk::Storekeeper {

const CellPtr& CellsDatabase::Get(CellId id) const { return StoreErrors::GetOrFail(_cells, id); }

void CellsDatabase::Add(CellPtr cell) {
    const CellId id = cell->Id();
    _cells.insert_or_assign(id, std::move(cell));
}

bool CellsDatabase::TryGet(CellId id, CellPtr& cell) const {
    auto found = _cells.find(id);
    if (found == _cells.end()) {
        // A miss also clears the caller's pointer, so a cell left there by an earlier lookup is
        // not mistaken for this one.
        cell.reset();
        return false;
    }
    cell = found->second;
    return true;
}

CellPtr CellsFactory::Create(ContainerId container, std::int32_t index) {
    CellPtr cell = std::make_shared<CellModel>(_ids.Next(), container, index);
    _cells.Add(cell);
    return cell;
}

const ContainerPtr& ContainersDatabase::Get(ContainerId id) const { return StoreErrors::GetOrFail(_containers, id); }

void ContainersDatabase::Add(ContainerPtr container) {
    const ContainerId id = container->Id();
    _containers.insert_or_assign(id, std::move(container));
}

} // namespace Zelk::Storekeeper
