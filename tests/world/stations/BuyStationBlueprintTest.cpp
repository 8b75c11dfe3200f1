// Buying a station's blueprint: the facade's choice of processor, and the purchase over a store
// whose answer the test gives: what is taken, how often the buyer hears back, what is reported.

#include "core/ids/InstanceId.h"
#include "economy/store/IProduct.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/analytics/AnalyticsController.h"
#include "support/economy/CountingInventory.h"
#include "support/economy/MethodProduct.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "world/stations/CraftFixture.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/buying/BlueprintBuyingFacade.h"
#include "world/stations/buying/BuyStationBlueprintProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BuyStationBlueprintTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Blueprints::EBlueprintCraftType;
using Support::Economy::MethodProduct;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

// Drives the buying facade with a processor that records its calls, then drives the real purchase
// processor over a store that holds each purchase open. A fixture purchase goes from the alias's
// products to the store, which keeps the callback and returns. The test then plays the store's
// part by calling that callback with a result, and the processor reacts within the call. The
// effects are read back as text from the recorded answers, the items taken, the analytics calls
// and the cohort calls. Those records pile up over a test, so tests that loop over cases clear the
// ones they compare.
class Processor final : public Stations::IBuyBlueprintProcessor {
public:
    explicit Processor(EBlueprintCraftType type) : _type(type) {}
    EBlueprintCraftType Type() const override { return _type; }
    void Buy(InstanceId station, const BlueprintId& blueprint, Stations::BuyBlueprintCallback callback) override {
        calls.push_back(station.ToString() + " " + blueprint.Value());
        // Answers before Buy returns, so a test can count answers straight after the call. An
        // empty callback is allowed.
        if (callback) callback(EPurchaseResult::Success, station, blueprint);
    }
    std::vector<std::string> calls;

private:
    EBlueprintCraftType _type;
};

TEST(BlueprintBuyingFacade, HandsThePurchaseToTheProcessorOfItsTypeOnly) {
    Processor station(EBlueprintCraftType::Station);
    // The facade is handed plain pointers to stack objects, so the processors are declared first
    // and outlive it.
    Stations::BlueprintBuyingFacade facade({&station});
    int answers = 0;
    const auto count = [&](EPurchaseResult, InstanceId, const BlueprintId&) { ++answers; };

    // No processor of this type is registered. The facade then does nothing at all: it neither
    // throws nor calls back, so a caller can't count on an answer for every request.
    facade.Buy(EBlueprintCraftType::Inventory, InstanceId{3}, BlueprintId("Bench.Axe"), count);
    EXPECT_TRUE(station.calls.empty());
    EXPECT_EQ(answers, 0);

    facade.Buy(EBlueprintCraftType::Station, InstanceId{3}, BlueprintId("Bench.Axe"), count);
    EXPECT_EQ(station.calls, std::vector<std::string>{InstanceId{3}.ToString() + " Bench.Axe"});
    EXPECT_EQ(answers, 1);
}

TEST(BlueprintBuyingFacade, TwoProcessorsOfOneTypeFailConstruction) {
    Processor first(EBlueprintCraftType::Station);
    Processor second(EBlueprintCraftType::Station);
    // A duplicate type is refused when the facade is built, so neither processor silently wins
    // over the other.
    EXPECT_THROW(Stations::BlueprintBuyingFacade({&first, &second}), Platform::Exception);
}

class Aliases final : public TradeImplementation::IProductAliasController {
public:
    // An alias without products throws here, while GetProducts returns an empty list for it. Code
    // that must cope with an unsold alias has to ask for the list.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        const auto products = GetProducts(alias);
        if (products.empty()) throw Platform::Exception("no product");
        return *products.front();
    }
    // The pointers are borrowed from the shared pointers in rows and come back in the order the
    // products were added. An unknown alias gives an empty list, the same as a known one with no
    // products.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        if (const auto row = rows.find(alias.Value()); row != rows.end())
            for (const auto& product : row->second) found.push_back(product.get());
        return found;
    }
    std::map<std::string, std::vector<std::shared_ptr<const Trade::IProduct>>> rows;
};

// Keeps the purchase's callback for the test to answer.
class HeldStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // Forwards with a quantity of 1, so both overloads leave the same trace, for example
    // "Buy.Shelf.Coins x1".
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    void Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value() + " x" + std::to_string(quantity));
        // Each purchase replaces the callback held before it, so only the latest one can be
        // answered. Nothing is called here, which leaves the purchase pending until the test acts.
        last = std::move(callback);
    }
    std::vector<std::string> bought;
    Trade::PurchaseCallback last;
};

Trade::ItemRecord Record(const std::string& item) {
    return Trade::ItemRecord{Trade::TradeItemId(item), Trade::ETradeItemType::Currency, "", 1};
}

class BuyStation : public BaseFixture {
protected:
    // A station "Id" at the given level whose blueprint "Id.Shelf" is sold by the alias "Buy.Shelf".
    StructureEntity& Seller(std::int32_t level) {
        auto recipe = std::make_shared<Blueprints::Blueprint>();
        recipe->Id = BlueprintId("Id.Shelf");
        recipe->IsActive = true;
        recipe->BlueprintType = Blueprints::EBlueprintType::Item;
        recipe->Levels.push_back(Level("Shelf"));
        recipe->Levels[0].Products.push_back(
            {Trade::ProductAliasId("Buy.Shelf"), Blueprints::EBlueprintProductType::Boost});
        recipe->Levels[0].Products.push_back(
            {Trade::ProductAliasId("Buy.Shelf"), Blueprints::EBlueprintProductType::Buy});
        StructureEntity& station = Station(Definition("Id", {recipe}), 3, level);
        // Buy() asks for this id and Success() expects it in the answer, so the three have to
        // change together.
        station.AddId(InstanceId{41});
        return station;
    }
    // Products sold in turn line up under the one alias, and the first sold stays at the front.
    // The outcome is moved in both branches of the choice below, but only the chosen branch runs.
    // Either way the price is 25.
    void Sells(const std::string& id, EPurchaseMethod method, std::vector<Trade::ItemRecord> outcome) {
        // Coins are a currency price: only those count as coins spent.
        std::shared_ptr<const Trade::IProduct> product =
            method == EPurchaseMethod::Currency
                ? std::shared_ptr<const Trade::IProduct>(std::make_shared<Trade::Product>(
                      Trade::ProductId(id),
                      std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins,
                                                             25),
                      Trade::Outcome(std::move(outcome)), Trade::Discount()))
                : std::make_shared<MethodProduct>(id, method, 25, Trade::Outcome(std::move(outcome)));
        aliases.rows["Buy.Shelf"].push_back(product);
        // The store's answer carries only a product id, so the product is also registered under
        // its own id, beside its place in the alias row.
        productTable.Add(Trade::ProductId(id), product);
    }
    void Buy() {
        processor.Buy(InstanceId{41}, BlueprintId("Id.Shelf"),
                      [this](EPurchaseResult result, InstanceId station, const BlueprintId& blueprint) {
                          // Every answer is appended, never overwritten, so a second callback for
                          // one purchase shows up as an extra entry.
                          answers.push_back(std::to_string(static_cast<int>(result)) + " " + station.ToString() + " " +
                                            blueprint.Value());
                      });
    }
    // The leading 0 is the number of EPurchaseResult::Success, matching the cast in Buy().
    std::string Success() const { return "0 " + InstanceId{41}.ToString() + " Id.Shelf"; }
    // Matches any part of a call, so a shorter piece catches more: "StationUpgrade" finds both the
    // "StationUpgradeBuy" and the "StationUpgradeSpent" events.
    std::vector<std::string> Sent(const std::string& piece) const {
        std::vector<std::string> found;
        for (const std::string& call : sent.calls)
            if (call.find(piece) != std::string::npos) found.push_back(call);
        return found;
    }

    // Members are built in the order they are declared. The coin analytics and the processor are
    // given the ones above them, so those two must stay below what they use.
    HeldStore store;
    TradeImplementation::ProductDatabase productTable;
    Support::Economy::TradeCounts trade;
    Aliases aliases;
    Support::Analytics::EntryStatistics totals;
    Support::Analytics::RecordingAttribution attribution;
    Ecs::Analytics::PurchaseCurrencyAnalytics coins{{analytics, totals, attribution}};
    Support::Analytics::RecordingCohortAnalytics cohorts;
    Stations::BuyStationBlueprintProcessor processor{
        Stations::BuyStationBlueprintProcessorNeeds{structures, store, productTable, trade, coins, aliases, cohorts}};
    std::vector<std::string> answers;
};

TEST_F(BuyStation, BuysTheFirstProductOfTheFirstLevelsBuyAlias) {
    Seller(1);
    // The order of these two calls decides the test: the coin product lands at the front of the
    // alias row and is bought, and the advertised one is never tried.
    Sells("Buy.Shelf.Coins", EPurchaseMethod::Currency, {Record("Blueprint.Shelf")});
    Sells("Buy.Shelf.Ads", EPurchaseMethod::Advertise, {Record("Blueprint.Shelf")});
    Buy();
    EXPECT_EQ(store.bought, std::vector<std::string>{"Buy.Shelf.Coins x1"});
    EXPECT_TRUE(answers.empty()) << "the buyer hears back only when the store answers";
}

TEST_F(BuyStation, ASuccessTakesOneOfEachOutcomeRecordAndAnswersOncePerRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"one record", {"Blueprint.Shelf"}},
        {"two records", {"Blueprint.Shelf", "Blueprint.Lamp"}},
    };
    // One station serves both cases, since a second call would add another with the same id.
    Seller(1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Without this the first case's product would stay at the front of the row, and the second
        // case would buy "Buy.Shelf.1" again.
        aliases.rows.clear();
        answers.clear();
        trade.removed.clear();
        std::vector<Trade::ItemRecord> outcome;
        for (const std::string& item : each.items) outcome.push_back(Record(item));
        // Gives "Buy.Shelf.1" and "Buy.Shelf.2". The product table is not cleared between cases,
        // so each case needs an id of its own.
        const std::string id = std::string("Buy.Shelf.") + std::to_string(each.items.size());
        Sells(id, EPurchaseMethod::Currency, outcome);
        Buy();
        ASSERT_TRUE(store.last);
        store.last(Trade::ProductId(id), EPurchaseResult::Success);

        // One of each item is taken, in the order of the records. The second case expects
        // "Blueprint.Shelf 1" and then "Blueprint.Lamp 1".
        std::vector<std::string> removed;
        for (const std::string& item : each.items) removed.push_back(item + " 1");
        EXPECT_EQ(trade.removed, removed);
        // The buyer hears back once per outcome record, not once per purchase: two records give
        // two equal answers, so a buyer's callback must bear being called again.
        EXPECT_EQ(answers, std::vector<std::string>(each.items.size(), Success()));
    }
}

TEST_F(BuyStation, AFailedOrUnaffordablePurchaseAnswersOnceAndTakesNothing) {
    Seller(1);
    // Two records are sold on purpose: a success would answer twice here, so a single answer shows
    // that the failure path does not walk the records.
    Sells("Buy.Shelf.Coins", EPurchaseMethod::Currency, {Record("Blueprint.Shelf"), Record("Blueprint.Lamp")});
    for (const EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        SCOPED_TRACE(static_cast<int>(result));
        answers.clear();
        Buy();
        store.last(Trade::ProductId("Buy.Shelf.Coins"), result);
        EXPECT_EQ(answers, std::vector<std::string>{std::to_string(static_cast<int>(result)) + " " +
                                                    InstanceId{41}.ToString() + " Id.Shelf"});
        EXPECT_TRUE(trade.removed.empty());
        // The shared prefix rules out the buy event and the spent event in one check.
        EXPECT_TRUE(Sent("StationUpgrade").empty());
        EXPECT_TRUE(cohorts.calls.empty());
    }
}

TEST_F(BuyStation, CoinEventsNameTheStationsNextLevelAndOnlyCoinsAreReported) {
    struct Case {
        EPurchaseMethod method;
        bool coinEvents;
    };
    // Level 2 makes the next level 3, which is why the event is searched for "Id_3" below.
    Seller(2);
    for (const Case each : {Case{EPurchaseMethod::Currency, true}, Case{EPurchaseMethod::Advertise, false}}) {
        SCOPED_TRACE(static_cast<int>(each.method));
        // The advertised product must be alone in the row to be the one bought, and the event and
        // cohort counts below are per round.
        aliases.rows.clear();
        sent.calls.clear();
        cohorts.calls.clear();
        const std::string id = each.coinEvents ? "Buy.Shelf.Coins" : "Buy.Shelf.Ads";
        Sells(id, each.method, {Record("Blueprint.Shelf")});
        Buy();
        store.last(Trade::ProductId(id), EPurchaseResult::Success);

        const std::vector<std::string> buy = Sent("StationUpgradeBuy");
        EXPECT_EQ(buy.size(), each.coinEvents ? 1u : 0u);
        if (!buy.empty()) {
            EXPECT_NE(buy.front().find("Id_3"), std::string::npos) << buy.front();
        }
        EXPECT_EQ(Sent("StationUpgradeSpent").size(), each.coinEvents ? 1u : 0u);
        // The cohort report is made for either method, with the price of 25 set in Sells. Only the
        // coin events depend on the purchase being paid in currency.
        EXPECT_EQ(cohorts.calls, std::vector<std::string>{"Add(" + id + ", " + Trade::ToString(each.method) + ", 25)"});
    }
}

TEST_F(BuyStation, AnAliasWithoutProductsLogsBuysNothingAndAnswersFailureOnce) {
    Seller(1);
    // Capturing starts before the purchase because the error is logged inside Buy(). Nothing was
    // sold, so the alias has no row.
    Platform::LogCapture log;
    Buy();
    EXPECT_TRUE(store.bought.empty());
    // The answer is there as soon as Buy() returns, with no store involved. The 1 is the number of
    // EPurchaseResult::Failure.
    EXPECT_EQ(answers, std::vector<std::string>{"1 " + InstanceId{41}.ToString() + " Id.Shelf"});
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(BuyStation, AStationOrBlueprintThatIsNotThereIsAProgrammingError) {
    Seller(1);
    // Unlike an alias without products, these cases throw instead of answering, so the empty
    // callback is never needed. The second call uses the station that exists, which leaves the
    // blueprint as the only thing missing.
    EXPECT_THROW(processor.Buy(InstanceId{99}, BlueprintId("Id.Shelf"), nullptr), Platform::Exception);
    EXPECT_THROW(processor.Buy(InstanceId{41}, BlueprintId("Id.Lamp"), nullptr), Platform::Exception);
}

} // namespace
} // namespace BuyStationBlueprintTest
