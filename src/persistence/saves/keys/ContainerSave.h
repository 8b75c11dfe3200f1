#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/keys/ItemSaveEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Saves {

// One stored container: its special cells, its size and the entries of its items.
// Not a virtual record: the contexts hold these by value below the library that reads them, and
// each layout is picked by type where a list of entries is read.
struct ContainerSave {
    // Reads the layout of records written before container saves carried a version.
    struct Old;

    std::int32_t Version = 1;
    // Adverts watched to unlock cells.
    std::int32_t AdvertiseWatched = 0;
    std::int32_t CellsCount = 0;
    // Held by reference: a save made from a container shares the container's own list.
    std::shared_ptr<std::vector<Ecs::ContainerCell>> ItemCells = std::make_shared<std::vector<Ecs::ContainerCell>>();
    std::vector<ItemSaveEntry> Items;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader);

    // Takes over the old save's size, cells and entries (the same cell list).
    ContainerSave& ConvertFrom(const ContainerSave& old);
};

struct ContainerSave::Old : ContainerSave {
    // The old layout: no version first, items in the old entry layout.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader);
};

} // namespace Saves
