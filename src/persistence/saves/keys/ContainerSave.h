#pragma once

#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/keys/ItemSaveEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Saves {

// One stored container: its special cells, its size and the entries of its items.
struct ContainerSave {
    std::int32_t Version = 1;
    // Adverts watched to unlock cells.
    std::int32_t AdvertiseWatched = 0;
    std::int32_t CellsCount = 0;
    // Held by reference: a save made from a container shares the container's own list.
    std::shared_ptr<std::vector<Ecs::ContainerCell>> ItemCells = std::make_shared<std::vector<Ecs::ContainerCell>>();
    std::vector<ItemSaveEntry> Items;
};

} // namespace Saves
