#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/storekeeper/ICell.h"

namespace Ecs::Storekeeper::Cells {

// The cell as an entity cell; the item layer is wired with entity cells only, so any other kind
// is a wiring fault and throws.
Zelk::Storekeeper::CellEntityModel& EntityCell(Zelk::Storekeeper::ICell& cell);
const Zelk::Storekeeper::CellEntityModel& EntityCell(const Zelk::Storekeeper::ICell& cell);

// The item entity in the cell; null for an empty cell.
inline ItemsEntity* ItemOf(const Zelk::Storekeeper::ICell& cell) { return EntityCell(cell).Entity(); }

} // namespace Ecs::Storekeeper::Cells
