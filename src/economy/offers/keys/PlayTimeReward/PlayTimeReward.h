#pragma once

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardStatus.h"
#include "economy/offers/keys/PlayTimeReward/PlayTimeRewardEntry.h"
#include "persistence/dataservice/IBinarySerializableObject.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Ui::PlayTimeReward {

// A play-time reward with its status for the player. Built from the table it holds a copy of the
// table's row; read from a save, the row as it was saved.
//
// Stored little-endian with no version of its own: the play time (float32), the item id (int32
// byte count, then the bytes; an empty id is the count 0), the count (int32), the status (int32).
struct PlayTimeReward : Zelk::DataService::IBinarySerializableObject {
    PlayTimeRewardEntry Entry;
    EPlayTimeRewardStatus Status = EPlayTimeRewardStatus::CantBeReceived;

    PlayTimeReward() = default;
    PlayTimeReward(PlayTimeRewardEntry entry, EPlayTimeRewardStatus status) : Entry(std::move(entry)), Status(status) {}

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(Entry.PlayTime);
        writer.Put(std::string_view{Entry.ItemId.Value()});
        writer.Put(Entry.ItemCount);
        writer.Put(static_cast<std::int32_t>(Status));
    }

    // Reads into a fresh record first, so a short or damaged record leaves this one as it was.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        PlayTimeRewardEntry entry;
        entry.PlayTime = reader.GetFloat();
        entry.ItemId = Zelk::Storekeeper::ItemId(reader.GetString());
        entry.ItemCount = reader.GetInt();
        const auto status = static_cast<EPlayTimeRewardStatus>(reader.GetInt());
        Entry = std::move(entry);
        Status = status;
    }

    friend bool operator==(const PlayTimeReward& a, const PlayTimeReward& b) {
        return a.Entry == b.Entry && a.Status == b.Status;
    }
};

} // namespace Ui::PlayTimeReward
