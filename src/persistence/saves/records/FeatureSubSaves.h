#pragma once

#include "items/storekeeper/EGrade.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <cstdint>
#include <string>
#include <vector>

class StructureEntity;

// Records embedded in other records, with no key of their own, and the quest bots' record.
namespace Saves {

struct GuaranteedDropboxRewardsSave : Zelk::DataService::IBinarySerializableObject {
    // Never set: stored as 0.
    std::int32_t Version = 0;
    Ui::Dropboxes::DropboxId DropboxId{std::string{}};
    // Stored one byte each.
    std::vector<std::int32_t> Indices;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

struct CountDropboxRewardsSave : Zelk::DataService::IBinarySerializableObject {
    // Never set: stored as 0.
    std::int32_t Version = 0;
    Ui::Dropboxes::DropboxId DropboxId{std::string{}};
    std::int32_t Count = 0;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// A loot chest of a location: opened or not, and its grade.
struct LootboxSave : Zelk::DataService::IBinarySerializableObject {
    bool IsPickedUp = false;
    Zelk::Storekeeper::EGrade Grade = Zelk::Storekeeper::EGrade::None;

    LootboxSave() = default;
    explicit LootboxSave(const StructureEntity& chest);
    void Restore(StructureEntity& chest) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

struct QuestBotInfo {
    std::string EntryId;
    bool IsTriggered = false;

    friend bool operator==(const QuestBotInfo&, const QuestBotInfo&) = default;
};

// Kept for its layout only: nothing reads or writes it.
struct QuestBotsSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "QuestBotsSave";
    std::vector<QuestBotInfo> Bots;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace Saves
