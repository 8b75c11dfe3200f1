#include "items/entities/containers/ItemRecordLoading.h"

#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "platform/core/Exception.h"

namespace Saves {

Platform::Result<> LoadItemRecord(Zelk::Storekeeper::CellSpan cells, const ItemSaveEntry& record,
                                  Ecs::Storekeeper::IStorekeeperItemsFactory& factory) {
    // Checked before the item is made, so a record passed over leaves no item behind.
    if (record.Cell < 0 || static_cast<std::size_t>(record.Cell) >= cells.size() || !cells[record.Cell]) {
        return Platform::Fail("the container has " + std::to_string(cells.size()) + " cells");
    }
    // A stack is at least one unit; an empty one would read as held.
    if (record.Quantity < 1) return Platform::Fail("a stack of " + std::to_string(record.Quantity));
    ItemsEntity* item = nullptr;
    try {
        item = &factory.Create(record.Id);
    } catch (const Platform::Exception& error) {
        return Platform::Fail(error.what());
    }
    cells[record.Cell]->Set(item->itemInstanceId().Value, record.Quantity);
    Ecs::Storekeeper::ItemsContextExtension::Load(*item, record);
    return {};
}

} // namespace Saves
