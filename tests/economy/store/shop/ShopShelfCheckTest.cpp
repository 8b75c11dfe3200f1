// The products asset's shelf check: a subscription or drop box entry names what it stands for in
// its product's first record, so the asset refuses one whose product has none; and the presented
// products' list.

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using TradeImplementation::Assets::ProductsDatabaseAsset;

// Builds the smallest document the checks need: one product row, always "P", and one shelf row
// whose Id is shelfId. Left at its default, the shelf row finds its product; any other id makes it
// name a product that is not there. The extra pair of braces round each row turns it into an array
// of one object.
nlohmann::json Asset(const std::string& category, const nlohmann::json& items, const std::string& shelfId = "P") {
    return nlohmann::json{
        {"ProductEntries", {{{"Id", "P"}, {"Price", {{"Currency", "Coins"}, {"Price", 5}}}, {"Items", items}}}},
        {"ShopShelf", {{{"Id", shelfId}, {"Category", category}, {"IsActive", true}}}},
    };
}

TEST(ShopShelfCheck, ASubscriptionOrDropBoxEntryNeedsAProductWithARecord) {
    const nlohmann::json record = {{{"Item", "Dropbox.Rare"}, {"Quantity", 1}}};
    // An explicit empty array, since a json made from empty braces would be null and not a list
    // without records.
    const nlohmann::json none = nlohmann::json::array();
    struct Case {
        const char* name;
        nlohmann::json document;
        const char* error; // none: accepted
    };
    // The "Q" case keeps a record on product "P", so what is refused there is the unknown id and
    // not an empty Items list.
    const Case cases[] = {
        {"a subscription with a record", Asset("Subscription", record), nullptr},
        {"a drop box with a record", Asset("Dropbox", record), nullptr},
        {"a subscription without one", Asset("Subscription", none), "a Subscription entry names a product without"},
        {"a drop box without one", Asset("Dropbox", none), "a Dropbox entry names a product without"},
        {"a drop box of no product", Asset("Dropbox", record, "Q"), "a Dropbox entry names no product row: \"Q\""},
        // Other categories read no record of their product.
        {"a regular entry without one", Asset("Equipment", none), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error == nullptr) {
            EXPECT_NO_THROW(ProductsDatabaseAsset::Read(c.document, "products.json"));
            continue;
        }
        try {
            ProductsDatabaseAsset::Read(c.document, "products.json");
            // Reached only when Read returned without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            // The message has to lead to the row: the file name is the one handed to Read, and the
            // index is 0 because Asset writes a single shelf row.
            EXPECT_NE(error.Message().find("products.json: ShopShelf: row [0]"), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find(c.error), std::string::npos) << error.Message();
        }
    }
}

TEST(ShopShelfCheck, TheShippedAssetPassesAndPresentsTheThreeRecordPack) {
    const auto asset = ProductsDatabaseAsset::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "store" /
                                                   std::string(ProductsDatabaseAsset::FileName));
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(asset->ProductPreviews.size(), 1u);
    EXPECT_EQ(asset->ProductPreviews.front().Value(), "Pack.Equipment.Survival");
}

} // namespace
