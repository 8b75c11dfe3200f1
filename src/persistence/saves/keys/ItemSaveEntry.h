#pragma once

#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/keys/ContainerCell.h"

#include <cstdint>
#include <memory>
#include <vector>

class ItemsEntity;

namespace Saves {

// One item stack in one cell of one container: what it is, how many, where, and the wear and
// settings of that single item. A negative durability stands for the item's own value.
// Not a virtual record: the contexts hold these by value below the library that reads them, and
// each layout is picked by type where a list of entries is read.
struct ItemSaveEntry {
    // Reads the layout of records written before entries carried a version or broken cells.
    struct Old;

    using CellSettingsList = std::shared_ptr<std::vector<Ecs::ContainerCell>>;
    using BrokenCellsList = std::shared_ptr<std::vector<std::int32_t>>;

    std::int32_t Version = 1;
    Zelk::Storekeeper::ItemId Id{};
    std::int32_t Quantity = 0;
    Ecs::Storekeeper::EContainerType Container = Ecs::Storekeeper::EContainerType::None;
    std::int32_t Cell = 0;
    float Durability = -1.0f;
    float AdditionalDurability = -1.0f;
    float AdditionalDurabilityMax = 0.0f;
    // No longer counted; new entries keep 0.
    std::int32_t Advertises = 0;
    bool IsAutoEquipProcessed = false;
    bool IsBroken = false;
    // Informative only: loading does not apply it.
    bool IsRepairable = false;
    std::int32_t Magazine = 0;
    std::int32_t AdditionalMagazine = 0;
    std::int32_t AdditionalMagazineMax = 0;
    std::int32_t BackpackSize = 0;
    // Held by reference: an entry made from an item shares the item's own lists.
    CellSettingsList CellSettings = std::make_shared<std::vector<Ecs::ContainerCell>>();
    BrokenCellsList BrokenCells = std::make_shared<std::vector<std::int32_t>>();

    // The entry of an item entity lying in that cell of a container of that kind. Defined with the
    // save pipeline, which sits above the contexts.
    static ItemSaveEntry Create(std::int32_t cell, Ecs::Storekeeper::EContainerType container, const ItemsEntity& item);

    // The current layout. The five 16-bit numbers keep only their low bits; reading drops the top one.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader);

    // Equal by value, lists by their contents.
    friend bool operator==(const ItemSaveEntry& a, const ItemSaveEntry& b) {
        const auto same = [](const auto& x, const auto& y) { return x == y || (x && y && *x == *y); };
        return a.Version == b.Version && a.Id == b.Id && a.Quantity == b.Quantity && a.Container == b.Container &&
               a.Cell == b.Cell && a.Durability == b.Durability && a.AdditionalDurability == b.AdditionalDurability &&
               a.AdditionalDurabilityMax == b.AdditionalDurabilityMax && a.Advertises == b.Advertises &&
               a.IsAutoEquipProcessed == b.IsAutoEquipProcessed && a.IsBroken == b.IsBroken &&
               a.IsRepairable == b.IsRepairable && a.Magazine == b.Magazine &&
               a.AdditionalMagazine == b.AdditionalMagazine && a.AdditionalMagazineMax == b.AdditionalMagazineMax &&
               a.BackpackSize == b.BackpackSize && same(a.CellSettings, b.CellSettings) &&
               same(a.BrokenCells, b.BrokenCells);
    }
};

struct ItemSaveEntry::Old : ItemSaveEntry {
    // The old layout: no version first, no broken cells last, 16-bit numbers read unsigned.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader);
};

} // namespace Saves
