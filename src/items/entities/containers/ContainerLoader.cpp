#include "items/entities/containers/ContainerLoader.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

void ContainerLoader::Load(StorekeeperEntity& container, const ContainerSave& save) {
    if (save.AdvertiseWatched > 0) container.ReplaceAdvertiseWatched(save.AdvertiseWatched);
    if (save.CellsCount > 0) container.ReplaceResize(save.CellsCount);
    container.ReplaceCellSettings(save.ItemCells);

    const auto& array = container.hasCellsPool() ? container.cellsPool().Array
                                                 : (container.hasCells() ? container.cells().Array : nullptr);
    const std::string type = container.hasContainerType() ? Ecs::Storekeeper::ToString(container.containerType().Value)
                                                          : std::string("a container without a type");
    for (const ItemSaveEntry& entry : save.Items) {
        const auto skip = [&](const std::string& why) {
            D::Error("[ContainerLoader] Passed over " + entry.Id.Value() + " in cell " + std::to_string(entry.Cell) +
                     " of " + type + ": " + why);
        };
        if (!array || entry.Cell < 0 || static_cast<std::size_t>(entry.Cell) >= array->size() ||
            !(*array)[entry.Cell]) {
            skip("the container has " + std::to_string(array ? array->size() : 0) + " cells");
            continue;
        }
        ItemsEntity* item = nullptr;
        try {
            item = &_factory.Create(entry.Id);
        } catch (const Platform::Exception& error) {
            skip(error.what());
            continue;
        }
        (*array)[entry.Cell]->Set(item->itemInstanceId().Value, entry.Quantity);
        Ecs::Storekeeper::ItemsContextExtension::Load(*item, entry);
    }
    container.isChanged(true);
}

} // namespace Saves
