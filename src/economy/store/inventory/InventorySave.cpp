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
    std::vector<const Platform::InsertionOrderedMap<std::string, std::int32_t>::Entry*> written;
    written.reserve(Save.Count());
    for (const auto& entry : Save.Entries()) {
        if (entry.first.size() > MaxIdBytes) {
            D::Error("[" + std::string(Record) + "] The trade item \"" + entry.first + "\" is not saved: its id has " +
                     std::to_string(entry.first.size()) + " bytes, more than " + std::to_string(MaxIdBytes));
            continue;
        }
        written.push_back(&entry);
    }
    writer.Put(Version);
    const std::size_t count = Saves::PutUShortCount(writer, written.size(), Record, Field);
    for (std::size_t i = 0; i < count; ++i) {
        writer.PutStringByte(written[i]->first);
        writer.Put(written[i]->second);
    }
}

void InventorySave::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    InventorySave read;
    Saves::ReadRecord(Record, [&] {
        (void)reader.GetUShort(); // the version is never compared
        const std::int32_t count = Saves::GetUShortCount(reader, 1 + 4, Record, Field);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string id = reader.GetStringByte();
            const std::int32_t quantity = reader.GetInt();
            Saves::AddStored(read.Save, id, quantity, Record, Field);
        }
    });
    Save = std::move(read.Save);
}

void RawRecord::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    for (const std::uint8_t byte : Bytes) writer.Put(byte);
}

void RawRecord::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    Bytes.clear();
    Bytes.reserve(static_cast<std::size_t>(reader.AvailableBytes()));
    while (reader.AvailableBytes() > 0) Bytes.push_back(reader.GetByte());
}

} // namespace TradeImplementation
