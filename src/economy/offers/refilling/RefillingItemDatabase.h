#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "services/notifications/LocalNotifications.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RefillingItems {

// A local notification sent when a nearly empty item refills; the keys are localized by the
// notification service.
struct RefillingItemNotification {
    std::string Title;
    std::string Body;
    Zelk::LocalNotification::ENotificationType Type = Zelk::LocalNotification::ENotificationType::None;
    std::string IntentData;
};

// A trade item that refills by itself over time up to a maximum.
struct RefillingItem {
    Trade::TradeItemId Item;
    // When the item first gets a timer, its count is set to Maximum.
    bool InitializeAtMaximum = true;
    std::int32_t Maximum = 0;
    // Seconds per refill step; positive.
    std::int32_t Period = 0;
    // Added per whole period; positive.
    std::int32_t PerPeriod = 1;
    std::vector<RefillingItemNotification> Notifications;
};

class RefillingItemDatabase {
public:
    static constexpr std::string_view FileName = "refilling_items.json";

    std::vector<RefillingItem> Items;

    // The first entry of the item; throws "Can't find item with '{0}' id!" when there is none.
    const RefillingItem& Get(const Trade::TradeItemId& id) const;

    // {"Items": [{"Item", "InitializeAtMaximum", "Maximum", "Period", "PerPeriod",
    // "Notifications": [{"Title", "Body", "Type", "IntentData"}]}]}, each item once, a maximum of at
    // least 0, a positive period and step, a notification with its keys and a type other than None;
    // every item in required must be there. A fault throws a data error naming the file and the row.
    static std::shared_ptr<RefillingItemDatabase> Read(const nlohmann::json& document, const std::string& fileName,
                                                       const std::vector<std::string_view>& required);
};

} // namespace RefillingItems
