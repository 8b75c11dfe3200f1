#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ICell.h"
#include "persistence/saves/keys/ItemSaveEntry.h"

#include <string>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Saves {

// Makes a saved record's item, lays it into its cell of the given cells and restores its saved
// state. Empty when loaded; otherwise why the record was passed over, and then nothing was made.
std::string LoadItemRecord(Zelk::Storekeeper::CellSpan cells, const ItemSaveEntry& record,
                           Ecs::Storekeeper::IStorekeeperItemsFactory& factory);

} // namespace Saves
