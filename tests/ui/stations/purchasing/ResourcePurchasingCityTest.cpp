// The resource purchasing window in the City of a new game: opened through the scene's window
// stack on a recipe of 3 Planks (10 coins each) and 2 Wood (25 coins each), it prices what the
// player lacks and sells it through the scene's purchasers for coins. What follows a purchase (the
// mailbox popup, the shop on Coins, a product table without the window's row) is driven on a
// product model of the test's own over the City's mailbox.

#include "economy/store/IProduct.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/IStorage.h"
#include "platform/core/LogSink.h"
#include "services/analytics/statistics/IStatistics.h"
#include "support/startup/CityScene.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"
#include "ui/stations/purchasing/ResourcePurchasingWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ResourcePurchasingCityTest {

using Trade::EPurchaseResult;
using Trade::TradeItemId;
using Ui::ResourcePurchasing::ResourcePurchasingData;
using Ui::ResourcePurchasing::ResourcePurchasingRequest;
using Zelk::Storekeeper::ItemId;

constexpr const char* Coins = "Currency.Coins";
constexpr const char* Panel = "Root.ResourcePurchasing.Panel";

// Every call builds a new blueprint, so a test can change its quantities without affecting another
// test. The result's Quantity and Max are both 1, which leaves no range.
Blueprints::BlueprintRef Recipe() {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(std::string("Blueprint.Test.Bandage"));
    Blueprints::BlueprintEntry entry;
    entry.Ingredients = {{ItemId("Planks"), 3}, {ItemId("Wood"), 2}};
    Blueprints::RangeIngredient result;
    result.Item = ItemId("Bandage");
    result.Quantity = 1;
    result.Max = 1;
    entry.Result = {result};
    blueprint->Levels.push_back(entry);
    return blueprint;
}

// A tap as the element's click subscribers hear it.
void Tap(DuderoEntity& element) {
    // The list is copied before the calls, because a callback may close a window or change the
    // subscriptions, and that would invalidate a loop over the live list.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

// Takes the place of the shop and notes what it was asked to open: categories in order, products
// only as a count. Queued and direct openings are recorded alike, and the callbacks passed in are
// never called.
struct NotingShop final : Ui::IShopOpener {
    void Open(Callback, Trade::EProductCategory category) override { categories.push_back(category); }
    void OpenQueued(Callback, Trade::EProductCategory category) override { categories.push_back(category); }
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override { ++products; }
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override { ++products; }
    void Back() override {}
    std::vector<Trade::EProductCategory> categories;
    int products = 0;
};

// Records the analytics calls so that a test can check that the shop's opening was reported, and
// how many times.
struct NotingAnalytics final : Ecs::Analytics::IBuyResourcesAnalytics {
    void OnOpenScreen(const std::string& target) override { screens.push_back(target); }
    void OnOpenShop() override { ++shops; }
    std::vector<std::string> screens;
    int shops = 0;
};

// Runs the purchasing window against the services of a started City. Coins and the mailbox come
// from the project's container, while the held items and the window stack come from the City's.
// The usual course of a test is Hold and Wallet().Set, then Open, then Buy, followed by a check of
// what was paid and received.
class PurchasingCity : public Support::Startup::CityScene {
protected:
    // The City's windows controller disposes the window it was handed while the window is still
    // there: the window is this fixture's, and the scene is its base.
    void TearDown() override {
        // `city` is null if SetUp could not enter the City, and a kernel that is already disposed
        // must not be disposed again.
        if (city != nullptr && !city->Kernel().IsDisposed()) city->Kernel().Dispose();
    }

    // The City runs for three frames before the window is set up with its container, and only then
    // is the window added to the controller through which Open shows it. If entering the City
    // fails, the assertion ends SetUp and the test body is not run.
    void SetUp() override {
        city = EnterCity();
        ASSERT_NE(city, nullptr);
        engine.loop.RunFrames(3);
        window.SetUp(*city, Dudero());
        city->Resolve<Tarvesk::Windows::IWindowsController>().AddWindow(window);
    }

    DuderoContext& Dudero() { return city->Resolve<DuderoContext>(); }
    Trade::IInventory& Wallet() { return Project().Resolve<Trade::IInventory>(); }
    Trade::IStorage& Mailbox() { return Project().Resolve<Trade::IStorage>(); }
    Ecs::Storekeeper::IPlayerInventoryAndChest& Held() {
        return city->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    }
    std::int32_t CoinsLeft() { return Wallet().Count(TradeItemId(std::string(Coins))); }

    // The player holds exactly that many, the mailbox none.
    void Hold(const char* item, std::int32_t quantity) {
        const ItemId id(item);
        // The mailbox is emptied too, so that no copy left there can affect the test.
        Mailbox().Remove(id, Mailbox().Count(id));
        Held().Remove(id, Held().Count(id));
        // A quantity of 0 stops at the removal. Otherwise the items must fit, or the test would
        // start with fewer than it asked for.
        if (quantity > 0) {
            ASSERT_TRUE(Held().Add(id, quantity).Fits()) << item;
        }
        engine.loop.RunFrames(1);
        ASSERT_EQ(Held().Count(id), quantity) << item;
    }

    // Opens the window on the fixture's recipe, with a null station meaning a plain craft. The
    // callback adds to `results`, which is how Buy learns that a purchase has ended. Ten frames
    // pass before the panel is looked up.
    void Open(StructureEntity* station = nullptr) {
        city->Resolve<Tarvesk::Windows::IWindowOpener>()
            .OpenWindow<Ui::ResourcePurchasing::ResourcePurchasingWindow, ResourcePurchasingRequest>(
                ResourcePurchasingRequest{ResourcePurchasingData(recipe, recipe->GetEntryForStation(), station),
                                          [this](EPurchaseResult result) { results.push_back(result); }},
                Tarvesk::Windows::EOpenWindowType::Default);
        engine.loop.RunFrames(10);
        ASSERT_NE(Element(""), nullptr) << "the panel was not built";
    }

    // The panel's child of that name ("" for the panel itself).
    DuderoEntity* Element(const std::string& child) {
        // The inner parentheses are needed: they make a std::string first, whereas Panel + "."
        // would try to add two pointers and not compile.
        return Ecs::Duderos::DuderoContextExtensions::Find(Dudero(), child.empty() ? Panel : Panel + ("." + child));
    }

    // Taps the buy button and runs frames until the callback is told (at most 200).
    std::optional<EPurchaseResult> Buy() {
        DuderoEntity* button = Element("BuyButton");
        if (button == nullptr) return std::nullopt;
        // Comparing with the earlier size tells a new result from one left by a previous purchase.
        const std::size_t before = results.size();
        Tap(*button);
        for (int i = 0; i < 200 && results.size() == before; ++i) engine.loop.RunFrames(1);
        // No answer within the 200 frames gives an empty optional, as a missing button does, so
        // comparing Buy() with any result fails rather than hangs.
        if (results.size() == before) return std::nullopt;
        return results.back();
    }

    // (unit price, lacking) of each cost row shown.
    std::vector<std::pair<std::int32_t, bool>> Costs() {
        std::vector<std::pair<std::int32_t, bool>> rows;
        // Rows are read from index 0 up to the first that is missing or hidden, so a visible row
        // after a gap would not be listed. A row without a level reads as -1, which no price in
        // these tests equals.
        for (int i = 0;; ++i) {
            DuderoEntity* row = Element("IngredientCost_" + std::to_string(i));
            if (row == nullptr || !row->isVisible()) return rows;
            rows.emplace_back(row->hasLevel() ? row->level().Value : -1, row->hasBoolean() && row->boolean().Value);
        }
    }

    Platform::Di::Container* city = nullptr;
    // The fixture owns the window and the controller only refers to it, which is why TearDown
    // disposes the City before this member is destroyed.
    Ui::ResourcePurchasing::ResourcePurchasingWindow window;
    Blueprints::BlueprintRef recipe = Recipe();
    std::vector<EPurchaseResult> results;
};

// Holding more than needed, 4 Wood for 2, counts the same as holding just enough: the unit prices
// stay visible, nothing is marked as lacking and the total is 0.
TEST_F(PurchasingCity, EverythingHeldShowsThePricesWithoutMarksAndATotalOfNothing) {
    Hold("Planks", 3);
    Hold("Wood", 4);
    // Capturing starts after Hold, so the check for errors at the end covers the window alone.
    Platform::LogCapture log;
    Open();
    EXPECT_EQ(Costs(), (std::vector<std::pair<std::int32_t, bool>>{{10, false}, {25, false}}));
    EXPECT_EQ(Element("BuyButton")->level().Value, 0);
    auto& model = city->Resolve<Ui::ResourcePurchasing::ResourcePurchasingPanelModel>();
    EXPECT_TRUE(model.Quote(recipe->GetEntryForStation()).Missing.empty());
    // The six ingredient cells are prepared and hidden.
    for (int i = 0; i < 6; ++i) {
        DuderoEntity* cell = Element("Ingredient_" + std::to_string(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_FALSE(cell->isVisible()) << i;
    }
    EXPECT_EQ(Element("Ingredient_6"), nullptr);
    EXPECT_EQ(Element("Icon")->iconId().Value, "Bandage");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

TEST_F(PurchasingCity, AStationsWindowIsTitledByTheStationAndPicturesItsNextUpgrade) {
    auto upgrade = std::make_shared<Blueprints::Blueprint>();
    upgrade->Id = Blueprints::BlueprintId(std::string("Blueprint.Test.Workbench.2"));
    upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
    upgrade->StationLevel = 1;
    upgrade->IsActive = true;
    // The levels are copied, so giving the upgrade another result leaves the fixture's recipe with
    // its Bandage, which the second opening below relies on.
    upgrade->Levels = recipe->Levels;
    upgrade->Levels[0].Result[0].Item = ItemId("Workbench.Level2");
    // The station is at level 1 and the upgrade's StationLevel is also 1, which makes it the next
    // upgrade and its result the picture to show.
    StructureEntity& bench = *city->Resolve<StructureContext>().CreateEntity();
    bench.AddStation(Stations::StationId("Station.Test.Workbench"));
    bench.AddStationLevel(1);
    bench.AddBlueprints(
        std::make_shared<std::vector<Blueprints::BlueprintRef>>(std::vector<Blueprints::BlueprintRef>{upgrade}));
    auto& title = city->Resolve<Ui::Hud::TopLabelPanelPresenter>();
    auto& presenter = city->Resolve<Ui::ResourcePurchasing::ResourcePurchasingPanelPresenter>();

    Open(&bench);
    EXPECT_EQ(title.Icon.Value(), "ActionIcon.Interaction");
    EXPECT_EQ(title.LocalizationKey.Value(), "Station.Test.Workbench.Name");
    EXPECT_TRUE(presenter.IsStation.Value());
    EXPECT_EQ(Element("Icon")->iconId().Value, "Workbench.Level2");

    // The same panel, opened again for a plain craft, forgets the station.
    city->Resolve<Tarvesk::Windows::IWindowOpener>().BackWindow();
    engine.loop.RunFrames(10);
    Open();
    EXPECT_EQ(title.LocalizationKey.Value(), "Bandage.Name");
    EXPECT_FALSE(presenter.IsStation.Value());
    EXPECT_EQ(Element("Icon")->iconId().Value, "Bandage");
}

TEST_F(PurchasingCity, ATotalPastWhatAPriceHoldsBuysNothing) {
    // 25 coins for each of the largest count of Wood: more coins than 32 bits hold.
    recipe->Levels[0].Ingredients[1].Quantity = std::numeric_limits<std::int32_t>::max();
    Hold("Planks", 3);
    Hold("Wood", 0);
    Wallet().Set(TradeItemId(std::string(Coins)), 100);
    Open();
    // The true total is 25 x 2147483647 = 53687091175, so the button shows the largest 32-bit
    // value instead of a wrapped number. All the Planks are held and add nothing.
    EXPECT_EQ(Element("BuyButton")->level().Value, std::numeric_limits<std::int32_t>::max());
    // Capturing begins after the opening, so the single error expected below belongs to the
    // purchase.
    Platform::LogCapture log;
    EXPECT_EQ(Buy(), EPurchaseResult::Failure);
    EXPECT_EQ(CoinsLeft(), 100);
    EXPECT_EQ(Held().Count(ItemId("Wood")), 0);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// The blueprint list is empty, so there is no next upgrade to picture. The window still counts as
// a station's, but it falls back to the result of the recipe's entry and logs no error.
TEST_F(PurchasingCity, AStationAtItsLastLevelPicturesTheEntrysOwnResult) {
    StructureEntity& bench = *city->Resolve<StructureContext>().CreateEntity();
    bench.AddStation(Stations::StationId("Station.Test.Workbench"));
    bench.AddStationLevel(3);
    bench.AddBlueprints(std::make_shared<std::vector<Blueprints::BlueprintRef>>());
    Platform::LogCapture log;
    Open(&bench);
    EXPECT_TRUE(city->Resolve<Ui::ResourcePurchasing::ResourcePurchasingPanelPresenter>().IsStation.Value());
    EXPECT_EQ(Element("Icon")->iconId().Value, "Bandage");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

// One of 3 Planks is held, so 2 are lacking at 10 coins each: the price is 20 and 100 coins become
// 80. The 5 Wood cover the 2 needed and stay as they are.
TEST_F(PurchasingCity, TheMissingPlanksAreSoldForTheirCoinsAndNoCoinIsLost) {
    Hold("Planks", 1);
    Hold("Wood", 5);
    Wallet().Set(TradeItemId(std::string(Coins)), 100);
    Open();
    EXPECT_EQ(Costs(), (std::vector<std::pair<std::int32_t, bool>>{{10, true}, {25, false}}));
    EXPECT_EQ(Element("BuyButton")->level().Value, 20);
    const Ui::ResourcePurchasing::ResourcePurchasingQuote quote =
        city->Resolve<Ui::ResourcePurchasing::ResourcePurchasingPanelModel>().Quote(recipe->GetEntryForStation());
    // The quote lists only what is lacking, and by the lacking amount: 2 Planks, not the 3 of the
    // recipe, and no entry for Wood.
    ASSERT_EQ(quote.Missing.size(), 1u);
    EXPECT_EQ(quote.Missing[0].Id.Value(), "Planks");
    EXPECT_EQ(quote.Missing[0].Type, Trade::ETradeItemType::Item);
    EXPECT_EQ(quote.Missing[0].Quantity, 2);

    EXPECT_EQ(Buy(), EPurchaseResult::Success);
    EXPECT_EQ(CoinsLeft(), 80);
    EXPECT_EQ(Held().Count(ItemId("Planks")), 3);
    EXPECT_EQ(Held().Count(ItemId("Wood")), 5);
}

// The purchase is priced again when the button is tapped. The window opened with 2 Planks lacking
// for 20 coins; after one more is picked up only 1 is lacking, so 10 coins are taken and the
// button ends at 10.
TEST_F(PurchasingCity, APlankPickedUpAfterTheOpeningIsNeitherPaidForNorGiven) {
    Hold("Planks", 1);
    Hold("Wood", 2);
    Wallet().Set(TradeItemId(std::string(Coins)), 100);
    Open();
    ASSERT_EQ(Element("BuyButton")->level().Value, 20);
    ASSERT_TRUE(Held().Add(ItemId("Planks"), 1).Fits());
    EXPECT_EQ(Buy(), EPurchaseResult::Success);
    EXPECT_EQ(CoinsLeft(), 90);
    EXPECT_EQ(Held().Count(ItemId("Planks")), 3);
    EXPECT_EQ(Element("BuyButton")->level().Value, 10);
}

// Three Planks cost 30 and the player has 29. Two could be paid for, but the purchase is all or
// nothing, so neither coins nor Planks change.
TEST_F(PurchasingCity, TooFewCoinsTakeNothingAndOpenTheShopOnCoins) {
    Hold("Planks", 0);
    Hold("Wood", 2);
    Wallet().Set(TradeItemId(std::string(Coins)), 29);
    Open();
    ASSERT_EQ(Element("BuyButton")->level().Value, 30);
    EXPECT_EQ(Buy(), EPurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(CoinsLeft(), 29);
    EXPECT_EQ(Held().Count(ItemId("Planks")), 0);
    // The shop's window needs frames of its own to be built after the result has arrived.
    engine.loop.RunFrames(10);
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(Dudero(), "Root.OnlyShop"), nullptr)
        << "the shop window was not built";
    EXPECT_EQ(Project().Resolve<Zelk::Statistics::IStatistics>().GetEntry("Resources.OpenShopCount").Count, 1);
}

// The result step on a product model of the test's own, over the City's mailbox and products.
class PurchaseResults : public PurchasingCity {
protected:
    // Makes a new model for each call over the fixture's presenter, shop, analytics and popup, so
    // a test can set values beforehand and read the effects afterwards. Only the product table
    // varies.
    Ui::ResourcePurchasing::ResourcePurchasingProductModel Model(const TradeImplementation::IProductDatabase& table) {
        return Ui::ResourcePurchasing::ResourcePurchasingProductModel(
            Ui::ResourcePurchasing::ResourcePurchasingProductModelNeeds{presenter, Mailbox(), table, shop, analytics,
                                                                        popup});
    }
    const TradeImplementation::IProductDatabase& Products() {
        return city->Resolve<TradeImplementation::IProductDatabase>();
    }

    // This presenter is separate from the City's, so a test sets the callback and the mailbox
    // count itself, as no window is opened to do it.
    Ui::ResourcePurchasing::ResourcePurchasingPanelPresenter presenter;
    // Declared before the popup, which is built from this builder and its opener.
    PopupTests::RecordingPopupBuilder builder;
    Ui::ResourcePurchasing::ResourcePurchasingMailPopup popup{
        Ui::ResourcePurchasing::ResourcePurchasingMailPopupNeeds{builder, builder.opener}};
    NotingShop shop;
    NotingAnalytics analytics;
};

TEST_F(PurchaseResults, OnlyANewMailboxEntryShowsTheMailPopup) {
    struct Case {
        const char* name;
        bool newEntry;
    };
    for (const Case& row : {Case{"a raised count", false}, Case{"a new entry", true}}) {
        SCOPED_TRACE(row.name);
        // Planks stack: one entry grows; every Axe is an entry of its own.
        Mailbox().Add(ItemId("Planks"), 1);
        engine.loop.RunFrames(1);
        // Drops what the previous case flushed, so the size checked below belongs to this case
        // alone.
        builder.flushed.clear();
        // The count is taken after the first Planks are in, because the popup depends on the
        // number of entries having grown since. One more Planks raises a stack and leaves the
        // number alone; an Axe adds one to it.
        presenter.StorageEntriesCount.Value(Ui::ResourcePurchasing::CountMailboxEntries(Mailbox()));
        Mailbox().Add(ItemId(row.newEntry ? "Axe" : "Planks"), 1);
        Model(Products()).OnPurchase(Trade::ProductIdKeys::ResourcePurchasing, EPurchaseResult::Success);
        ASSERT_EQ(builder.flushed.size(), row.newEntry ? 1u : 0u);
        // Nothing was flushed in this case, so there is no popup to look into.
        if (!row.newEntry) continue;
        EXPECT_FALSE(builder.flushed[0].showImmediate);
        EXPECT_FALSE(builder.flushed[0].isSingle);
        const Ui::Popup::PopupData& shown = *builder.flushed[0].data;
        EXPECT_EQ(shown.ToString(), "[IconBackground][Text][Text][Button][CloseButton][Background]");
        // Its button closes the popup and opens the shop's mailbox tab.
        for (const auto& block : shown.Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
                for (const Ui::Popup::PopupAction& action : button->Actions)
                    if (action) action();
        EXPECT_EQ(builder.opener.calls,
                  (std::vector<std::string>{"Back", "Open Ui::Store::OnlyShopWindow with argument"}));
    }
    // The mailbox tab was opened through the window opener, so the shop opener heard nothing.
    EXPECT_TRUE(shop.categories.empty());
}

// Goes through three results in turn. All of them reach the callback in order, but only the lack
// of coins opens the shop, on Coins, and is reported once.
TEST_F(PurchaseResults, EachResultReachesTheCallbackAndOnlyMissingCoinsOpenTheShop) {
    std::vector<EPurchaseResult> told;
    presenter.Callback.Value([&told](EPurchaseResult result) { told.push_back(result); });
    // The mailbox does not change after this count, so the Success below has no new entry to
    // announce and shows no popup.
    presenter.StorageEntriesCount.Value(Ui::ResourcePurchasing::CountMailboxEntries(Mailbox()));
    for (const EPurchaseResult result :
         {EPurchaseResult::Failure, EPurchaseResult::Success, EPurchaseResult::NotEnoughCurrency})
        Model(Products()).OnPurchase(Trade::ProductIdKeys::ResourcePurchasing, result);
    EXPECT_EQ(told, (std::vector<EPurchaseResult>{EPurchaseResult::Failure, EPurchaseResult::Success,
                                                  EPurchaseResult::NotEnoughCurrency}));
    EXPECT_EQ(shop.categories, (std::vector<Trade::EProductCategory>{Trade::EProductCategory::Coins}));
    EXPECT_EQ(analytics.shops, 1);
    EXPECT_TRUE(builder.flushed.empty());
}

TEST_F(PurchaseResults, AProductTableWithoutTheWindowsRowStillTellsTheCallbackAndOpensNoShop) {
    TradeImplementation::ProductDatabase empty;
    int told = 0;
    presenter.Callback.Value([&told](EPurchaseResult) { ++told; });
    Platform::LogCapture log;
    // NotEnoughCurrency is the result that opens the shop when the row exists, so only with it
    // does an untouched shop show the effect of the missing row. The callback is still told once,
    // and at least one error is logged.
    Model(empty).OnPurchase(Trade::ProductIdKeys::ResourcePurchasing, EPurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(shop.categories.empty());
    EXPECT_EQ(analytics.shops, 0);
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace ResourcePurchasingCityTest
