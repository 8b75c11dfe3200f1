/*
 * Copies what is stored under a key to the same key with ".bak", as raw bytes for binary records
 * and as a string for text ones, without parsing either.
 */
#include "persistence/saves/RecordBackup.h"

#include <cstdint>
#include <vector>

namespace Saves {

namespace {

// A record's bytes as they are stored, whatever they hold.
struct StoredBytes final : Zelk::DataService::IBinarySerializableObject {
    std::vector<std::uint8_t> Bytes;

    // No length is written, so the copy has exactly the bytes of the source.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        for (const std::uint8_t byte : Bytes) writer.Put(byte);
    }
    // Takes everything that remains as content, which is why damaged records can pass through too.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        Bytes.reserve(static_cast<std::size_t>(reader.AvailableBytes()));
        while (reader.AvailableBytes() > 0) Bytes.push_back(reader.GetByte());
    }
};

} // namespace

void KeepBackup(Zelk::DataService::IDataService& dataService, const std::string& key) {
    if (!dataService.Has(key)) return;
    const StoredBytes bytes = dataService.GetBinaryObject<StoredBytes>(key, StoredBytes{});
    dataService.SetBinaryObject(key + ".bak", bytes);
}

void KeepTextBackup(Zelk::DataService::IDataService& dataService, const std::string& key) {
    if (!dataService.Has(key)) return;
    dataService.SetString(key + ".bak", dataService.GetString(key, std::string{}));
}

} // namespace Saves
