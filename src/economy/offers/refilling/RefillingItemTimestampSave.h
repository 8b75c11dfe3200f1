#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <string>

namespace RefillingItems {

// The refill timers between runs: the time of the last fill and, per refilling trade item, the
// start of its current period. The counts themselves live in the trade inventory's own save.
class RefillingItemTimestampSave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr const char* Key = "RefillingItems.Save";
    static constexpr std::uint8_t Version = 0;

    std::int64_t Timestamp = 0;
    // Trade item id -> the start of its current period, in the order the timers were made.
    Platform::InsertionOrderedMap<std::string, std::int64_t> Entries;

    // Version byte, Timestamp (int64), an int16 count, then per entry the id with a one-byte length
    // and the period start (int64). An id too long for its length byte is left out with a logged
    // error; past 32767 entries the first that fit are written. The count says how many follow.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Throws "Wrong version! Can't read RefillingItemTimestampSave!" on another version byte, and a
    // data error on a damaged record or an id read twice. Reads into new values first, so damaged
    // bytes leave this record as it was.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace RefillingItems
