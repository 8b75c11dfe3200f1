/*
 * Writes a location record to a byte stream and reads it back, older layouts included. The stream
 * carries no field names, so both directions must go through the fields in the same order, and the
 * version near the start decides which sections follow. Keyed collections go through a pair of
 * templates, as a count followed by keys and values.
 */
#include "persistence/saves/location/LocationSave.h"

#include "persistence/collections/NetworkArrayExtension.h"
#include "persistence/saves/RecordBytes.h"

#include <type_traits>

namespace Saves {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

namespace {

constexpr std::string_view RecordName = "LocationSave";

template <typename TKey, typename TValue>
void WriteRecords(NetDataWriter& writer, const Platform::InsertionOrderedMap<TKey, TValue>& records,
                  std::string_view field) {
    const std::size_t count = PutListCount(writer, records.Count(), RecordName, field);
    std::size_t written = 0;
    for (const auto& [key, value] : records.Entries()) {
        // The returned count can be smaller than the collection, and the entries must agree with
        // the count already written. With a count of 2, the third pass finds written at 2 and
        // stops before its key.
        if (written++ == count) break;
        if constexpr (std::is_same_v<TKey, std::string>)
            writer.Put(std::string_view{key});
        else
            writer.Put(key);
        value.Serialize(writer);
    }
}

// Each stored entry is at least its 4-byte key (a string's count or an int32).
template <typename TRead = void, typename TKey, typename TValue>
void ReadRecords(NetDataReader& reader, Platform::InsertionOrderedMap<TKey, TValue>& records, std::string_view field) {
    using TStored = std::conditional_t<std::is_void_v<TRead>, TValue, TRead>;
    const std::int32_t count = GetListCount(reader, 4, RecordName, field);
    for (std::int32_t i = 0; i < count; ++i) {
        TKey key;
        if constexpr (std::is_same_v<TKey, std::string>)
            key = reader.GetString();
        else
            key = reader.GetInt();
        // With TRead given, that type's Deserialize reads the bytes and the cast below keeps just
        // the TValue part. ContainerSave::Old relies on this: it is a ContainerSave with another
        // reader.
        TStored value;
        value.Deserialize(reader);
        AddStored(records, key, static_cast<TValue>(std::move(value)), RecordName, field);
    }
}

} // namespace

void LocationSave::Serialize(NetDataWriter& writer) const {
    writer.Put(std::string_view{Id});
    writer.Put(Version);
    writer.Put(std::string_view{Preset});
    writer.Put(Timestamp);
    // Keeps the low byte only: 300 would read back as 44.
    writer.Put(static_cast<std::uint8_t>(BuildingVersionPreset & 0xFF));
    WriteRecords(writer, Structures, "Structures");
    const std::size_t npcCount = PutListCount(writer, Npc.size(), RecordName, "Npc");
    for (std::size_t i = 0; i < npcCount; ++i) Npc[i].Serialize(writer);
    WriteRecords(writer, Containers, "Containers");
    WriteRecords(writer, Stations, "Stations");
    WriteRecords(writer, Stashes, "Stashes");
    WriteRecords(writer, Lootboxes, "Lootboxes");
    WriteRecords(writer, Buildings, "Buildings");
    WriteRecords(writer, Loot, "Loot");
    WriteRecords(writer, Cages, "Cages");
    WriteRecords(writer, SpawnPoints, "SpawnPoints");
}

void LocationSave::Deserialize(NetDataReader& reader) {
    ReadRecord(RecordName, [&] {
        LocationSave read;
        read.Id = reader.GetString();
        const std::uint16_t version = reader.GetUShort();
        read.Preset = reader.GetString();
        read.Timestamp = reader.GetLong();
        read.BuildingVersionPreset = reader.GetByte();
        ReadRecords(reader, read.Structures, "Structures");

        // True for versions 0 to 3. Version 0 still reads an NPC list, since the branch below
        // tests for exactly 1.
        bool oldContainers = version < 4;
        if (version == 1) {
            // What version 1 kept in these two dictionaries is no longer used.
            Network::Extensions::NetworkArrayExtension::SkipDictionary(reader, 17);
            Network::Extensions::NetworkArrayExtension::SkipDictionary(reader, 17);
            // No NPC list is read for version 1; a single entry with this group, and defaults
            // otherwise, takes its place.
            NpcSave restored;
            restored.Group = "Restored";
            read.Npc.push_back(std::move(restored));
        } else {
            // An entry takes at least 17 bytes: a version byte, two 4-byte string counts, two
            // 16-bit numbers and a 32-bit one.
            const std::int32_t npcCount = GetListCount(reader, 1 + 4 + 4 + 2 + 2 + 4, RecordName, "Npc");
            read.Npc.reserve(static_cast<std::size_t>(npcCount));
            for (std::int32_t i = 0; i < npcCount; ++i) {
                NpcSave npc;
                npc.Deserialize(reader);
                read.Npc.push_back(std::move(npc));
            }
        }
        if (oldContainers) {
            // Old containers are collected in their own map first, then converted in stored order,
            // so the new map keeps that order.
            ByName<ContainerSave> old;
            ReadRecords<ContainerSave::Old>(reader, old, "Containers");
            for (const auto& [name, container] : old.Entries()) {
                ContainerSave converted;
                converted.ConvertFrom(container);
                read.Containers.Insert(name, std::move(converted));
            }
        } else {
            ReadRecords(reader, read.Containers, "Containers");
        }

        ReadRecords(reader, read.Stations, "Stations");
        ReadRecords(reader, read.Stashes, "Stashes");
        ReadRecords(reader, read.Lootboxes, "Lootboxes");
        ReadRecords(reader, read.Buildings, "Buildings");
        // Later sections are read only from versions that have them: a version 4 record gives loot
        // but leaves cages and spawn points empty.
        if (version >= 3) ReadRecords(reader, read.Loot, "Loot");
        if (version >= 5) ReadRecords(reader, read.Cages, "Cages");
        if (version >= 6) ReadRecords(reader, read.SpawnPoints, "SpawnPoints");
        *this = std::move(read);
    });
}

} // namespace Saves
