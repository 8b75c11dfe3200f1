#pragma once

// The older trade-item inventory: a plain dictionary stored as a JSON object {"id": count} under
// "Inventory" after every change. Nothing binds it; the upgrade of saves older than 1.6.4 reads that
// form once to move its counts into the entity inventory.

#include "economy/store/keys/IInventory.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/core/InsertionOrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TradeImplementation {

struct InventoryCounts {
    Platform::InsertionOrderedMap<std::string, std::int32_t> Counts;
};

// The object's fields in order; a value that is not a 32-bit integer is a Platform::DataException.
void to_json(nlohmann::ordered_json& json, const InventoryCounts& counts);
void from_json(const nlohmann::ordered_json& json, InventoryCounts& counts);

class InventoryController final : public Trade::IInventory {
public:
    // Reads the stored object; a damaged one throws and leaves the store as it was.
    explicit InventoryController(Zelk::DataService::IDataService& data);

    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override;
    std::int32_t Count(const Trade::TradeItemId& id) const override;
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override;

private:
    void Write();

    Zelk::DataService::IDataService& _data;
    InventoryCounts _counts;
};

} // namespace TradeImplementation
