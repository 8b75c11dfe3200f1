/*
 * Declares the records that carry feature state between the game and its stored bytes. Each has a
 * Key, the fields themselves and a Serialize and Deserialize pair that must agree on order and
 * width. A caller fills the fields and hands the record to the data service under its Key, or
 * reads it back and copies the fields out. Deserialize replaces the whole record or, when the
 * bytes are refused, leaves it unchanged. Changing a Key cuts the feature off from what was stored
 * under the old one.
 */
#pragma once

#include "economy/offers/keys/PlayTimeReward/PlayTimeReward.h"
#include "ecs/Shared/SharedCollections.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/InsertionOrderedMap.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <string>
#include <vector>

// The long-lived state of features, one binary record per key. Records written with a checked
// version refuse any first byte but 1; the others carry their version or have none.
namespace Saves {

using Writer = QuorvelLib::Utils::NetDataWriter;
using Reader = QuorvelLib::Utils::NetDataReader;

// Opened state by blueprint id, stored as a checked version, a count and then id and state pairs.
struct OpenedBlueprintsSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "OpenedBlueprints";
    Ecs::Shared::OpenedBlueprintStates Dictionary;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// Holds two independent lists: a building id in Dictionary need not have its type in Updated. Both
// are stored in one record and are read or refused together.
struct OpenedBuildingsSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "OpenedBuildings";
    Ecs::Shared::OpenedBuildingStates Dictionary;
    Ecs::Shared::BuildingTypeUpdates Updated;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// A set has no second value to store, so an entry is the building type alone, one byte.
struct OpenedFiltersSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "OpenedFilters";
    Ecs::Shared::BuildingTypeSet HashSet;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// A single float without a version; it has to be finite to be read back.
struct PlayTimeSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "PlayTimeSave";
    float SaveTime = 0.0f;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// ListId is stored beside the rewards, so a loaded record still tells which list they belong to.
struct PlayTimeRewardsSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "PlayTimeRewardsSave";
    std::int32_t Version = 1;
    std::string ListId;
    std::vector<Ui::PlayTimeReward::PlayTimeReward> Rewards;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// One location's entry in TutorialProgressSave. It has no Serialize of its own: the owning record
// writes the id and the flag.
struct LocationTutorialProgressSave {
    Plan::LocationId Location{std::string{}};
    bool Complete = false;

    friend bool operator==(const LocationTutorialProgressSave&, const LocationTutorialProgressSave&) = default;
};

// Complete covers the tutorial as a whole and List the single locations. Neither is derived from
// the other, so whoever fills the record sets both.
struct TutorialProgressSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "TutorialProgressSave";
    bool Complete = false;
    std::vector<LocationTutorialProgressSave> List;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// Level by blueprint id. A level outside 0 to 255 does not survive the byte it is stored in: 256
// would come back as 0.
struct BlueprintLevelSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "BlueprintLevelSave";
    // Never set: stored as 0.
    std::int32_t Version = 0;
    // Levels are stored as one byte each.
    Ecs::Shared::BlueprintLevels Opened;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// One record covers the raid in progress, its entries and the reset time, so these are replaced
// together on reading.
struct RaidSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "RaidSave";
    std::int32_t Version = 1;
    // Unix seconds of the next raid reset.
    std::int64_t Timestamp = 0;
    // Stored as one byte.
    std::int32_t CurrentRaid = 0;
    // Completion of the current raid's entries by preset name.
    Platform::InsertionOrderedMap<std::string, bool> Raids;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

// The items of the motorcycle in list order. Whether it is owned is not part of the record.
struct MotorcycleSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "MotorcycleSave";
    std::int32_t Version = 1;
    std::vector<ItemSaveEntry> Items;

    void Serialize(Writer& writer) const override;
    void Deserialize(Reader& reader) override;
};

} // namespace Saves
