/*
 * Keeps one count per trade item id in memory and hands the whole set to the data service after
 * each change. The constructor fills the map from the stored object, which from_json checks. Add,
 * Remove and Set change the map and then call Write, while Count and Items read memory only.
 */
#include "economy/store/inventory/InventoryController.h"

#include "economy/store/inventory/InventorySave.h"
#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace TradeImplementation {

namespace {

// Counts stop at the 32-bit ends rather than wrap.
std::int32_t Clamped(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void to_json(nlohmann::ordered_json& json, const InventoryCounts& counts) {
    // Makes an empty inventory an empty object rather than null, which from_json would reject.
    json = nlohmann::ordered_json::object();
    for (const auto& [id, count] : counts.Counts.Entries()) json[id] = count;
}

void from_json(const nlohmann::ordered_json& json, InventoryCounts& counts) {
    if (!json.is_object()) throw Platform::DataException("[Inventory] not an object");
    // Filled aside and moved in at the end, so a bad entry leaves the caller's counts untouched.
    InventoryCounts read;
    for (const auto& [id, value] : json.items()) {
        // The unsigned form is tested apart because a number above the signed 64-bit range would
        // turn negative if read as signed. 3000000000 fails the first test, -5 passes the second,
        // and 1.5 fails as no integer.
        const bool fits =
            value.is_number_integer() &&
            (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                              value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        if (!fits) throw Platform::DataException("[Inventory] \"" + id + "\" is not a 32-bit count: " + value.dump());
        read.Counts.Set(id, static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    counts = std::move(read);
}

InventoryController::InventoryController(Zelk::DataService::IDataService& data)
    : _data(data), _counts(data.GetObject<InventoryCounts>(std::string(InventorySave::Key))) {}

void InventoryController::Add(const Trade::TradeItemId& id, std::int32_t quantity) {
    const std::int32_t* held = _counts.Counts.Find(id.Value());
    // Added in 64 bits, so the sum can't overflow before it is clamped: 2147483647 + 1 stays
    // 2147483647. An id without an entry starts from 0.
    _counts.Counts.Set(id.Value(), Clamped(static_cast<std::int64_t>(held == nullptr ? 0 : *held) + quantity));
    Write();
}

void InventoryController::Remove(const Trade::TradeItemId& id, std::int32_t quantity) {
    const std::int32_t* held = _counts.Counts.Find(id.Value());
    // The result may go below zero: removing 2 from an id without an entry stores -2.
    _counts.Counts.Set(id.Value(), Clamped(static_cast<std::int64_t>(held == nullptr ? 0 : *held) - quantity));
    Write();
}

void InventoryController::Set(const Trade::TradeItemId& id, std::int32_t quantity) {
    _counts.Counts.Set(id.Value(), quantity);
    Write();
}

std::int32_t InventoryController::Count(const Trade::TradeItemId& id) const {
    const std::int32_t* held = _counts.Counts.Find(id.Value());
    // A missing id reads as 0 and gets no entry, so asking for a count never changes what is
    // saved.
    return held == nullptr ? 0 : *held;
}

std::vector<std::pair<Trade::TradeItemId, std::int32_t>> InventoryController::Items() const {
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> items;
    for (const auto& [id, count] : _counts.Counts.Entries()) items.emplace_back(Trade::TradeItemId(id), count);
    return items;
}

void InventoryController::Write() { _data.SetObject(std::string(InventorySave::Key), _counts); }

} // namespace TradeImplementation
