#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Saves {

struct ItemSaveEntry;

// How many of `size` elements a count that holds at most `limit` may say. Longer collections are
// cut to the limit with an error naming the record and the field: a wrapped count would misread the
// rest of the record, and one over-long list must not stop the save.
std::size_t StoredCount(std::size_t size, std::size_t limit, std::string_view record, std::string_view field);

// Refuses a count whose elements (at least `elementSize` bytes each) cannot fit in what remains, so
// nothing is read or allocated from a damaged count.
void RequireElements(const QuorvelLib::Utils::NetDataReader& reader, std::int64_t count, std::int64_t elementSize,
                     std::string_view record, std::string_view field);

// Special cells as entries and container saves store them: a u16 count, then per cell a type byte
// and a u16 quantity. An absent list writes the count 0.
void PutContainerCells(QuorvelLib::Utils::NetDataWriter& writer, const std::vector<Ecs::ContainerCell>* cells,
                       std::string_view record, std::string_view field);
std::shared_ptr<std::vector<Ecs::ContainerCell>> GetContainerCells(QuorvelLib::Utils::NetDataReader& reader,
                                                                   std::string_view record, std::string_view field);

// The checked version byte: written as 1; any other first byte is a damaged record.
void PutCheckedVersion(QuorvelLib::Utils::NetDataWriter& writer);
void ReadCheckedVersion(QuorvelLib::Utils::NetDataReader& reader, std::string_view record);

// Counts of the three widths. A writer cuts the collection to what its count holds and returns how
// many elements follow; a reader refuses a count whose elements cannot fit in what remains. The list
// form's u16 count reads back signed, so it holds 32767 and a negative count reads nothing.
std::size_t PutByteCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                         std::string_view field);
std::size_t PutUShortCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                           std::string_view field);
std::size_t PutListCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                         std::string_view field);
std::int32_t GetByteCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                          std::string_view field);
std::int32_t GetUShortCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                            std::string_view field);
std::int32_t GetListCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                          std::string_view field);

// A value that reads but lies outside its domain (a negative count, an enum member that does not
// exist, a number that is not finite) is damage that still parses: it is refused with the record and
// the field, as a damaged count is, and never reaches the game as a state it does not make.
void RequireNotNegative(std::int64_t value, std::string_view record, std::string_view field);
void RequireFinite(double value, std::string_view record, std::string_view field);
void RequireEnumValue(std::int64_t value, std::int64_t last, std::string_view record, std::string_view field);
// For enums whose members run from 0 to `last` without a gap.
template <typename TEnum>
requires std::is_enum_v<TEnum>
void RequireEnum(TEnum value, TEnum last, std::string_view record, std::string_view field) {
    RequireEnumValue(static_cast<std::int64_t>(value), static_cast<std::int64_t>(last), record, field);
}

// The domain of one stored item stack, whichever form it was read from (the binary entry or its
// JSON text): a container kind and cell kinds that exist, counts and magazines not negative, wear
// finite (a negative durability stands for the item's own value).
void RequireItemDomain(const ItemSaveEntry& entry, std::string_view record);

// Stored maps are add-only: a key read twice is a damaged record.
template <typename TMap, typename TKey, typename TValue>
void AddStored(TMap& map, const TKey& key, TValue value, std::string_view record, std::string_view field) {
    if (map.Insert(key, std::move(value))) return;
    std::string text;
    if constexpr (std::is_enum_v<TKey> || std::is_integral_v<TKey>)
        text = std::to_string(static_cast<std::int64_t>(key));
    else if constexpr (std::is_same_v<TKey, std::string>)
        text = key;
    else
        text = key.Value();
    throw Platform::DataException(std::string(record) + ": " + std::string(field) + " holds the key \"" + text +
                                  "\" twice");
}

// Runs a record's reader and names the record in the data error of damaged bytes.
template <typename TRead>
void ReadRecord(std::string_view record, TRead&& read) {
    try {
        std::forward<TRead>(read)();
    } catch (const Platform::DataException& error) {
        const std::string message = error.what();
        // Inner records already named themselves; the outer one adds its own name in front.
        throw Platform::DataException(std::string(record) + ": " + message, error.Hint());
    }
}

} // namespace Saves
