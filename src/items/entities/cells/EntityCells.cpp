/*
 * Casts a cell to its entity model, checking the real type at run time and throwing with the
 * cell's id on a mismatch.
 */
#include "items/entities/cells/EntityCells.h"

#include "platform/core/Exception.h"

namespace Ecs::Storekeeper::Cells {

const Zelk::Storekeeper::CellEntityModel& EntityCell(const Zelk::Storekeeper::ICell& cell) {
    const auto* entityCell = dynamic_cast<const Zelk::Storekeeper::CellEntityModel*>(&cell);
    if (entityCell == nullptr) {
        throw Platform::Exception("[Cells] Cell " + cell.Id().ToString() + " is not an entity cell");
    }
    return *entityCell;
}

Zelk::Storekeeper::CellEntityModel& EntityCell(Zelk::Storekeeper::ICell& cell) {
    // The caller's cell came in non-const, so this only gives back the access it had.
    return const_cast<Zelk::Storekeeper::CellEntityModel&>(
        EntityCell(static_cast<const Zelk::Storekeeper::ICell&>(cell)));
}

} // namespace Ecs::Storekeeper::Cells
