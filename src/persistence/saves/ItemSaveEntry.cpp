/*
 * Takes a snapshot of an item entity and moves it to and from bytes in two layouts. Create fills
 * the entry, Serialize writes the current layout, and the two Deserialize methods share one field
 * reader, the older layout having neither the leading version nor the trailing broken cells. The
 * bytes carry no field names, so the write order and the read order must change together. The
 * cell-list pair at the end also serves the container record.
 */
#include "persistence/saves/keys/ItemSaveEntry.h"

#include "ecs/Items/ItemsEntity.h"
#include "persistence/saves/RecordBytes.h"

#include <cstddef>

namespace Saves {

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

constexpr std::string_view ItemSaveEntryRecordName = "ItemSaveEntry";
constexpr std::size_t ItemSaveEntryMaxCount = 65535;
// A cell setting is a type byte and a 16-bit quantity.
constexpr std::int64_t CellSettingSize = 3;

// The stored value is the int's low 16 bits.
std::uint16_t Low16(std::int32_t value) { return static_cast<std::uint16_t>(value); }

// Fields 2 to 18, shared by both layouts; `fixMinus` picks the current layout's 16-bit read.
void ReadFields(ItemSaveEntry& entry, NetDataReader& reader, bool fixMinus) {
    const auto number = [&reader, fixMinus]() -> std::int32_t {
        return fixMinus ? reader.GetUShortFixMinus() : reader.GetUShort();
    };
    entry.Id = Zelk::Storekeeper::ItemId(reader.GetString());
    // Quantity and Cell are read unsigned in both layouts, which fits 0 to 65535; only the five
    // fields read through number() differ between them.
    entry.Quantity = reader.GetUShort();
    entry.Container = static_cast<Ecs::Storekeeper::EContainerType>(reader.GetByte());
    entry.Cell = reader.GetUShort();
    entry.Durability = reader.GetFloat();
    entry.AdditionalDurability = reader.GetFloat();
    entry.AdditionalDurabilityMax = reader.GetFloat();
    entry.Advertises = number();
    entry.IsAutoEquipProcessed = reader.GetBool();
    entry.IsBroken = reader.GetBool();
    entry.IsRepairable = reader.GetBool();
    entry.Magazine = number();
    entry.AdditionalMagazine = number();
    entry.AdditionalMagazineMax = number();
    entry.BackpackSize = number();
    entry.CellSettings = GetContainerCells(reader, ItemSaveEntryRecordName, "CellSettings");
}

} // namespace

ItemSaveEntry ItemSaveEntry::Create(std::int32_t cell, Ecs::Storekeeper::EContainerType container,
                                    const ItemsEntity& item) {
    ItemSaveEntry entry;
    entry.Container = container;
    entry.Cell = cell;
    entry.Id = item.itemId().Id;
    entry.Quantity = item.quantity().Value;
    // -1 marks an item without durability, which keeps it apart from one worn down to 0; a missing
    // backpack size gets the same mark, while a missing magazine becomes 0.
    entry.Durability = item.hasDurability() ? item.durability().Value : -1.0f;
    if (item.hasAdditionalDurability()) {
        entry.AdditionalDurability = item.additionalDurability().Value;
        entry.AdditionalDurabilityMax = item.additionalDurability().Max;
    } else {
        entry.AdditionalDurability = 0.0f;
        entry.AdditionalDurabilityMax = 0.0f;
    }
    entry.Advertises = 0;
    entry.BackpackSize = item.hasBackpackSize() ? item.backpackSize().Value : -1;
    entry.IsAutoEquipProcessed = item.isAutoEquipProcessed();
    entry.IsBroken = item.isBroken();
    entry.IsRepairable = item.isRepairable();
    entry.Magazine = item.hasWeaponMagazine() ? item.weaponMagazine().Value : 0;
    // Without this component both fields keep the defaults of a new entry.
    if (item.hasAdditionalWeaponMagazine()) {
        entry.AdditionalMagazine = item.additionalWeaponMagazine().Value;
        entry.AdditionalMagazineMax = item.additionalWeaponMagazine().Max;
    }
    // The item's own lists, so later changes to them show in the entry until it is written.
    if (item.hasCellSettings() && item.cellSettings().List) entry.CellSettings = item.cellSettings().List;
    if (item.hasBrokenCells() && item.brokenCells().List) entry.BrokenCells = item.brokenCells().List;
    return entry;
}

void ItemSaveEntry::Serialize(NetDataWriter& writer) const {
    // A fixed number, not the entry's Version field, which the binary form never carries.
    writer.Put(static_cast<std::int16_t>(1));
    writer.Put(std::string_view{Id.Value()});
    writer.Put(Low16(Quantity));
    writer.Put(static_cast<std::uint8_t>(Container));
    writer.Put(Low16(Cell));
    writer.Put(Durability);
    writer.Put(AdditionalDurability);
    writer.Put(AdditionalDurabilityMax);
    writer.Put(Low16(Advertises));
    writer.Put(IsAutoEquipProcessed);
    writer.Put(IsBroken);
    writer.Put(IsRepairable);
    writer.Put(Low16(Magazine));
    writer.Put(Low16(AdditionalMagazine));
    writer.Put(Low16(AdditionalMagazineMax));
    // An item with no backpack size holds -1, whose low 16 bits go out as 65535.
    writer.Put(Low16(BackpackSize));
    PutContainerCells(writer, CellSettings.get(), ItemSaveEntryRecordName, "CellSettings");
    // A null list is written as count 0 and so comes back as an empty list, not as null.
    const std::size_t broken =
        BrokenCells ? StoredCount(BrokenCells->size(), ItemSaveEntryMaxCount, ItemSaveEntryRecordName, "BrokenCells")
                    : 0;
    writer.Put(static_cast<std::uint16_t>(broken));
    for (std::size_t i = 0; i < broken; ++i) writer.Put((*BrokenCells)[i]);
}

void ItemSaveEntry::Deserialize(NetDataReader& reader) {
    ReadRecord(ItemSaveEntryRecordName, [&] {
        ItemSaveEntry read;
        // The stored version is not used: every entry read is a version 1 entry.
        reader.GetShort();
        ReadFields(read, reader, true);
        const std::uint16_t count = reader.GetUShort();
        // Four bytes per index, so a count of 500 needs 2000 bytes; the count is checked before it
        // decides how much memory to reserve.
        RequireElements(reader, count, 4, ItemSaveEntryRecordName, "BrokenCells");
        // Goes straight through the pointer, so a default-built entry must already own a
        // BrokenCells list.
        read.BrokenCells->reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) read.BrokenCells->push_back(reader.GetInt());
        RequireItemDomain(read, ItemSaveEntryRecordName);
        // Taken over only once the whole entry has been read, so damaged bytes leave it as it was.
        *this = std::move(read);
    });
}

// The list of broken cells stays at its default, as this layout ends with the cell settings.
void ItemSaveEntry::Old::Deserialize(NetDataReader& reader) {
    ReadRecord(ItemSaveEntryRecordName, [&] {
        ItemSaveEntry read;
        ReadFields(read, reader, false);
        RequireItemDomain(read, ItemSaveEntryRecordName);
        // Only the base part is assigned, since the temporary is a plain ItemSaveEntry.
        static_cast<ItemSaveEntry&>(*this) = std::move(read);
    });
}

void PutContainerCells(NetDataWriter& writer, const std::vector<Ecs::ContainerCell>* cells, std::string_view record,
                       std::string_view field) {
    // Two cells take 8 bytes: 2 for the count, then 3 for each cell.
    const std::size_t count = cells ? StoredCount(cells->size(), ItemSaveEntryMaxCount, record, field) : 0;
    writer.Put(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        writer.Put(static_cast<std::uint8_t>((*cells)[i].Type));
        writer.Put(Low16((*cells)[i].Quantity));
    }
}

std::shared_ptr<std::vector<Ecs::ContainerCell>> GetContainerCells(NetDataReader& reader, std::string_view record,
                                                                   std::string_view field) {
    const std::uint16_t count = reader.GetUShort();
    RequireElements(reader, count, CellSettingSize, record, field);
    auto cells = std::make_shared<std::vector<Ecs::ContainerCell>>();
    cells->reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        // Read in its own statement because C++ does not fix the order in which call arguments are
        // evaluated; with both reads inside the call, the quantity could be taken before the type.
        const auto type = static_cast<Ui::Organizers::EContainerCellType>(reader.GetByte());
        cells->emplace_back(type, reader.GetUShort());
    }
    return cells;
}

} // namespace Saves
