/*
 * Turns the map of counts into a bounded binary record and back, and has a raw form that copies
 * bytes unread. The number of entries stands before the entries, so writing first counts those
 * that fit. Reading fills a separate save and replaces the held one only after the whole record
 * was read.
 */
#include "economy/store/inventory/InventorySave.h"

#include "persistence/saves/RecordBytes.h"
#include "services/logging/D.h"

#include <utility>

namespace TradeImplementation {

namespace {

constexpr std::string_view Record = "Inventory";
constexpr std::string_view Field = "Save";

} // namespace

void InventorySave::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    // Two passes over the entries rather than a list of the writable ones: a save allocates nothing.
    std::size_t writable = 0;
    for (const auto& [id, count] : Save.Entries()) {
        if (id.size() <= MaxIdBytes) {
            ++writable;
            continue;
        }
        D::Error("[" + std::string(Record) + "] The trade item \"" + id + "\" is not saved: its id has " +
                 std::to_string(id.size()) + " bytes, more than " + std::to_string(MaxIdBytes));
    }
    writer.Put(Version);
    // The loop below must write as many entries as this count announces, or a reader would lose
    // its place.
    std::size_t left = Saves::PutUShortCount(writer, writable, Record, Field);
    for (const auto& [id, count] : Save.Entries()) {
        if (left == 0) break;
        // The same limit as in the counting pass: ids of 3, 300 and 5 bytes announce two entries
        // and write the first and third.
        if (id.size() > MaxIdBytes) continue;
        writer.PutStringByte(id);
        writer.Put(count);
        --left;
    }
}

void InventorySave::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    InventorySave read;
    Saves::ReadRecord(Record, [&] {
        (void)reader.GetUShort(); // the version is never compared
        // The smallest entry takes 5 bytes, the length byte of an empty id and a 4-byte count.
        const std::int32_t count = Saves::GetUShortCount(reader, 1 + 4, Record, Field);
        for (std::int32_t i = 0; i < count; ++i) {
            // Read into locals to fix the order, since C++ leaves the order of evaluating call
            // arguments open.
            std::string id = reader.GetStringByte();
            const std::int32_t quantity = reader.GetInt();
            Saves::AddStored(read.Save, id, quantity, Record, Field);
        }
    });
    Save = std::move(read.Save);
}

void RawRecord::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    // No length goes in front, so the stored copy matches the original byte for byte.
    for (const std::uint8_t byte : Bytes) writer.Put(byte);
}

void RawRecord::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    Bytes.clear();
    Bytes.reserve(static_cast<std::size_t>(reader.AvailableBytes()));
    while (reader.AvailableBytes() > 0) Bytes.push_back(reader.GetByte());
}

} // namespace TradeImplementation
