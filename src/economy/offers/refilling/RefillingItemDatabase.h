#pragma once

// Least stand-in of the refilling items' table: the rows the interface reads. The refilling
// feature completes it with its notifications and timers.

#include "economy/store/keys/TradeItemId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RefillingItems {

// A trade item that refills by itself over time up to a maximum.
struct RefillingItem {
    Trade::TradeItemId Item;
    bool InitializeAtMaximum = true;
    std::int32_t Maximum = 0;
    // Seconds per refill step; positive.
    std::int32_t Period = 0;
    std::int32_t PerPeriod = 1;
};

class RefillingItemDatabase {
public:
    static constexpr std::string_view FileName = "refilling_items.json";

    std::vector<RefillingItem> Items;

    // The first entry of the item; throws "Can't find item with '{0}' id!" when there is none.
    const RefillingItem& Get(const Trade::TradeItemId& id) const;

    // {"Items": [{"Item", "InitializeAtMaximum", "Maximum", "Period", "PerPeriod"}]}, each item once,
    // a maximum of at least 0, a positive period; every item in required must be there. A fault
    // throws a data error naming the file and the row.
    static std::shared_ptr<RefillingItemDatabase> Read(const nlohmann::json& document, const std::string& fileName,
                                                       const std::vector<std::string_view>& required);
};

} // namespace RefillingItems
