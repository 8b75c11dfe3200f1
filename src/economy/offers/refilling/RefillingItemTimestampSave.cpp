/*
 * Writes the refill timers to the save stream and reads them back in the same field order. Writing
 * settles which entries can go in before it puts their count; reading fills local values and hands
 * them to the members only at the end. A change to the order or width of a field has to be made in
 * both methods.
 */
#include "economy/offers/refilling/RefillingItemTimestampSave.h"

#include "persistence/saves/RecordBytes.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string_view>
#include <vector>

namespace RefillingItems {

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

constexpr std::string_view RecordName = "RefillingItemTimestampSave";
constexpr std::string_view EntriesField = "Entries";
// The shortest entry: an empty id (its length byte) and the period start.
constexpr std::int64_t MinEntryBytes = 1 + 8;

} // namespace

void RefillingItemTimestampSave::Serialize(NetDataWriter& writer) const {
    writer.Put(Version);
    writer.Put(Timestamp);
    // The count comes before the entries in the stream, so the entries that can be written are
    // gathered first.
    std::vector<const std::pair<std::string, std::int64_t>*> stored;
    stored.reserve(Entries.Count());
    for (const auto& entry : Entries.Entries()) {
        // The size counts bytes, so an id with characters outside ASCII reaches the limit in fewer
        // letters.
        if (entry.first.size() > static_cast<std::size_t>(NetDataWriter::MaxStringByteLength)) {
            D::Error("[" + std::string(RecordName) + "] the item id \"" + entry.first.substr(0, 64) +
                     "...\" is too long to be saved; left out");
            continue;
        }
        stored.push_back(&entry);
    }
    // The loop follows the returned count, not stored.size(), so a shortened list still has as
    // many entries as its count says.
    const std::size_t count = Saves::PutListCount(writer, stored.size(), RecordName, EntriesField);
    for (std::size_t i = 0; i < count; ++i) {
        writer.PutStringByte(stored[i]->first);
        writer.Put(stored[i]->second);
    }
}

void RefillingItemTimestampSave::Deserialize(NetDataReader& reader) {
    // Checked outside ReadRecord and before any other field, since the layout below holds for this
    // version only.
    if (reader.GetByte() != Version) {
        throw Platform::DataException("Wrong version! Can't read RefillingItemTimestampSave!");
    }
    Saves::ReadRecord(RecordName, [&] {
        const std::int64_t timestamp = reader.GetLong();
        const std::int32_t count = Saves::GetListCount(reader, MinEntryBytes, RecordName, EntriesField);
        Platform::InsertionOrderedMap<std::string, std::int64_t> entries;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string id = reader.GetStringByte();
            const std::int64_t start = reader.GetLong();
            Saves::AddStored(entries, id, start, RecordName, EntriesField);
        }
        // Reached only when all entries were read, so the time and the entries change together.
        Timestamp = timestamp;
        Entries = std::move(entries);
    });
}

} // namespace RefillingItems
