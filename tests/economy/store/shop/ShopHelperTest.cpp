// The deal buttons' texts: a caption with its stars, the pack level of an outcome's items and the
// crossed-out original price of a paid product.

#include "economy/store/shop/ShopHelper.h"
#include "economy/store/Outcome.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "support/items/FakeItems.h"
#include "support/services/localization/TextTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Trade::ETradeItemType;
using Trade::ItemRecord;

// The id is written into two fields of the record, so one string both names the record and finds
// the item of the same id in the fake database.
Trade::ItemRecord Record(const std::string& id, ETradeItemType type) {
    return ItemRecord{Trade::TradeItemId(id), type, id, 1};
}

Zelk::Storekeeper::Item Item(const std::string& id, std::int32_t level) {
    Zelk::Storekeeper::Item item;
    item.Id = Zelk::Storekeeper::ItemId(id);
    item.Level = level;
    return item;
}

// The text doubles as the SKU's suffix and as the shown price, so a test can compare the result of
// GetFakePrice with the literal it passed in.
std::shared_ptr<Trade::IPrice> Paid(const std::string& text) {
    return std::make_shared<Trade::PaidPrice>(Trade::SkuId("Sku." + text), "sku",
                                              Platform::Billing::EProductType::Consumable, text);
}

// The helper is declared last because it is built from the three tables above it. Those are filled
// afterwards, by the constructor's body and by the tests, so the expectations also rely on the
// helper looking things up at call time.
struct Helper : testing::Test {
    Helper() {
        texts.texts["Ui.Deal.Name"] = "Tools";
        items.AddKind(Item("Knife", 1));
        items.AddKind(Item("Axe", 2));
        items.AddKind(Item("Rope", 0));
    }

    std::shared_ptr<Trade::Product> Make(const std::string& id, std::vector<ItemRecord> records,
                                         std::shared_ptr<Trade::IPrice> price = std::make_shared<Trade::FreePrice>()) {
        return std::make_shared<Trade::Product>(Trade::ProductId(id), std::move(price),
                                                Trade::Outcome(std::move(records)), Trade::Discount());
    }

    Testing::TextTable texts;
    Support::Items::CountingItemsDatabase items;
    TradeImplementation::ProductDatabase products;
    Ui::Store::ShopHelper helper{{texts, items, products}};
};

TEST_F(Helper, ACaptionIsTheTextABlankAndOneSpritePerLevelInOneBuffer) {
    const std::string& first = helper.GetCaption("Ui.Deal.Name", 0);
    EXPECT_EQ(first, "Tools ");
    // The level decides how many sprites there are, while the 3 inside the tag is fixed: a level
    // of 2 draws the same tag twice.
    EXPECT_EQ(helper.GetCaption("Ui.Deal.Name", 3), "Tools <sprite=3><sprite=3><sprite=3>");
    // The one buffer: the first reference reads the latest caption.
    EXPECT_EQ(&first, &helper.GetCaption("", -2));
    EXPECT_EQ(first, " ");
}

TEST_F(Helper, ThePackLevelIsTheMeanOfTheNonZeroItemLevelsRoundedUp) {
    struct Case {
        const char* name;
        std::vector<ItemRecord> records;
        std::int32_t level;
    };
    // In the first case the zero is left out: (1 + 2) / 2 = 1.5, rounded up to 2. Counting it
    // would give a mean of exactly 1. Without any non-zero level the result is 0.
    const Case cases[] = {
        {"levels 1, 2 and 0",
         {Record("Knife", ETradeItemType::Item), Record("Axe", ETradeItemType::Item),
          Record("Rope", ETradeItemType::Item)},
         2},
        {"only a zero level", {Record("Rope", ETradeItemType::Item)}, 0},
        // A booster or a currency record has no item level, even when an item of its id exists.
        {"boosters and coins", {Record("Axe", ETradeItemType::Booster), Record("Knife", ETradeItemType::Currency)}, 0},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helper.GetPackLevel(*Make("Pack", c.records)), c.level);
    }
}

TEST_F(Helper, AnUnknownItemCountsNoLevelAndIsLogged) {
    Platform::LogCapture capture;
    // The unknown item must not enter the divisor: 2 / 1 gives 2, whereas (0 + 2) / 2 would give
    // 1.
    EXPECT_EQ(helper.GetPackLevel(
                  *Make("Pack", {Record("Ghost", ETradeItemType::Item), Record("Axe", ETradeItemType::Item)})),
              2);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Helper, AFakePriceIsTheOriginalsPriceOfAPaidProductElseZero) {
    // The original is found under the product's own id with ".Original" appended. Only the
    // original is added to the database; the product asked about is passed in directly.
    products.Add(Trade::ProductId("Pack.Gold.Original"), Make("Pack.Gold.Original", {}, Paid("9.99")));
    EXPECT_EQ(helper.GetFakePrice(*Make("Pack.Gold", {}, Paid("4.99"))), "9.99");
    // No original beside it, or not a paid price.
    EXPECT_EQ(helper.GetFakePrice(*Make("Pack.Silver", {}, Paid("4.99"))), "0");
    // The original still exists here, but Make falls back to a free price, and that alone turns
    // the answer into "0".
    EXPECT_EQ(helper.GetFakePrice(*Make("Pack.Gold", {})), "0");
}

} // namespace
