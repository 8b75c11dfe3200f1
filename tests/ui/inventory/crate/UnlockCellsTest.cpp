// Buying locked cells: the store is asked for the product and the count, and only a success opens
// cells, shrinking the cell settings and growing the chest or the backpack; an outcome that asks for
// more cells than remain locked opens only those.

#include "ui/inventory/window/UnlockCells.h"
#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include "UnlockReports.h"
#include "economy/store/products/Prices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UnlockCellsTest {

namespace {

using Ecs::ContainerCell;
using Ui::Organizers::EContainerCellType;

// A price that reports whichever purchase method it is given, with a fixed amount of 10 and no
// text. The amount shows up in the cohort reports, as in "Add(Backpack.Ads, Advertise, 10)".
class Price final : public Trade::IPrice {
public:
    explicit Price(Trade::EPurchaseMethod method) : _method(method) {}
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return 10.0; }
    std::string Text() const override { return {}; }

private:
    Trade::EPurchaseMethod _method;
};

// A product whose outcome is a number of "Slot.Backpack" units, one for each cell it opens. That
// count is separate from the quantity asked of the store.
class Product final : public Trade::IProduct {
public:
    Product(std::string id, Trade::EPurchaseMethod method, std::int32_t cells)
        : _id(std::move(id)), _price(method),
          _outcome(Trade::ItemRecord{Trade::TradeItemId("Slot.Backpack"), Trade::ETradeItemType::Currency, {}, cells}) {
    }
    const Trade::ProductId& Id() const override { return _id; }
    // Coin products are priced in coins, as the shop's are.
    const Trade::IPrice& Price() const override {
        // Currency products hand out a CurrencyPrice, which carries the currency and its type; the
        // plain Price above has neither.
        if (_price.PurchaseMethod() == Trade::EPurchaseMethod::Currency) return _coins;
        return _price;
    }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }

private:
    Trade::ProductId _id;
    // The type needs its namespace here because the Price() method hides the name inside this
    // class.
    UnlockCellsTest::Price _price;
    // The same 10 as Price::Amount(), so both kinds of product report an equal amount.
    Trade::CurrencyPrice _coins{Trade::TradeItemId("Currency.Coins"), Trade::ECurrencyType::Coins, 10};
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

using Products = TradeImplementation::ProductDatabase;

// Keeps each purchase; the test answers it with the product id the store would report.
class Store final : public Trade::IStore {
public:
    // Nothing is turned down up front; a test brings about a refusal through the result it passes
    // to Answer().
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // Goes through the overload with a quantity, so a single purchase is recorded as "x1" too.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    void Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) override {
        asked.push_back(id.Value() + " x" + std::to_string(quantity));
        // Only the latest callback is kept, so a purchase must be answered before the next one is
        // made.
        pending = std::move(callback);
    }
    void Answer(const std::string& reported, Trade::EPurchaseResult result) {
        // The callback is taken out and the slot cleared before the call, so a purchase made from
        // inside it would not be wiped afterwards. Answering twice, or with nothing bought, fails
        // the assertion.
        auto callback = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(callback);
        callback(Trade::ProductId(reported), result);
    }
    std::vector<std::string> asked;
    Trade::PurchaseCallback pending;
};

// Records the category of each opening, queued or not. The openings for a single product and
// Back() leave no trace.
class Shop final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory category) override { opened.push_back(category); }
    void OpenQueued(Callback, Trade::EProductCategory category) override { opened.push_back(category); }
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
    std::vector<Trade::EProductCategory> opened;
};

// The fixture has a backpack of 10 cells with 2 advert and 7 coin cells still locked. Tests call
// OnUnlock, look at what the store was asked, then play the store's part with Answer(), since the
// cells open only on its reply.
class UnlockCells : public ::testing::Test {
protected:
    UnlockCells() {
        // The last number is how many cells the outcome is worth. "Backpack.Coins.5" is the base
        // id with the count added, and is the id the store reports for five cells.
        for (const auto& [id, method, cells] : {std::tuple{"Backpack.Coins", Trade::EPurchaseMethod::Currency, 1},
                                                std::tuple{"Backpack.Coins.5", Trade::EPurchaseMethod::Currency, 5},
                                                std::tuple{"Backpack.Ads", Trade::EPurchaseMethod::Advertise, 1}})
            products.Add(Trade::ProductId(id), std::make_shared<Product>(id, method, cells));
        bag.AddBackpackSize(10);
        bag.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
            std::vector<ContainerCell>{{EContainerCellType::Ads, 2}, {EContainerCellType::Coins, 7}}));
        // A stock of 20 makes the use of an outcome visible: five cells bought must leave 15.
        inventory.counts["Slot.Backpack"] = 20;
    }
    std::vector<ContainerCell> Settings(const ItemsEntity& item) const { return *item.cellSettings().List; }

    Support::Items::EntityContainerWorld world;
    // A reference to an entity made by the world above, so the world has to be declared first.
    ItemsEntity& bag = world.itemFactory.Make(Zelk::Storekeeper::ItemId("Cloth.Backpack"));
    Products products;
    Store store;
    CommonPanels::FakeInventory inventory;
    Shop shop;
    Support::Inventory::UnlockReports reports;
    // Declared last because it is built from the members above; it is therefore also destroyed
    // before them.
    Ui::Organizers::UnlockCellsController unlock{
        {store, products, inventory, shop, world.storekeeper, world.items, reports.report}};
};

TEST_F(UnlockCells, CoinsBuyTheCountAsTheDerivedProductAndOpenThatManyCells) {
    // The store is asked for the base product with a quantity of 5, but answers with the derived
    // id. The coin entry then drops from 7 to 2 and the backpack grows from 10 to 15.
    unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId("Backpack.Coins"), bag.itemInstanceId().Value, 5);
    EXPECT_EQ(store.asked, std::vector<std::string>{"Backpack.Coins x5"});
    EXPECT_EQ(bag.backpackSize().Value, 10) << "nothing before the answer";
    store.Answer("Backpack.Coins.5", Trade::EPurchaseResult::Success);
    EXPECT_EQ(Settings(bag),
              (std::vector<ContainerCell>{{EContainerCellType::Ads, 2}, {EContainerCellType::Coins, 2}}));
    EXPECT_EQ(bag.backpackSize().Value, 15);
    EXPECT_EQ(inventory.counts["Slot.Backpack"], 15) << "the outcome stands for the cells and is used up";
}

// Each unlock is reported: an advert's as "Ads" under the kind, a coin purchase's as the cells
// bought and the coins spent, and every product's to the cohort; a backpack is named by its item.
TEST_F(UnlockCells, EveryUnlockIsReportedByItsKindAndProduct) {
    // The last field is the size after the unlock: 10 and one advert cell give 11, then one coin
    // cell gives 12.
    unlock.OnUnlock(EContainerCellType::Ads, Trade::ProductId("Backpack.Ads"), bag.itemInstanceId().Value, 1);
    store.Answer("Backpack.Ads", Trade::EPurchaseResult::Success);
    EXPECT_TRUE(reports.Sent({"Ads", "Backpack", "Cloth.Backpack", "11"}));
    unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId("Backpack.Coins"), bag.itemInstanceId().Value, 1);
    store.Answer("Backpack.Coins", Trade::EPurchaseResult::Success);
    EXPECT_TRUE(reports.Sent({"CoinsSpent", "Cloth.Backpack.Slot.Buy", "12"}));
    EXPECT_TRUE(reports.Sent({"CoinsSpent", "Cloth.Backpack.Slot.Spent"}));
    // The chest starts with 8 cells, so one more is reported as 9. Its report name is "Chest", not
    // an item id.
    StorekeeperEntity& chest = *world.factory.Create(8, Ecs::Storekeeper::EContainerType::Shelf);
    chest.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::ChestLockedCell, 4}}));
    unlock.OnUnlock(EContainerCellType::ChestLockedCell, Trade::ProductId("Backpack.Coins"), chest.container().Id, 1);
    store.Answer("Backpack.Coins", Trade::EPurchaseResult::Success);
    EXPECT_TRUE(reports.Sent({"CoinsSpent", "Chest.Slot.Buy", "9"}));
    // The third entry comes from the chest, which was unlocked with the same coin product as the
    // backpack.
    EXPECT_EQ(reports.cohorts.Calls(),
              (std::vector<std::string>{"Add(Backpack.Ads, Advertise, 10)", "Add(Backpack.Coins, Currency, 10)",
                                        "Add(Backpack.Coins, Currency, 10)"}));
    // A failed purchase reports nothing.
    const std::size_t lines = reports.provider.calls.size();
    // The line count was taken just before this purchase, so any report it sent would show as a
    // difference.
    unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId("Backpack.Coins"), bag.itemInstanceId().Value, 1);
    store.Answer("Backpack.Coins", Trade::EPurchaseResult::Failure);
    EXPECT_EQ(reports.provider.calls.size(), lines);
}

// The advert entry goes from 2 to 1 and then to 0, at which point it is removed and not kept with
// a zero count. The size goes from 10 to 12.
TEST_F(UnlockCells, AnEntryOpenedToTheLastCellGoes) {
    unlock.OnUnlock(EContainerCellType::Ads, Trade::ProductId("Backpack.Ads"), bag.itemInstanceId().Value, 1);
    store.Answer("Backpack.Ads", Trade::EPurchaseResult::Success);
    unlock.OnUnlock(EContainerCellType::Ads, Trade::ProductId("Backpack.Ads"), bag.itemInstanceId().Value, 1);
    store.Answer("Backpack.Ads", Trade::EPurchaseResult::Success);
    EXPECT_EQ(Settings(bag), (std::vector<ContainerCell>{{EContainerCellType::Coins, 7}}));
    EXPECT_EQ(bag.backpackSize().Value, 12);
}

TEST_F(UnlockCells, AnOutcomeAskingForMoreCellsThanRemainLockedOpensOnlyThoseAndSaysSo) {
    // The coin entry now has fewer cells than the five about to be bought, and the advert entry
    // beside it must stay as it is.
    bag.ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::Coins, 3}, {EContainerCellType::Ads, 1}}));
    // Has to exist before the purchase is answered, or the error line would not be captured.
    Platform::LogCapture log;
    unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId("Backpack.Coins"), bag.itemInstanceId().Value, 5);
    store.Answer("Backpack.Coins.5", Trade::EPurchaseResult::Success);
    EXPECT_EQ(Settings(bag), (std::vector<ContainerCell>{{EContainerCellType::Ads, 1}}));
    EXPECT_EQ(bag.backpackSize().Value, 13) << "grown by the 3 cells that were locked";
    // The use follows the outcome, not the cells opened: 20 less 5 is 15, though only 3 cells were
    // there to open.
    EXPECT_EQ(inventory.counts["Slot.Backpack"], 15) << "the bought outcome is used up all the same";
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The message must name the item and give both counts, the 3 that were locked and the 5
    // bought.
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find(bag.itemInstanceId().Value.ToString()), std::string::npos) << line;
    EXPECT_NE(line.find("has 3"), std::string::npos) << line;
    EXPECT_NE(line.find("5 were bought"), std::string::npos) << line;
}

TEST_F(UnlockCells, AChestGrowsToItsCellCountAndTheCellsBought) {
    StorekeeperEntity& chest = *world.factory.Create(8, Ecs::Storekeeper::EContainerType::Shelf);
    chest.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::ChestLockedCell, 4}}));
    // A chest is addressed by its container id, where the backpack is addressed by its item
    // instance id.
    unlock.OnUnlock(EContainerCellType::ChestLockedCell, Trade::ProductId("Backpack.Coins"), chest.container().Id, 1);
    EXPECT_EQ(store.asked, std::vector<std::string>{"Backpack.Coins x1"});
    store.Answer("Backpack.Coins", Trade::EPurchaseResult::Success);
    // The growth is read from the resize component, which holds the new total and not the
    // difference: 8 and 1 give 9. The locked entry falls from 4 to 3.
    EXPECT_EQ(chest.resize().NewSize, 9);
    EXPECT_EQ(*chest.cellSettings().List, (std::vector<ContainerCell>{{EContainerCellType::ChestLockedCell, 3}}));
}

TEST_F(UnlockCells, AFailedOrUnaffordablePurchaseChangesNothingAndOnlyCoinsLeadToTheShop) {
    struct Case {
        const char* product;
        Trade::EPurchaseResult result;
        std::vector<Trade::EProductCategory> shop;
    };
    // Each case gives the product, the store's result and the shop categories expected to open.
    const Case cases[] = {
        {"Backpack.Coins", Trade::EPurchaseResult::Failure, {}},
        {"Backpack.Coins", Trade::EPurchaseResult::NotEnoughCurrency, {Trade::EProductCategory::Coins}},
        {"Backpack.Ads", Trade::EPurchaseResult::NotEnoughCurrency, {}},
        {"Backpack.Ads", Trade::EPurchaseResult::Failure, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + std::to_string(static_cast<int>(c.result)));
        // The shop is shared by the cases, so the openings of the one before must be cleared.
        shop.opened.clear();
        // The cell kind is Coins in every case, even for the advert product. Whether the shop
        // opens therefore depends on the product and the result, not on the kind.
        unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId(c.product), bag.itemInstanceId().Value, 1);
        store.Answer(c.product, c.result);
        EXPECT_EQ(shop.opened, c.shop);
        // The backpack is not set up again between cases, so these starting values also show that
        // the earlier cases changed nothing.
        EXPECT_EQ(bag.backpackSize().Value, 10);
        EXPECT_EQ(Settings(bag),
                  (std::vector<ContainerCell>{{EContainerCellType::Ads, 2}, {EContainerCellType::Coins, 7}}));
        EXPECT_EQ(inventory.counts["Slot.Backpack"], 20);
    }
}

TEST_F(UnlockCells, AnAnswerAfterTheControllerIsGoneIsDropped) {
    // A controller of its own, so that it can be destroyed while the fixture's lives on.
    auto gone = std::make_unique<Ui::Organizers::UnlockCellsController>(Ui::Organizers::UnlockCellsControllerNeeds{
        store, products, inventory, shop, world.storekeeper, world.items, reports.report});
    gone->OnUnlock(EContainerCellType::Coins, Trade::ProductId("Backpack.Coins"), bag.itemInstanceId().Value, 1);
    // The store still holds the callback at this point. Answering it must neither reach the
    // destroyed controller nor open a cell, so the size stays at 10.
    gone.reset();
    store.Answer("Backpack.Coins", Trade::EPurchaseResult::Success);
    EXPECT_EQ(bag.backpackSize().Value, 10);
}

} // namespace

} // namespace UnlockCellsTest
