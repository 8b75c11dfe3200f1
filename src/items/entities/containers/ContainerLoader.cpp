/*
 * Restores a container entity from its save: first its settings, then its items, one record at a
 * time. A record that fails is logged and reported as dropped, and the loop goes on with the next.
 */
#include "items/entities/containers/ContainerLoader.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ItemRecordLoading.h"
#include "persistence/dataservice/ILoadReport.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

void ContainerLoader::Load(StorekeeperEntity& container, const ContainerSave& save) {
    if (save.AdvertiseWatched > 0) container.ReplaceAdvertiseWatched(save.AdvertiseWatched);
    // A saved count of 0 or less requests no resize.
    if (save.CellsCount > 0) container.ReplaceResize(save.CellsCount);
    container.ReplaceCellSettings(save.ItemCells);

    // The pool takes precedence over the visible cells. With neither, the records are tried
    // against an empty span.
    const auto& array = container.hasCellsPool() ? container.cellsPool().Array
                                                 : (container.hasCells() ? container.cells().Array : nullptr);
    const Zelk::Storekeeper::CellSpan cells =
        array ? Zelk::Storekeeper::CellSpan(*array) : Zelk::Storekeeper::CellSpan();
    const std::string type = container.hasContainerType() ? Ecs::Storekeeper::ToString(container.containerType().Value)
                                                          : std::string("a container without a type");
    for (const ItemSaveEntry& entry : save.Items) {
        const Platform::Result<> loaded = LoadItemRecord(cells, entry, _factory, _report);
        if (loaded) continue;
        const std::string what = entry.Id.Value() + " in cell " + std::to_string(entry.Cell) + " of " + type;
        D::Error("[ContainerLoader] Passed over " + what + ": " + loaded.Error());
        _report.Dropped(what);
    }
    // Marked even when the save held no items or some were dropped.
    container.isChanged(true);
}

} // namespace Saves
