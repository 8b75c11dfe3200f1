/*
 * Turns a container record into bytes and back: two 16-bit numbers, a cell list, then a counted
 * run of item entries. The current layout opens with a version that the old one lacks; past it,
 * one template reads both, given the matching entry type. Both readers fill a temporary and move
 * it in last, so a failed read leaves the target unchanged.
 */
#include "persistence/saves/keys/ContainerSave.h"

#include "persistence/saves/RecordBytes.h"

#include <cstddef>
#include <string_view>

namespace Saves {

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

constexpr std::string_view RecordName = "ContainerSave";
constexpr std::size_t MaxCount = 65535;
// The shortest item entry of the old layout: an empty id, then fixed fields and an empty cell list.
constexpr std::int64_t MinOldEntrySize = 4 + 2 + 1 + 2 + 12 + 2 + 3 + 8 + 2;

template <typename TEntry>
void ReadFields(ContainerSave& save, NetDataReader& reader) {
    save.AdvertiseWatched = reader.GetUShort();
    save.CellsCount = reader.GetUShort();
    save.ItemCells = GetContainerCells(reader, RecordName, "ItemCells");
    const std::uint16_t count = reader.GetUShort();
    // The 36-byte minimum also holds for a current entry, which adds a version and a second count;
    // 100 entries thus call for at least 3600 bytes, checked before memory is reserved.
    RequireElements(reader, count, MinOldEntrySize, RecordName, "Items");
    save.Items.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        TEntry entry;
        entry.Deserialize(reader);
        // An old-layout entry is cut down to its ItemSaveEntry base here.
        save.Items.push_back(std::move(entry));
    }
}

} // namespace

void ContainerSave::Serialize(NetDataWriter& writer) const {
    writer.Put(static_cast<std::uint16_t>(1));
    writer.Put(static_cast<std::uint16_t>(AdvertiseWatched));
    writer.Put(static_cast<std::uint16_t>(CellsCount));
    PutContainerCells(writer, ItemCells.get(), RecordName, "ItemCells");
    const std::size_t count = StoredCount(Items.size(), MaxCount, RecordName, "Items");
    writer.Put(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) Items[i].Serialize(writer);
}

void ContainerSave::Deserialize(NetDataReader& reader) {
    ReadRecord(RecordName, [&] {
        ContainerSave read;
        // The stored version is not used.
        reader.GetUShort();
        ReadFields<ItemSaveEntry>(read, reader);
        *this = std::move(read);
    });
}

void ContainerSave::Old::Deserialize(NetDataReader& reader) {
    ReadRecord(RecordName, [&] {
        ContainerSave read;
        ReadFields<ItemSaveEntry::Old>(read, reader);
        static_cast<ContainerSave&>(*this) = std::move(read);
    });
}

ContainerSave& ContainerSave::ConvertFrom(const ContainerSave& old) {
    AdvertiseWatched = old.AdvertiseWatched;
    CellsCount = old.CellsCount;
    Items = old.Items;
    // Shares the cell list with the old record instead of copying it.
    ItemCells = old.ItemCells;
    return *this;
}

} // namespace Saves
