#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ICell.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/Result.h"

#include <string>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Saves {

// Makes a saved record's item, lays it into its cell of the given cells and restores its saved
// state. A failure says why the record was passed over, and then nothing was made.
Platform::Result<> LoadItemRecord(Zelk::Storekeeper::CellSpan cells, const ItemSaveEntry& record,
                                  Ecs::Storekeeper::IStorekeeperItemsFactory& factory);

} // namespace Saves
