/*
 * Holds the guards that record serializers share for counts, versions and value domains. Writers
 * go through PutCount, which cuts the size with StoredCount, writes it and returns how many
 * elements must follow. Readers go through Checked, which tests the count against the remaining
 * bytes before the caller loops over it. The Require functions return quietly or throw a
 * DataException that names the record and the field.
 */
#include "persistence/saves/RecordBytes.h"

#include "persistence/saves/keys/ItemSaveEntry.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>

namespace Saves {

// The caller must write as many elements as this returns, not `size`. With 300 elements and a
// limit of 255 it returns 255; casting 300 to a byte would have stored 44.
std::size_t StoredCount(std::size_t size, std::size_t limit, std::string_view record, std::string_view field) {
    if (size <= limit) return size;
    D::Error("[" + std::string(record) + "] " + std::string(field) + " holds " + std::to_string(size) +
             " elements; only the first " + std::to_string(limit) + " are saved");
    return limit;
}

void RequireElements(const QuorvelLib::Utils::NetDataReader& reader, std::int64_t count, std::int64_t elementSize,
                     std::string_view record, std::string_view field) {
    // Must come before the size test: a count of -1 gives a negative product, which would pass as
    // fitting.
    if (count < 0) {
        throw Platform::DataException(std::string(record) + ": " + std::string(field) + " has a negative count " +
                                      std::to_string(count));
    }
    // The product is computed in 64 bits, so a 16-bit count cannot overflow it with ordinary
    // element sizes. An exact fit passes: 3 elements of 2 bytes need 6 bytes, so 6 remaining are
    // enough and 5 are refused.
    if (count * elementSize > reader.AvailableBytes()) {
        throw Platform::DataException(std::string(record) + ": " + std::string(field) + " of " + std::to_string(count) +
                                      " elements reaches past the " + std::to_string(reader.AvailableBytes()) +
                                      " bytes that remain");
    }
}

// The cast makes this a one-byte write, matching the GetByte in ReadCheckedVersion.
void PutCheckedVersion(QuorvelLib::Utils::NetDataWriter& writer) { writer.Put(static_cast<std::uint8_t>(1)); }

void RequireNotNegative(std::int64_t value, std::string_view record, std::string_view field) {
    if (value >= 0) return;
    throw Platform::DataException(std::string(record) + ": " + std::string(field) + " is negative (" +
                                  std::to_string(value) + ")");
}

// Refuses NaN and both infinities; negative numbers pass.
void RequireFinite(double value, std::string_view record, std::string_view field) {
    if (std::isfinite(value)) return;
    throw Platform::DataException(std::string(record) + ": " + std::string(field) + " is not a finite number");
}

// `last` is inclusive: with last 3, the values 0 to 3 pass while -1 and 4 throw.
void RequireEnumValue(std::int64_t value, std::int64_t last, std::string_view record, std::string_view field) {
    if (value >= 0 && value <= last) return;
    throw Platform::DataException(std::string(record) + ": " + std::string(field) + " holds " + std::to_string(value) +
                                  ", which names no value (0 to " + std::to_string(last) + ")");
}

void RequireItemDomain(const ItemSaveEntry& entry, std::string_view record) {
    RequireNotNegative(entry.Quantity, record, "Quantity");
    // Dropbox stands here as the last container kind, so a member added after it is refused until
    // this line changes. The same goes for ChestLockedCell5 below.
    RequireEnum(entry.Container, Ecs::Storekeeper::EContainerType::Dropbox, record, "Container");
    RequireNotNegative(entry.Cell, record, "Cell");
    RequireFinite(entry.Durability, record, "Durability");
    RequireFinite(entry.AdditionalDurability, record, "AdditionalDurability");
    RequireFinite(entry.AdditionalDurabilityMax, record, "AdditionalDurabilityMax");
    // Relies on the finite check above, because NaN compares false with 0 and would slip through
    // this test.
    if (entry.AdditionalDurabilityMax < 0.0f)
        throw Platform::DataException(std::string(record) + ": AdditionalDurabilityMax is negative");
    RequireNotNegative(entry.Magazine, record, "Magazine");
    RequireNotNegative(entry.AdditionalMagazine, record, "AdditionalMagazine");
    RequireNotNegative(entry.AdditionalMagazineMax, record, "AdditionalMagazineMax");
    // The list is optional; a null handle is accepted and skipped, as with BrokenCells.
    if (entry.CellSettings) {
        for (const Ecs::ContainerCell& cell : *entry.CellSettings) {
            RequireEnum(cell.Type, Ui::Organizers::EContainerCellType::ChestLockedCell5, record, "CellSettings");
            RequireNotNegative(cell.Quantity, record, "CellSettings");
        }
    }
    if (entry.BrokenCells) {
        for (const std::int32_t cell : *entry.BrokenCells) RequireNotNegative(cell, record, "BrokenCells");
    }
}

// Consumes the byte, so it has to be called exactly where the writer put the version.
void ReadCheckedVersion(QuorvelLib::Utils::NetDataReader& reader, std::string_view record) {
    const std::uint8_t version = reader.GetByte();
    if (version != 1) {
        throw Platform::DataException(std::string(record) + ": unknown version " + std::to_string(version));
    }
}

namespace {

// `limit` must fit in TCount, or the cast would wrap. It may be lower than the type's maximum, as
// PutListCount needs.
template <typename TCount>
std::size_t PutCount(QuorvelLib::Utils::NetDataWriter& writer, std::size_t size, std::size_t limit,
                     std::string_view record, std::string_view field) {
    const std::size_t count = StoredCount(size, limit, record, field);
    writer.Put(static_cast<TCount>(count));
    return count;
}

// The count has already been read when this runs, so the remaining bytes it is compared with no
// longer include the count itself.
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

// Stops at 32767 although the field is unsigned: a stored 40000 would come back from GetShort as
// -25536.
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
    // Negative counts become 0 before the check, so they read as an empty list and do not throw.
    // The explicit template argument is needed because GetShort's result and the literal 0 differ
    // in type.
    return Checked(reader, std::max<std::int32_t>(reader.GetShort(), 0), elementSize, record, field);
}

} // namespace Saves
