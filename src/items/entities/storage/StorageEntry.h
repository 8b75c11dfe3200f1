#pragma once

// The saved form of the mailbox: one value record per entry, kept in a list under "StorageEntries".

#include "items/storekeeper/ItemId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Trade {

// The number of a saved entry; saves write 0.
class StorageEntryId {
public:
    constexpr StorageEntryId() = default;
    constexpr StorageEntryId(std::int32_t value) : _value(value) {}
    constexpr operator std::int32_t() const { return _value; }
    friend constexpr bool operator==(StorageEntryId a, StorageEntryId b) { return a._value == b._value; }

private:
    std::int32_t _value = 0;
};

struct StorageEntry {
    StorageEntryId Id;
    Zelk::Storekeeper::ItemId Item;
    bool IsSuspended = false;
    bool IsClaimable = false;
    std::int32_t Quantity = 0;
    bool IsLatest = false;
    bool IsNew = false;

    friend bool operator==(const StorageEntry&, const StorageEntry&) = default;
};

struct StorageEntries {
    StorageEntries() { List.reserve(4); }

    std::vector<StorageEntry> List;
    std::int32_t LatestId = 0;
};

// The JSON object: fields in declaration order, the wrappers as {"_value": ...}. Reading takes the
// item, the flags and the quantity; a value of the wrong kind is a Platform::DataException.
void to_json(nlohmann::ordered_json& json, const StorageEntries& entries);
void from_json(const nlohmann::ordered_json& json, StorageEntries& entries);

} // namespace Trade

template <>
struct std::hash<Trade::StorageEntryId> {
    std::size_t operator()(Trade::StorageEntryId id) const noexcept {
        return std::hash<std::int32_t>{}(static_cast<std::int32_t>(id));
    }
};
