#pragma once

// The saved form of the trade-item inventory, the binary record "Inventory": a u16 version (0,
// skipped on reading), a u16 count, then per entry the id (one count byte and its UTF-8 bytes) and
// a signed 32-bit count.

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TradeImplementation {

class InventorySave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr std::string_view Key = "Inventory";
    // Where a record that could not be read is kept.
    static constexpr std::string_view BackupKey = "Inventory.bak";
    static constexpr std::size_t MaxIdBytes = 255;
    static constexpr std::size_t MaxEntries = 65535;

    std::uint16_t Version = 0;
    // Counts by trade item id, in the order they were first written.
    Platform::InsertionOrderedMap<std::string, std::int32_t> Save;

    // An id longer than 255 UTF-8 bytes is left out with a logged error, and past 65,535 entries the
    // rest are, so one bad entry never stops the record.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Throws Platform::DataException on a short record, a count past the bytes or an id given twice;
    // the save keeps what it held.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// Any stored record's bytes as they are, to keep a damaged one aside.
class RawRecord final : public Zelk::DataService::IBinarySerializableObject {
public:
    std::vector<std::uint8_t> Bytes;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace TradeImplementation
