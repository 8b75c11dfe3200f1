#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ICell.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/Result.h"

#include <string>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}
namespace Zelk::DataService {
class ILoadReport;
}

namespace Saves {

// Makes a saved record's item, lays it into its cell of the given cells and restores its saved
// state. A failure says why the record was passed over, and then nothing was made. A saved wear or
// magazine above the item's own maximum lies outside its domain: the item loads at its maximum, and
// the value is reported as passed over (without a sum to vouch for the bytes, that is damage).
Platform::Result<> LoadItemRecord(Zelk::Storekeeper::CellSpan cells, const ItemSaveEntry& record,
                                  Ecs::Storekeeper::IStorekeeperItemsFactory& factory,
                                  Zelk::DataService::ILoadReport& report);

} // namespace Saves
