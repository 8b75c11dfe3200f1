#pragma once

#include "items/storekeeper/ItemId.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "world/stations/keys/BlueprintQueueElement.h"
#include "world/stations/keys/Ingredient.h"
#include "world/stations/keys/StationId.h"
#include "world/structures/keys/EStructureStage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class StructureEntity;

namespace Saves {

// An active speed-up of a station.
struct BoosterSave {
    Zelk::Storekeeper::ItemId Id{};
    double BoostedDuration = 0;
};

// A station's craft queue, stored items, slots, level and clock.
struct StationSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr std::uint8_t Version = 2;

    Stations::StationId StationId{std::string{}};
    bool IsBuilt = false;
    bool IsNeedUiNotification = false;
    std::optional<BoosterSave> Booster;
    // Lists made from an entity are the entity's own list objects; null stands for a missing list.
    std::shared_ptr<std::vector<Stations::BlueprintQueueElement>> Queue;
    std::shared_ptr<std::vector<Blueprints::Ingredient>> StoredItems;
    std::int32_t MaxCapacity = 0;
    std::int32_t Capacity = 0;
    // Only records of older versions hold locked slots; a snapshot writes none.
    std::vector<std::string> LockedSlots;
    std::int32_t UnlockedSlots = 0;
    std::shared_ptr<std::vector<double>> QueueTimestamps;
    std::shared_ptr<std::vector<std::int32_t>> QueueRuns;
    std::int32_t CountAds = 0;
    std::int32_t StationLevel = 0;
    bool IsUpgradeCraft = false;
    double Timestamp = 0;
    Ecs::Structures::EStructureStage Stage = Ecs::Structures::EStructureStage::Default;
    std::string Alias;
    std::int32_t OfferShowCount = 0;

    StationSave() = default;
    explicit StationSave(const StructureEntity& station);
    void Restore(StructureEntity& station) const;

    // Counts and the int32 values stored in one byte keep their low byte; a longer list or a value
    // beyond 0..255 is cut with an error naming the field, so one odd station never blocks the save.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
    // Refuses values that read but lie outside their domain; both forms of the record check with it.
    void RequireDomain() const;
};

} // namespace Saves
