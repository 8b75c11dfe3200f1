// The raids' reports: "Raid" with one parameter, the counted ones with their running totals, and
// the coins of a fuel purchase.

#include "services/analytics/reporters/trade/RaidAnalytics.h"

#include "economy/store/IProduct.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RaidAnalyticsTest {

// One object plays both the product and its price, so the price lives exactly as long as the
// product. The tests pass it as a temporary, which lasts until the end of the statement that
// reports it.
class Fuel final : public Trade::IProduct, public Trade::IPrice {
public:
    Fuel(Trade::EPurchaseMethod method, double price, Trade::Outcome outcome)
        : _method(method), _price(price), _outcome(std::move(outcome)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return _price; }
    std::string Text() const override { return "price"; }

private:
    Trade::ProductId _id{"Product.Raid.Refill"};
    Trade::EPurchaseMethod _method;
    double _price;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Builds an outcome of a single fuel record; count is the amount of fuel the product gives.
Trade::Outcome Tokens(std::int32_t count) {
    return Trade::Outcome(
        Trade::ItemRecord{Trade::TradeItemId("Raid.FuelToken"), Trade::ETradeItemType::Currency, "", count});
}

class RaidReports : public testing::Test {
protected:
    // sent and counts are declared before raid because raid is built from references to them, and
    // members are built in declaration order.
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    Ecs::Analytics::RaidAnalytics raid{counts, sent};
};

TEST_F(RaidReports, EnteringSendsTheRaidsSoFarTheFuelSpentSoFarAndTheDifficulty) {
    // The seeded values stand for earlier raids: one start makes 2 + 1 = 3, and spending 3 makes 7
    // + 3 = 10. The difficulty has no total and goes out by its name.
    counts.IncrementValue("Raid.RaidCounter", 2);
    counts.IncrementValue("Raid.GasSpent", 7);
    raid.RaidStarted();
    raid.GasSpent(3);
    raid.Difficulty(Ecs::Raids::ERaidDifficult::Nightmare);
    EXPECT_EQ(sent.events,
              (std::vector<std::string>{"Raid RaidCounter=3", "Raid GasSpent=10", "Raid Difficulty=Nightmare"}));
}

TEST_F(RaidReports, TheEndsOfARaidAndLeavingTheGame) {
    // report is a plain function pointer, so the lambdas in the table must not capture anything;
    // the reporter comes in as the argument.
    struct Case {
        const char* name;
        void (*report)(Ecs::Analytics::RaidAnalytics&);
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the result screen's return",
         [](Ecs::Analytics::RaidAnalytics& r) { r.OnReturn(); },
         {"Raid RaidDone=1", "Raid RaidDeath=No"}},
        {"a give-up after death",
         [](Ecs::Analytics::RaidAnalytics& r) { r.DeathAndReturnToBase(); },
         {"Raid RaidDeath=Yes"}},
        {"a paid revive", [](Ecs::Analytics::RaidAnalytics& r) { r.DeathAndRevival(); }, {"Raid RaidDeath=Revival"}},
        {"paused on the death screen",
         [](Ecs::Analytics::RaidAnalytics& r) { r.Minimize(true); },
         {"Raid Minimize=Death"}},
        {"paused while playing", [](Ecs::Analytics::RaidAnalytics& r) { r.Minimize(false); }, {"Raid Minimize=Scene"}},
        {"the timer shown", [](Ecs::Analytics::RaidAnalytics& r) { r.TimerShow(); }, {"Raid TimerShow=Show"}},
        {"the collected loot", [](Ecs::Analytics::RaidAnalytics& r) { r.RaidResources({}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the sent events are cleared between rows. counts and raid carry over, so a new row
        // that raises a counter can change what a later row sends.
        sent.events.clear();
        c.report(raid);
        EXPECT_EQ(sent.events, c.events);
    }
}

TEST_F(RaidReports, OnlyFuelBoughtWithCoinsCountsAndSendsTheCoins) {
    // An advert purchase is ignored although it gives 2 tokens. HasEntry shows that not even a
    // zero entry is created.
    raid.OnPurchaseGas(Fuel(Trade::EPurchaseMethod::Advertise, 0, Tokens(2)));
    EXPECT_TRUE(sent.events.empty());
    EXPECT_FALSE(counts.HasEntry("RaidStationBuyRefill"));

    raid.OnPurchaseGas(Fuel(Trade::EPurchaseMethod::Currency, 30, Tokens(2)));
    // A product that gives nothing adds no fuel, and both events still go.
    raid.OnPurchaseGas(Fuel(Trade::EPurchaseMethod::Currency, 15, Trade::Outcome()));
    // Both numbers are running totals: fuel 2 then 2 + 0 = 2, coins 30 then 30 + 15 = 45.
    EXPECT_EQ(sent.events, (std::vector<std::string>{
                               "CoinsBalance/CoinsSpent GasolineBuy=2", "CoinsBalance/CoinsSpent GasolineSpent=30",
                               "CoinsBalance/CoinsSpent GasolineBuy=2", "CoinsBalance/CoinsSpent GasolineSpent=45"}));
    // Count is the number of purchases counted, including the one that gave nothing. It equals the
    // 2 tokens only by coincidence.
    EXPECT_EQ(counts.GetEntry("RaidStationBuyRefill").Count, 2);
}

} // namespace RaidAnalyticsTest
