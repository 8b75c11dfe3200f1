/*
 * Loads the saved records that match a container's type into its cells, and turns a failed record
 * into a log line and a report entry instead of stopping.
 */
#include "items/entities/player/LoadInventoryHelper.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/ItemRecordLoading.h"
#include "persistence/dataservice/ILoadReport.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Umpire::Systems {

void LoadInventoryHelper::RestoreContainer(std::span<const Saves::ItemSaveEntry> records,
                                           StorekeeperEntity& container) {
    const Ecs::Storekeeper::EContainerType type = container.containerType().Value;
    bool loaded = false;
    for (const Saves::ItemSaveEntry& record : records) {
        // The type is compared first, so a record of another container is skipped silently and not
        // reported as dropped.
        if (record.Container == type && Load(container, record)) loaded = true;
    }
    if (loaded) container.isChanged(true);
}

bool LoadInventoryHelper::Load(StorekeeperEntity& container, const Saves::ItemSaveEntry& record) {
    // Only visible cells can take a record, so a container that changes size must be resized
    // before its records are loaded.
    const Platform::Result<> loaded =
        Saves::LoadItemRecord(Zelk::Storekeeper::ContainerCells::Visible(container), record, _factory, _report);
    if (loaded) return true;
    const std::string type = Ecs::Storekeeper::ToString(container.containerType().Value);
    D::Error("[LoadInventoryHelper] " + type + ", " + record.Id.Value() + ", " + std::to_string(record.Cell));
    _report.Dropped(record.Id.Value() + " in cell " + std::to_string(record.Cell) + " of " + type);
    return false;
}

} // namespace Ecs::Umpire::Systems
