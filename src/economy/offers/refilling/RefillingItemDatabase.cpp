/*
 * Turns the refilling table from JSON into a list of items and finds an item in it by id. Read
 * checks values row by row, then confirms that the required ids are present, and hands out the
 * database only when both passed. RefillingItemSystem divides by the period and the step, so the
 * range checks here protect its arithmetic.
 */
#include "economy/offers/refilling/RefillingItemDatabase.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace RefillingItems {

namespace {

// None schedules nothing a player could tell apart, so a row may not name it.
constexpr Ecs::Keys::EnumMember NotificationTypes[] = {{1, "Walking"},
                                                       {2, "DailyReward"},
                                                       {3, "CraftSuccess"},
                                                       {4, "EnergyFill"},
                                                       {5, "StationUpgradeComplete"},
                                                       {6, "ScoutSearchComplete"},
                                                       {7, "MutantsAtBase"},
                                                       {8, "PetFoodRefill"}};

void ReadNotification(::Databases::Content::Fields& fields, RefillingItemNotification& notification) {
    fields.Required("Title", notification.Title);
    if (notification.Title.empty()) fields.Refuse("Title", "empty");
    fields.Required("Body", notification.Body);
    if (notification.Body.empty()) fields.Refuse("Body", "empty");
    fields.RequiredEnum("Type", notification.Type, NotificationTypes, "notification type");
    // Optional, unlike the fields above: without it the intent data stays empty.
    fields.Read("IntentData", notification.IntentData);
}

} // namespace

// A linear search that returns a reference into Items, valid only while that vector is not
// changed.
const RefillingItem& RefillingItemDatabase::Get(const Trade::TradeItemId& id) const {
    for (const RefillingItem& item : Items) {
        if (item.Item == id) return item;
    }
    throw Platform::Exception("Can't find item with '" + id.Value() + "' id!");
}

std::shared_ptr<RefillingItemDatabase> RefillingItemDatabase::Read(const nlohmann::json& document,
                                                                   const std::string& fileName,
                                                                   const std::vector<std::string_view>& required) {
    ::Databases::Content::Fields root(document, fileName);
    const nlohmann::json& rows = root.RequiredArray("Items");
    root.Done();
    auto database = std::make_shared<RefillingItemDatabase>();
    // RefillingItemSystem keeps pointers to these elements between its fill and its next Execute,
    // so the list must stay unchanged while that system runs.
    database->Items = ::Databases::Content::ReadRows<RefillingItem>(
        rows, fileName + ": Items", "Item", true,
        [](::Databases::Content::Fields& fields, RefillingItem& item, const std::string& id) {
            item.Item = Trade::TradeItemId(id);
            fields.Read("InitializeAtMaximum", item.InitializeAtMaximum);
            fields.Required("Maximum", item.Maximum);
            // Zero is accepted; such an item has nothing to refill up to.
            if (item.Maximum < 0) fields.Refuse("Maximum", "below 0");
            fields.Required("Period", item.Period);
            // With a period of 60 and a step of 2, 150 elapsed seconds make two whole periods and
            // add 4, up to the maximum.
            if (item.Period <= 0) fields.Refuse("Period", "not positive");
            fields.Read("PerPeriod", item.PerPeriod);
            // The step may be left out, and its default of 1 passes this check.
            if (item.PerPeriod <= 0) fields.Refuse("PerPeriod", "not positive");
            fields.Objects("Notifications", [&](::Databases::Content::Fields& each) {
                // The entry is added first and filled in place, so a refused field leaves a
                // partial entry in a database that is never returned.
                ReadNotification(each, item.Notifications.emplace_back());
            });
        });
    // Runs after the rows are read, so their order does not matter. The first missing id throws,
    // and an empty list demands nothing.
    for (std::string_view id : required) {
        bool found = false;
        for (const RefillingItem& item : database->Items) found = found || item.Item.Value() == id;
        if (!found) {
            throw Platform::DataException(fileName + ": no refilling item \"" + std::string(id) + "\"");
        }
    }
    return database;
}

} // namespace RefillingItems
