// The store's reporters over the real analytics builder, counters that behave as the game's and a
// recording attribution SDK: what a purchase, a gain of coins or a loot box sends.

#include "services/analytics/reporters/trade/TradeReporters.h"
#include "services/analytics/reporters/trade/BurglarLootboxAnalytics.h"
#include "services/analytics/reporters/trade/CoinsGetListeners.h"
#include "services/analytics/reporters/trade/PurchaseMonitors.h"

#include "economy/store/DropboxAnalytics.h"
#include "economy/store/IStore.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/InventoryAnalytics.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Analytics::PurchaseCurrencyAnalytics;
using Zelk::Analytics::ECoinsAnalyticsKeys;
using Calls = std::vector<std::string>;

// A product priced in coins. The outcome is empty unless given, which is enough for the reporters
// that look at the price alone.
std::shared_ptr<Trade::IProduct> Coins(const std::string& id, std::int32_t price,
                                       std::vector<Trade::ItemRecord> outcome = {}) {
    return std::make_shared<Trade::Product>(Trade::ProductId(id),
                                            std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"),
                                                                                   Trade::ECurrencyType::Coins, price),
                                            Trade::Outcome(std::move(outcome)), Trade::Discount{});
}

// A product paid for by watching one advert; it gives nothing, and its price item takes the
// product's id after "Ads.".
std::shared_ptr<Trade::IProduct> Advert(const std::string& id) {
    return std::make_shared<Trade::Product>(Trade::ProductId(id),
                                            std::make_shared<Trade::AdvertisePrice>(Trade::TradeItemId("Ads." + id), 1),
                                            Trade::Outcome{}, Trade::Discount{});
}

// A product bought for real money through platform billing, with the product's id reused in the
// SKU.
std::shared_ptr<Trade::IProduct> Paid(const std::string& id, std::vector<Trade::ItemRecord> outcome) {
    return std::make_shared<Trade::Product>(
        Trade::ProductId(id),
        std::make_shared<Trade::PaidPrice>(Trade::SkuId(id), "sku." + id, Platform::Billing::EProductType::Consumable,
                                           std::nullopt),
        Trade::Outcome(std::move(outcome)), Trade::Discount{});
}

// The type is Item for every record, even one with an id such as Currency.Gold, so a test that
// depends on the type needs its own record.
Trade::ItemRecord Record(const std::string& id, std::int32_t quantity) {
    return {Trade::TradeItemId(id), Trade::ETradeItemType::Item, "", quantity};
}

// A database filled by hand. Get throws std::out_of_range for an id not in items, so a reporter
// that asks for an unregistered item fails the test. All returns a separate vector, so an item put
// only in items does not appear there.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        return items.at(id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return all; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return items.contains(id.Value()); }

    std::map<std::string, Zelk::Storekeeper::Item> items;
    std::vector<Zelk::Storekeeper::Item> all;
};

// The store's reporters as the Trade installer binds them, in its order.
struct TradeReporters : testing::Test {
    // The order of the fields matters: the recorders, counters and databases come first because
    // the reporters below are built from references to them, and destruction runs in reverse.
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAttribution attribution;
    SharedContext shared;
    TradeImplementation::ProductDatabase products;
    Ui::Dropboxes::DropboxDatabase dropboxes;
    Items items;
    Platform::Di::SignalBus bus{"Project"};

    // This object is shared: coinsMonitor reports purchases through it, and tests also call it
    // directly. Both ways therefore add to the same totals in statistics.
    PurchaseCurrencyAnalytics currency{analytics, statistics, attribution};
    Ecs::Analytics::CohortAnalytics cohorts{products, shared, analytics, statistics};
    Ecs::Analytics::PurchaseAnalyticsMonitor shop{analytics};
    Ecs::Analytics::PurchaseCurrencyAnalyticsMonitor coinsMonitor{currency};
    Ecs::Analytics::PurchaseAdvertiseAnalyticsMonitor adverts{statistics, attribution};
    Ecs::Analytics::PurchaseRepairKitAnalyticsMonitor kits{analytics, statistics};
    Ecs::Analytics::PurchaseResourcesAnalyticsMonitor resources{analytics, statistics};
    Ecs::Analytics::PurchaseDropboxAnalyticsMonitor dropboxBuyer{statistics, attribution, dropboxes};
    Ecs::Analytics::PurchaseDraftAnalyticsMonitor drafts{analytics, statistics};
    Ecs::Analytics::PurchaseDraftFromResourcesAnalyticsMonitor resourceDrafts{analytics, statistics, items, products};
    // The order of this list shows in the expected calls: the shop report comes first, then coins
    // spent, repair kits, resources and the drafts. Reordering it changes what the tests must
    // expect.
    Ecs::Analytics::PurchaseAnalyticsMonitorProvider monitors{Ecs::Analytics::PurchaseAnalyticsMonitorProviderNeeds{
        bus, {&shop, &coinsMonitor, &adverts, &kits, &resources, &dropboxBuyer, &drafts, &resourceDrafts}}};

    // The indices are set up while the context is still empty, before a test adds a player. The
    // signal is declared before the monitors are initialized, and both steps precede any Bought.
    void SetUp() override {
        shared.InitializeEntityIndices();
        bus.DeclareSignal<Trade::ProductPurchasedSignal>();
        monitors.Initialize();
    }
    void TearDown() override { monitors.Dispose(); }

    // Fires the same signal as a real purchase, so every monitor in the list sees the product. The
    // tests read the results straight after the call, which relies on the handlers running inside
    // Fire.
    void Bought(const Trade::IProduct& product) { bus.Fire(Trade::ProductPurchasedSignal{product}); }
    // Adds a player entity with the given cohort. Without this call the context has no player, and
    // the cohort counters go under their Default names.
    void Player(TradeImplementation::ECohortType cohort) {
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        TradeImplementation::CohortSettingsEntry entry;
        entry.Type = cohort;
        player.AddCohort(entry);
    }
    // Returns the calls recorded since the last read and empties the recorder, so consecutive
    // checks do not see each other's calls.
    Calls Sent() {
        Calls sent = provider.calls;
        provider.calls.clear();
        return sent;
    }
    // Gives the same "only what is new" reading as Sent, but leaves the attribution record whole
    // and moves a mark instead. After a first read of two names, seen is 2 and the next read
    // starts at index 2. This needs a list that only grows.
    Calls Attributed() {
        Calls names = attribution.Sent();
        Calls fresh(names.begin() + static_cast<std::ptrdiff_t>(seen), names.end());
        seen = names.size();
        return fresh;
    }
    // The number of attribution names already returned by Attributed.
    std::size_t seen = 0;
};

TEST_F(TradeReporters, AFirstCoinsPurchaseOf120ReportsTheShopTheSpendingAndTwoMilestones) {
    const auto axe = Coins("Pack.Axe", 120);
    Bought(*axe);
    // One purchase yields the shop report from one monitor and three coin reports from another:
    // the product's id, the total over all spending, and the total spent in the shop. Both totals
    // are 120 because this is the first purchase.
    EXPECT_EQ(Sent(), (Calls{R"(Log(Shop, {"Purchase": "Pack.Axe"}))",
                             R"(Log(CoinsBalance, {"CoinsSpent": {"ShopItems": "Pack.Axe"}}))",
                             R"(Log(CoinsBalance, {"CoinsSpent": {"AllCoinsSpent": "120"}}))",
                             R"(Log(CoinsBalance, {"CoinsSpent": {"ShopCoinsSpent": "120"}}))"}));
    // A total of 120 passes 50 and 100 but not 250, so two milestones go out at once, the lower
    // first.
    EXPECT_EQ(Attributed(), (Calls{"coins.spent.50", "coins.spent.100"}));
    // The entry keeps the last milestone reached, 100, and not the total of 120.
    EXPECT_EQ(statistics.GetEntry("LastAllCoinsSpent").Last, 100.0);
}

TEST_F(TradeReporters, EachMilestoneIsReportedOnceWhenTheTotalFirstReachesIt) {
    const auto first = Coins("Pack.First", 120);
    Bought(*first);
    // Reads and drops the milestones of the first purchase, 50 and 100, so the steps below see
    // only their own.
    Attributed();
    struct Step {
        std::int32_t price;
        Calls milestones;
    };
    // 240 reaches none; 260 reaches 250; a big spending reaches all that are left, in order.
    for (const Step& step :
         {Step{120, {}}, Step{20, {"coins.spent.250"}},
          Step{60000, {"coins.spent.500", "coins.spent.1000", "coins.spent.10000", "coins.spent.50000"}},
          Step{1, {}}}) {
        SCOPED_TRACE(step.price);
        const auto product = Coins("Pack.More", step.price);
        // SendNoShop is called without a purchase signal, yet it continues the total that Bought
        // began. Otherwise the second step would stand at 140 and not reach 250.
        currency.SendNoShop(ECoinsAnalyticsKeys::ToolsWindow, *product);
        EXPECT_EQ(Attributed(), step.milestones);
    }
    // The total is 60261 here, but the entry holds the highest milestone reported.
    EXPECT_EQ(statistics.GetEntry("LastAllCoinsSpent").Last, 50000.0);
}

TEST_F(TradeReporters, ProductsNotPricedInCoinsSpendNothing) {
    const auto advert = Advert("Energy.Advert");
    // The three ways into the reporter are each tried with an advert price. Checking entries as
    // well as the sent calls shows that no counter is created, so an advert cannot disturb later
    // coin totals.
    currency.Send(ECoinsAnalyticsKeys::EnergyBuy, *advert);
    currency.SendNoShop("Chest.Slot.Buy", *advert, "2");
    currency.SendPriceTotal(ECoinsAnalyticsKeys::EnergySpent, *advert);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(statistics.entries.empty());
}

TEST_F(TradeReporters, ASpentTotalAddsUpUnderItsKeyWithoutTheAllCoinsReport) {
    const auto slot = Coins("Station.Slot", 30);
    // Each key has a total of its own: the chest slot stays at 30 while the station slot goes from
    // 30 to 60. The key may be a plain string or one of the named keys.
    currency.SendPriceTotal("Chest.Slot.Spent", *slot);
    currency.SendPriceTotal(ECoinsAnalyticsKeys::StationSlotSpent, *slot);
    currency.SendPriceTotal(ECoinsAnalyticsKeys::StationSlotSpent, *slot);
    EXPECT_EQ(Sent(), (Calls{R"(Log(CoinsBalance, {"CoinsSpent": {"Chest.Slot.Spent": "30"}}))",
                             R"(Log(CoinsBalance, {"CoinsSpent": {"StationSlotSpent": "30"}}))",
                             R"(Log(CoinsBalance, {"CoinsSpent": {"StationSlotSpent": "60"}}))"}));
    // SendPriceTotal leaves the overall total alone. Spending that should move the overall total
    // and its milestones has to go through another call, such as SendNoShop.
    EXPECT_FALSE(statistics.HasEntry("AllCoinsSpent"));
}

TEST_F(TradeReporters, TheFifthAdvertIsAMilestoneAndTheThirdIsNot) {
    const auto advert = Advert("Energy.Advert");
    std::vector<Calls> attributed;
    for (int i = 0; i < 5; ++i) {
        Bought(*advert);
        // Attributions are read after each purchase, so the position in the vector tells which
        // advert caused them; the empty entries are the third and fourth.
        attributed.push_back(Attributed());
    }
    EXPECT_EQ(attributed, (std::vector<Calls>{{"adview.1"}, {"adview.2"}, {}, {}, {"adview.5"}}));
    // The counter rises with every advert, including those that report no milestone.
    EXPECT_EQ(statistics.GetEntry("AdsCount").Count, 5);
}

TEST_F(TradeReporters, OnlyTheFirstPaidDropBoxMakesTheBuyerKnown) {
    // The box must be in the database before the purchase. Its id, Dropbox.Rare, is the same as
    // that of the record in the product's outcome.
    Ui::Dropboxes::DropboxEntry box;
    box.Id = Ui::Dropboxes::DropboxId("Dropbox.Rare");
    dropboxes.Add(box.Id, box);
    const auto paidBox = Paid("Product.Dropbox.Rare", {Record("Dropbox.Rare", 1)});
    const auto paidOther = Paid("Pack.Gold", {Record("Currency.Gold", 1)});
    // A paid product without a drop box comes first, to show that paying alone neither reports the
    // buyer nor uses up the first report.
    Bought(*paidOther);
    Bought(*paidBox);
    Bought(*paidBox);
    EXPECT_EQ(Attributed(), (Calls{"Lootbox_buyer"}));
    // The second box still raises the counter, although only the first one is attributed.
    EXPECT_EQ(statistics.GetEntry("DropboxBuyer").Count, 2);
}

TEST_F(TradeReporters, RepairKitsResourcesAndDraftsReportTheirSpending) {
    // The item names the product that sells it, and that product costs 15 coins. This link is how
    // a draft inside a bundle gets a price of its own.
    Zelk::Storekeeper::Item draft;
    draft.Id = Zelk::Storekeeper::ItemId("Resource.Draft.Uncommon");
    draft.PurchaseProductId = "Product.Resource.Draft.Uncommon";
    items.items[draft.Id.Value()] = draft;
    products.Add(Trade::ProductId("Product.Resource.Draft.Uncommon"), Coins("Product.Resource.Draft.Uncommon", 15));

    const auto kit = Coins("Product.Repair.SmallKit", 40);
    Bought(*kit);
    // Resource.Wood is deliberately absent from items, where Get would throw for it, so the bundle
    // also covers a resource that is not registered as an item.
    const auto bundle =
        Coins("Product.ResourcePurchasing", 90, {Record("Resource.Wood", 10), Record("Resource.Draft.Uncommon", 2)});
    Bought(*bundle);
    Calls sent = Sent();
    // The shop and coins-spent reports of every coins purchase are the first test's.
    std::erase_if(sent, [](const std::string& call) {
        return call.find("Shop,") != std::string::npos || call.find("ShopItems") != std::string::npos ||
               call.find("AllCoinsSpent") != std::string::npos || call.find("ShopCoinsSpent") != std::string::npos;
    });
    // ResourcesSpent takes the price of the whole bundle, 90, while DraftSpent takes only the
    // drafts in it: 2 drafts at 15 coins make 30. Resources are named with their quantity, as in
    // Resource.Wood_10, one call for each record.
    EXPECT_EQ(sent,
              (Calls{
                  R"(Log(CoinsBalance, {"CoinsSpent": {"RepairKitSpent": "40"}}))",
                  R"(Log(CoinsBalance, {"CoinsSpent": {"RepairKitBuy": "Product.Repair.SmallKit"}}))",
                  R"(Log(CoinsBalance, {"CoinsSpent": {"ResourcesSpent": "90"}}))",
                  R"(Log(CoinsBalance, {"CoinsSpent": {"ResourceBuy": "Resource.Wood_10"}}))",
                  R"(Log(CoinsBalance, {"CoinsSpent": {"ResourceBuy": "Resource.Draft.Uncommon_2"}}))",
                  R"(Log(PurchaseFunnel, {"ResourcesFunnel": {"ResourcesByCoins": "Resource.Wood_10"}}))",
                  R"(Log(PurchaseFunnel, {"ResourcesFunnel": {"ResourcesByCoins": "Resource.Draft.Uncommon_2"}}))",
                  R"(Log(CoinsBalance, {"CoinsSpent": {"DraftSpent": "30"}}))",
              }));

    // This pack is sold as a draft, so its whole price of 25 counts. It joins the total begun by
    // the bundle, 30 + 25 = 55, although a different monitor reports it.
    const auto pack = Coins("Pack.Draft.Rare", 25, {Record("Drawing.Rare", 1)});
    Bought(*pack);
    sent = Sent();
    // An assertion that stops the test: with fewer than two calls, size() - 2 would wrap around
    // and read outside the vector.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], R"(Log(CoinsBalance, {"CoinsSpent": {"DraftSpent": "55"}}))");
    EXPECT_EQ(sent.back(), R"(Log(CoinsBalance, {"CoinsSpent": {"DraftBuy": "Drawing.Rare"}}))");
}

TEST_F(TradeReporters, ACohortCountsCoinsAndAdvertsByWhoSpendsThem) {
    products.Add(Trade::ProductId("Energy.Coins"), Coins("Energy.Coins", 20));
    products.Add(Trade::ProductId("Energy.Free"), Coins("Energy.Free", 0));
    products.Add(Trade::ProductId("Energy.Advert"), Advert("Energy.Advert"));
    // No player exists yet, so both purchases go to the Default counters, and nothing is sent.
    cohorts.Add(Trade::ProductId("Energy.Coins"), Trade::EPurchaseMethod::Currency, 20);
    cohorts.Add(Trade::ProductId("Energy.Advert"), Trade::EPurchaseMethod::Advertise, 1);
    EXPECT_EQ(statistics.GetEntry("DefaultCoinsSpend").Total, 20.0);
    EXPECT_EQ(statistics.GetEntry("DefaultAdsViews").Count, 1);
    EXPECT_TRUE(Sent().empty());

    // From here on the purchases belong to a payer, whose coins have a counter of their own.
    Player(TradeImplementation::ECohortType::Payer);
    cohorts.Add(Trade::ProductId("Energy.Coins"), Trade::EPurchaseMethod::Currency, 20);
    cohorts.Add(Trade::ProductId("Energy.Advert"), Trade::EPurchaseMethod::Advertise, 1);
    // An amount of 0 is enough to send the "Less than 0" report. The purchase is still counted,
    // which is why Count is 2 while Total stays at 20.
    cohorts.Add(Trade::ProductId("Energy.Free"), Trade::EPurchaseMethod::Currency, 0);
    EXPECT_EQ(statistics.GetEntry("PayerCoinsTotal").Count, 2);
    EXPECT_EQ(statistics.GetEntry("PayerCoinsTotal").Total, 20.0);
    EXPECT_EQ(statistics.GetEntry("DefaultAdsViews").Count, 1) << "a payer's adverts are not counted";
    EXPECT_EQ(Sent(), (Calls{R"(Log(Unreliable, {"Coins": "Less than 0"}))"}));
}

TEST_F(TradeReporters, QuestionnaireCoinsReportEachGainAndTheTwoRunningTotals) {
    Ecs::Analytics::CoinsGetEachAnalytics each{analytics};
    Ecs::Analytics::CoinsGetFullAnalytics full{analytics, statistics};
    // The listeners are called in this order for each gain, so the single gain is sent before the
    // running totals.
    Zelk::Analytics::InventoryAnalytics inventory{{{&each, &full}}};
    inventory.AddFree(ECoinsAnalyticsKeys::Questions, "Currency.Coins", 30);
    inventory.AddFree(ECoinsAnalyticsKeys::Questions, "Currency.Coins", 20);
    // A free gain of something other than coins sends nothing and leaves the totals as they are.
    inventory.AddFree(ECoinsAnalyticsKeys::Questions, "Resource.Wood", 5);
    // Coins added with Add are not free: they skip AllFreeCoins, which stays at 50, but raise the
    // balance to 50 + 100 = 150.
    inventory.Add(ECoinsAnalyticsKeys::AllCoinsBuy, "Currency.Coins", 100);
    EXPECT_EQ(Sent(), (Calls{R"(Log(CoinsBalance, {"CoinsGet": {"Questions": "30"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"AllFreeCoins": "30"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"CoinsBalance": "30"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"Questions": "20"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"AllFreeCoins": "50"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"CoinsBalance": "50"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"AllCoinsBuy": "100"}}))",
                             R"(Log(CoinsBalance, {"CoinsGet": {"CoinsBalance": "150"}}))"}));
    // Single gains are sent as they come and not added up under their key, so the second Questions
    // report says 20 and not 50.
    EXPECT_FALSE(statistics.HasEntry("Questions"));
}

TEST_F(TradeReporters, ARevivePaidByAdvertReportsTheRevivesSoFar) {
    products.Add(Trade::ProductId("Revive.Advert"), Advert("Revive.Advert"));
    products.Add(Trade::ProductId("Revive.Coins"), Coins("Revive.Coins", 25));
    Ecs::Analytics::ReviveAnalytics revive{cohorts, analytics, statistics};
    // The revives are counted beforehand by the test. Send only reads this counter: it reports 2
    // after two increments and does not add the revive being paid for.
    statistics.IncrementValue("Player.Dead.Revived", 1);
    statistics.IncrementValue("Player.Dead.Revived", 1);
    revive.Send(*products.Get(Trade::ProductId("Revive.Coins")));
    revive.Send(*products.Get(Trade::ProductId("Revive.Advert")));
    // The revive bought with coins sends no event and shows only in the cohort counter, which is
    // the Default one as there is no player.
    EXPECT_EQ(Sent(), (Calls{R"(Log(Ads, {"Revive": {"Count": "2"}}))"}));
    EXPECT_EQ(statistics.GetEntry("DefaultCoinsSpend").Total, 25.0);
    EXPECT_EQ(statistics.GetEntry("DefaultAdsViews").Count, 1);
}

TEST_F(TradeReporters, TheResourceScreenAndTheDropBoxFunnel) {
    Ecs::Analytics::BuyResourcesAnalytics screen{analytics, statistics};
    // The screen report names the station it was opened for, while openings of the shop are
    // counted, giving 1 and then 2.
    screen.OnOpenScreen("Station.Workbench");
    screen.OnOpenShop();
    screen.OnOpenShop();
    Ui::Store::DropboxAnalytics funnel{analytics};
    funnel.SendShowPurchase(); // nothing stored: no way from the shop
    // A stored "None" is treated like no value at all, so of the three SendShowPurchase calls only
    // the one after "Shop" sends an event.
    analytics.StoreValue("LootBoxFunnel.Show", "None");
    funnel.SendShowPurchase();
    analytics.StoreValue("LootBoxFunnel.Show", "Shop");
    funnel.SendShowPurchase();
    funnel.SendBuyStack();
    funnel.BuyConfirmed(Trade::ProductId("Product.Dropbox.Rare"));
    // The count of 3 comes from the caller and is sent as given, without a running total.
    funnel.SendOpenDropbox("Dropbox.Rare", 3);
    EXPECT_EQ(Sent(),
              (Calls{
                  R"(Log(PurchaseFunnel, {"ResourcesFunnel": {"ResourcesBuyScreen": "Station.Workbench"}}))",
                  R"(Log(PurchaseFunnel, {"ResourcesFunnel": {"ShopOpen": "1"}}))",
                  R"(Log(PurchaseFunnel, {"ResourcesFunnel": {"ShopOpen": "2"}}))",
                  R"(Log(PurchaseFunnel, {"LootBoxFunnel": {"Show": {"Shop": "Shop"}}}))",
                  R"(Log(PurchaseFunnel, {"LootBoxFunnel": {"BuyStack": {"BuyStack": "BuyStack"}}}))",
                  R"(Log(PurchaseFunnel, {"LootBoxFunnel": {"BuyConfirmed": {"Product": "Product.Dropbox.Rare"}}}))",
                  R"(Log(Progress, {"RollBox": {"Dropbox.Rare": {"Count": "3"}}}))",
              }));
    // Sending does not use up the stored way; it lasts until another value is stored.
    EXPECT_EQ(analytics.GetValue("LootBoxFunnel.Show"), "Shop") << "the way stays stored";
}

// Adds loot boxes to the store's fixture. The base part is built first, so analytics and
// statistics exist when burglar takes them, and SetUp is inherited. lootbox precedes the provider
// that refers to it.
struct Burglar : TradeReporters {
    LootboxContext lootbox;
    ::Shared::LootboxContextProvider lootboxes{Platform::Di::byHand, lootbox};
    Ecs::Analytics::BurglarLootboxAnalytics burglar{analytics, statistics};

    // Creates a box with a grade but no crate state, which a test adds itself when it needs one.
    // The context owns the entity, so the reference is good only while the context keeps it.
    LootboxEntity& Box(Zelk::Storekeeper::EGrade grade) {
        LootboxEntity& box = *lootbox.CreateEntity();
        box.AddGrade(grade);
        return box;
    }
};

TEST_F(Burglar, AFailedSpeedUpSendsNothingAndASucceededOneCountsByGrade) {
    LootboxEntity& box = Box(Zelk::Storekeeper::EGrade::Rare);
    const auto coins = Coins("Burglar.Boost.Coins", 35);
    const auto advert = Advert("Burglar.Boost.Advert");
    // Two different failures, one for each way of paying: any result but Success must leave both
    // the events and the counters untouched.
    burglar.SendBoost(*coins, Trade::EPurchaseResult::Failure, box);
    burglar.SendBoost(*advert, Trade::EPurchaseResult::NotEnoughCurrency, box);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(statistics.entries.empty());

    // A speed-up for coins sends the coins spent, 35, and then the number of boxes of that grade,
    // 1. One for an advert sends the same count under two events, Ads and Burglar.
    burglar.SendBoost(*coins, Trade::EPurchaseResult::Success, box);
    burglar.SendBoost(*advert, Trade::EPurchaseResult::Success, box);
    burglar.SendOpen(box);
    EXPECT_EQ(
        Sent(),
        (Calls{R"(Log(CoinsBalance, {"CoinsSpent": {"ChestsOpenByCoins": "35"}}))",
               R"(Log(Burglar, {"ChestsOpenByCoins": {"Rare": "1"}}))", R"(Log(Ads, {"SpeedUpChests": {"Rare": "1"}}))",
               R"(Log(Burglar, {"SpeedUpChests": {"Rare": "1"}}))", R"(Log(Burglar, {"ChestsOpen": {"Rare": "1"}}))"}));
    // The counter stands at 1 after two speed-ups and one opening.
    EXPECT_EQ(statistics.GetEntry("Burglar.Opened.Lootbox").Count, 1);
}

TEST_F(Burglar, ABoxThatBecomesNewIsCountedAsGotOnce) {
    Ecs::Analytics::NewBurglarLootboxAnalyticsSystem system{{analytics, statistics}, lootboxes};
    // Activated before the boxes exist, so that the state changes made below are noticed by the
    // system.
    system.Activate();
    LootboxEntity& rare = Box(Zelk::Storekeeper::EGrade::Rare);
    LootboxEntity& epic = Box(Zelk::Storekeeper::EGrade::Epic);
    rare.AddLootCrateState(Ui::Styles::ELootCrateState::New);
    epic.AddLootCrateState(Ui::Styles::ELootCrateState::InProgress);
    // Only the rare box is New at this point; the epic one is in progress and is passed over.
    system.Execute();
    // The epic box now becomes New and is reported on the next run, while the rare box leaves that
    // state and sends nothing.
    epic.ReplaceLootCrateState(Ui::Styles::ELootCrateState::New);
    rare.ReplaceLootCrateState(Ui::Styles::ELootCrateState::InProgress);
    system.Execute();
    // Nothing has changed since the last run, so a box that is still New is not counted again.
    system.Execute();
    EXPECT_EQ(Sent(), (Calls{R"(Log(Burglar, {"ChestsGot": {"Rare": "1"}}))",
                             R"(Log(Burglar, {"ChestsGot": {"Epic": "1"}}))"}));
    // The events count by grade, 1 for Rare and 1 for Epic, while this entry counts the boxes of
    // all grades together.
    EXPECT_EQ(statistics.GetEntry("Burglar.Got.Lootbox").Count, 2);
}

TEST_F(TradeReporters, TheStoresProgressAndItsPremiumProducts) {
    Ecs::Analytics::StorePurchaseAnalytics store{analytics, attribution};
    store.OnStart("sku.vip");
    store.OnPurchase("sku.vip", Trade::EPurchaseResult::Success, true);
    store.OnConfirm("sku.vip");
    // Two products are confirmed, one premium and one ordinary, and a single attribution event,
    // buy.vip, comes out of them.
    store.OnConfirmPurchaseProduct({}, Trade::ProductId("Product.Vip.Default"));
    store.OnConfirmPurchaseProduct({}, Trade::ProductId("Pack.Gold"));
    store.OnFirstSubscription();
    // The price is recorded with six decimals, so 4.99 appears as 4.990000 in the expected call.
    store.OnRevenue("sku.vip", {4.99, "EUR", "receipt"});
    EXPECT_EQ(Sent(), (Calls{R"(Log(IAP_Debug, {"Start": {"SKU": "sku.vip"}}))",
                             R"(Log(IAP_Debug, {"Purchase": {"sku.vip": {"Result": "Success", "Restored": "True"}}}))",
                             R"(Log(IAP_Debug, {"Confirm": {"SKU": "sku.vip"}}))", "Log(tracking.confirmed)",
                             "Revenue(sku.vip, 4.990000, EUR, receipt)"}));
    EXPECT_EQ(Attributed(), (Calls{"buy.vip"}));
}

} // namespace
