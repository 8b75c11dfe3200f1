#include "persistence/saves/RecordBytes.h"

#include "services/logging/D.h"

#include <algorithm>

namespace Saves {

std::size_t StoredCount(std::size_t size, std::size_t limit, std::string_view record, std::string_view field) {
    if (size <= limit) return size;
    D::Error("[" + std::string(record) + "] " + std::string(field) + " holds " + std::to_string(size) +
             " elements; only the first " + std::to_string(limit) + " are saved");
    return limit;
}

void RequireElements(const QuorvelLib::Utils::NetDataReader& reader, std::int64_t count, std::int64_t elementSize,
                     std::string_view record, std::string_view field) {
    if (count < 0) {
        throw Platform::DataException(std::string(record) + ": " + std::string(field) + " has a negative count " +
                                      std::to_string(count));
    }
    if (count * elementSize > reader.AvailableBytes()) {
        throw Platform::DataException(std::string(record) + ": " + std::string(field) + " of " + std::to_string(count) +
                                      " elements reaches past the " + std::to_string(reader.AvailableBytes()) +
                                      " bytes that remain");
    }
}

void PutCheckedVersion(QuorvelLib::Utils::NetDataWriter& writer) { writer.Put(static_cast<std::uint8_t>(1)); }

void ReadCheckedVersion(QuorvelLib::Utils::NetDataReader& reader, std::string_view record) {
    const std::uint8_t version = reader.GetByte();
    if (version != 1) {
        throw Platform::DataException(std::string(record) + ": unknown version " + std::to_string(version));
    }
}

namespace {

template <typename TCount>
std::size_t PutCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::size_t limit,
                     std::string_view record, std::string_view field) {
    const std::size_t count = StoredCount(size, limit, record, field);
    writer.Put(static_cast<TCount>(count));
    return count;
}

std::int32_t Checked(const QuorvelLib::Utils::NetDataReader& reader, std::int32_t count, std::int64_t elementSize,
                     std::string_view record, std::string_view field) {
    RequireElements(reader, count, elementSize, record, field);
    return count;
}

} // namespace

std::size_t PutByteCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                         std::string_view field) {
    return PutCount<std::uint8_t>(writer, size, 255, record, field);
}

std::size_t PutUShortCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                           std::string_view field) {
    return PutCount<std::uint16_t>(writer, size, 65535, record, field);
}

std::size_t PutListCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::string_view record,
                         std::string_view field) {
    return PutCount<std::uint16_t>(writer, size, 32767, record, field);
}

std::int32_t GetByteCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                          std::string_view field) {
    return Checked(reader, reader.GetByte(), elementSize, record, field);
}

std::int32_t GetUShortCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                            std::string_view field) {
    return Checked(reader, reader.GetUShort(), elementSize, record, field);
}

std::int32_t GetListCount(QuorvelLib::Utils::NetDataReader& reader, std::int64_t elementSize, std::string_view record,
                          std::string_view field) {
    return Checked(reader, std::max<std::int32_t>(reader.GetShort(), 0), elementSize, record, field);
}

} // namespace Saves
