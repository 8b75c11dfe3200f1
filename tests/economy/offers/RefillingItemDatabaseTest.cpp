// The refilling table's notifications as the content gives them.

#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using RefillingItems::RefillingItemDatabase;
using Zelk::LocalNotification::ENotificationType;

TEST(RefillingItemDatabase, ReadsEachItemsNotificationsInOrder) {
    const auto database = RefillingItemDatabase::Read(nlohmann::json::parse(R"({"Items": [
        {"Item": "Pet.Food", "Maximum": 3, "Period": 60, "PerPeriod": 2, "InitializeAtMaximum": false,
         "Notifications": [{"Title": "Push.Food.Title", "Body": "Push.Food.Body", "Type": "PetFoodRefill",
                            "IntentData": "food"},
                           {"Title": "Push.Pet.Title", "Body": "Push.Pet.Body", "Type": "EnergyFill"}]},
        {"Item": "Currency.Energy", "Maximum": 20, "Period": 360}]})"),
                                                      "refill.json", {"Currency.Energy"});
    // This item sets the optional fields to values other than the defaults seen on the energy item
    // below, so a reader that ignored them would fail here.
    const auto& food = database->Get(Trade::TradeItemId("Pet.Food"));
    EXPECT_FALSE(food.InitializeAtMaximum);
    EXPECT_EQ(food.PerPeriod, 2);
    // Ends the test on a wrong size, since the lines below index both elements.
    ASSERT_EQ(food.Notifications.size(), 2u);
    EXPECT_EQ(food.Notifications[0].Title, "Push.Food.Title");
    EXPECT_EQ(food.Notifications[0].Body, "Push.Food.Body");
    EXPECT_EQ(food.Notifications[0].Type, ENotificationType::PetFoodRefill);
    EXPECT_EQ(food.Notifications[0].IntentData, "food");
    EXPECT_EQ(food.Notifications[1].Type, ENotificationType::EnergyFill);
    // The second notification leaves out IntentData, which reads as empty text and is no error.
    EXPECT_EQ(food.Notifications[1].IntentData, "");
    const auto& energy = database->Get(Trade::TradeItemId("Currency.Energy"));
    // The energy item gives only its id, maximum and period. The rest falls back to starting full,
    // one unit per period and no notifications.
    EXPECT_TRUE(energy.InitializeAtMaximum);
    EXPECT_EQ(energy.PerPeriod, 1);
    EXPECT_TRUE(energy.Notifications.empty());
}

TEST(RefillingItemDatabase, RefusesANotificationItCouldNotSend) {
    // Each row holds one notification with a single fault, and the part of the message that must
    // name the field and the reason.
    const struct {
        const char* name;
        const char* notification;
        const char* message;
    } cases[] = {
        {"no title", R"({"Body": "B", "Type": "EnergyFill"})", "field \"Notifications[0].Title\": missing"},
        {"empty body", R"({"Title": "T", "Body": "", "Type": "EnergyFill"})", "field \"Notifications[0].Body\": empty"},
        {"type None", R"({"Title": "T", "Body": "B", "Type": "None"})",
         "field \"Notifications[0].Type\": unknown notification type \"None\""},
        {"unknown field", R"({"Title": "T", "Body": "B", "Type": "EnergyFill", "Delay": 5})",
         "field \"Notifications[0].Delay\": unknown field"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's object becomes the only element of the array, hence index 0 in every expected
        // path. The item around it has the same three fields as the energy item above, which reads
        // without error, so only the notification can be refused.
        const std::string json = std::string(R"({"Items": [{"Item": "Currency.Energy", "Maximum": 5, "Period": 60,
                                  "Notifications": [)") +
                                 row.notification + "]}]}";
        // Only DataException is caught; an exception of another type leaves the loop and fails the
        // test.
        try {
            (void)RefillingItemDatabase::Read(nlohmann::json::parse(json), "refill.json", {});
            // Unlike FAIL, this does not return, so the remaining rows still run.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            // File name and field are searched for separately, which leaves the wording between
            // them free.
            EXPECT_NE(message.find("refill.json"), std::string::npos) << message;
            EXPECT_NE(message.find(row.message), std::string::npos) << message;
        }
    }
}

} // namespace
