#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/keys/ContainerSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "persistence/saves/location/StationSave.h"
#include "persistence/saves/location/StructureSaves.h"
#include "persistence/saves/records/FeatureSubSaves.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Saves {

// Everything a location keeps between visits, stored whole under the location id. Rebuilt on every
// save pass; read back once when the location is entered.
class LocationSave : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr std::uint16_t Version = 6;

    template <typename T>
    using ByName = Platform::InsertionOrderedMap<std::string, T>;
    template <typename T>
    using ByIndex = Platform::InsertionOrderedMap<std::int32_t, T>;

    std::string Id;
    std::string Preset;
    std::int64_t Timestamp = 0;
    // Stored in one byte, so a new record's -1 reads back as 255; the building-preset steps rely on it.
    std::int32_t BuildingVersionPreset = -1;
    ByName<StructureSave> Structures;
    std::vector<NpcSave> Npc;
    ByName<ContainerSave> Containers;
    ByName<StationSave> Stations;
    ByName<StashSave> Stashes;
    ByName<LootboxSave> Lootboxes;
    ByIndex<BuildingSave> Buildings;
    ByIndex<LootSave> Loot;
    ByName<CageSave> Cages;
    ByName<SpawnPointSave> SpawnPoints;

    // Always the current version; a collection longer than its signed 16-bit count is cut to 32767
    // entries with an error naming the field.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Versions 0 to 6 (newer ones as 6) into a fresh record; damaged bytes throw
    // Platform::DataException and leave the record as it was.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;

    // Null when the name is absent.
    const StructureSave* GetStructure(const std::string& name) const { return Structures.Find(name); }
    const StationSave* GetStation(const std::string& name) const { return Stations.Find(name); }
    const StashSave* GetStash(const std::string& name) const { return Stashes.Find(name); }
    const ContainerSave* GetContainer(const std::string& name) const { return Containers.Find(name); }
    const LootboxSave* GetLootbox(const std::string& name) const { return Lootboxes.Find(name); }
    const CageSave* GetCage(const std::string& name) const { return Cages.Find(name); }
    const SpawnPointSave* GetSpawnPoint(const std::string& name) const { return SpawnPoints.Find(name); }
};

} // namespace Saves
