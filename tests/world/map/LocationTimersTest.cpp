// A location's reset countdown from the departure to the reset, the location window's purchases
// around it, and the marker redraws that follow each change.

#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/LocationAvailability.h"
#include "world/map/LocationTimerSystems.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/MapMarkerSystems.h"

#include "CountingMarker.h"
#include "MapStoreFakes.h"
#include "MapWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"

#include "ecs/Map/MapMatcher.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace LocationTimersTest {

namespace {

using Ecs::Maps::ELocationTimerTarget;
using Ecs::Maps::EMapPointPathType;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;
namespace Keys = Trade::ProductAliasIdKeys;

// Statistics that count in memory.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // The map creates an entry on a key's first use. Total accumulates over the calls while Last
    // is overwritten, so amounts of 2 and then 3 add 5 to Total and leave Last at 3.
    void IncrementValue(const std::string& key, double amount) override {
        auto& entry = entries[key];
        entry.Total += amount;
        entry.Last = amount;
        ++entry.Count;
    }
    bool HasEntry(const std::string& key) const override { return entries.contains(key); }
    // Looks the key up with find instead of the index operator, so asking for an unknown key
    // returns a default entry without creating one, and HasEntry stays false for it afterwards.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found == entries.end() ? Zelk::Statistics::StatisticsEntry{} : found->second;
    }
    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

// The project-wide map filled, the map scene's markers and the systems of both, with the store.
class Timers : public ::testing::Test {
protected:
    // The player stands at the Base, so the Forest and the House are places to leave or travel to.
    // All three get a marker in the scene; a test that needs a different set has to destroy these
    // first.
    Timers() {
        world.Player("Location.Base");
        world.Fill();
        for (const char* name : {"Location.Base", "Location.Forest", "Location.House"}) world.Marker(name);
    }

    // Two entities share each location's name. This one belongs to the project-wide map and
    // carries the countdown, the availability and the collected loot.
    MapEntity& Forest() { return world.Location("Location.Forest"); }
    // The entity of the same name in the map scene, which carries what is drawn. The lookup result
    // is dereferenced directly, so this may be used only while the scene still has a Forest
    // marker.
    MapEntity& ForestMarker() { return *::GetEntityWithName(world.scene, "Location.Forest"); }
    // Timer timestamps are doubles in the clock's seconds, so an expected end can be written as
    // Now() + 600.0 and compared exactly while the clock stands still.
    double Now() const { return static_cast<double>(world.clock.now); }

    // One map frame of the countdown: its end, then the reset.
    void MapFrame() {
        // The timeout system ends a due countdown and the clear system then acts on that end. In
        // this order one MapFrame is enough for a due location to become available again.
        timeout.Execute();
        clear.Execute();
    }

    // Declared first because the systems, the inventory and the model below are constructed from
    // its parts. Members are built in this order and destroyed in reverse, so the world outlives
    // them.
    MapTests::ProjectMap world;
    Ecs::Maps::LocationAvailability availability{world.clock, world.provider, world.saves};
    Ecs::Maps::CheckLocationTimeoutSystem timeout{{world.provider, world.scene, world.clock}};
    Ecs::Maps::LocationClearSystem clear{{world.saves}, world.provider};

    MapTests::Catalogue catalogue;
    MapTests::RecordingStore store;
    MapTests::RecordingShopOpener shop;
    MapTests::RecordingWindowOpener windows;
    TradeImplementation::InventoryController inventory{world.data};
    Support::Analytics::RecordingCohortAnalytics cohorts;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    CountingStatistics statistics;
    Support::Analytics::RecordingAttribution attribution;
    // The order of declaration is an order of construction here: this needs the analytics,
    // statistics and attribution above it, the energy analytics need this, and the model needs the
    // energy analytics.
    Ecs::Analytics::PurchaseCurrencyAnalytics currency{analytics, statistics, attribution};
    Ecs::Maps::EnergyAnalytics energy{catalogue.products, currency, cohorts, analytics, statistics};
    // The catalogue goes in twice, as its products for the product lookup and as itself for the
    // alias lookup. Products that a test adds later through Add are therefore found by a model
    // that already exists.
    Ecs::Maps::MapLocationDataModel model{{world.provider, world.clock, world.saves, store, shop, catalogue.products,
                                           windows, catalogue, inventory, energy},
                                          world.sharedProvider};
};

TEST_F(Timers, ALockStartsTheCountdownOnlyOfAnUpdatableUnblockedLocationThatWasEntered) {
    struct Case {
        const char* name;
        const char* location;
        bool entered;
        bool blocked;
        bool countsDown;
    };
    // The first row meets every condition and each later row breaks exactly one of them, so a
    // failing row points at the condition that was not respected.
    const Case cases[] = {
        {"entered and updatable", "Location.Forest", true, false, true},
        {"never entered", "Location.Forest", false, false, false},
        {"blocked by a quest", "Location.Forest", true, true, false},
        {"its preset never resets", "Location.Base", true, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MapEntity& location = world.Location(each.location);
        location.isStartReset(each.entered);
        // Replaced in every round, with an empty list when the row is not blocked, so that the
        // quest block of the third row does not carry over into the fourth.
        world.project.ReplaceBlockedUpdateLocations(each.blocked ? std::vector<std::string>{each.location}
                                                                 : std::vector<std::string>{});
        availability.TryLockLocation(each.location);
        EXPECT_EQ(location.hasTimerTimestamp(), each.countsDown);
        if (each.countsDown) {
            // The end is stored as an absolute time, the present plus the location's own interval.
            // That is 600 seconds for the Forest, while the House gets 300 in the next test.
            EXPECT_EQ(location.timerTimestamp().Timestamp, Now() + 600.0);
            EXPECT_EQ(location.timerTarget().Target, ELocationTimerTarget::Reset);
            // A successful lock uses up the entered flag. A second lock without another visit
            // would meet the same refusal as the row that was never entered.
            EXPECT_FALSE(location.isStartReset());
            // The rows share one Forest entity. Left in place, this timer would make the next two
            // rows see a countdown that their own lock did not start.
            location.RemoveTimerTimestamp();
            location.RemoveTimerTarget();
        } else {
            EXPECT_EQ(location.isStartReset(), each.entered) << "the location keeps StartReset";
        }
    }
    availability.TryLockLocation("Location.Nowhere"); // no such location: nothing happens
}

TEST_F(Timers, TheMapsStartAndAChangeOfThePlayersLocationLockTheLocationLeft) {
    Forest().isStartReset(true);
    Ecs::Maps::LocationLockCheckAllLocationsSystem all{world.provider, availability};
    // The player is at the Base, so the Forest with its flag set counts as a location left behind,
    // and initializing the system is enough to start its countdown without any move.
    all.Initialize();
    EXPECT_TRUE(Forest().hasTimerTimestamp());

    MapEntity& house = world.Location("Location.House");
    world.Player("Location.House");
    Ecs::Maps::LocationLockSystem lock{{world.provider, availability}, world.sharedProvider};
    // The player moves once the system exists, so its first Execute has a change to work on. The
    // House has no StartReset yet, so leaving it here starts no countdown.
    world.Player("Location.Base");
    lock.Execute();
    EXPECT_TRUE(world.Location("Location.Base").isCurrentLocation());
    // Set before the arrival so that the two moves that follow differ only in direction: arriving
    // with the flag set must leave it alone, and leaving must turn it into a countdown.
    house.isStartReset(true);
    world.Player("Location.House");
    lock.Execute();
    EXPECT_TRUE(house.isCurrentLocation());
    EXPECT_FALSE(house.hasTimerTimestamp()) << "arriving does not lock";
    world.Player("Location.Base");
    lock.Execute();
    EXPECT_FALSE(house.isCurrentLocation());
    EXPECT_EQ(house.timerTimestamp().Timestamp, Now() + 300.0) << "the location left starts its countdown";
}

TEST_F(Timers, ACountdownDueInALocationSceneEndsAndResetsAtTheFirstMapFrame) {
    // Two entries are saved for the location, one under its name and one under its name with
    // ".Map" added. The reset has to delete both, as the checks at the end show.
    world.data.SetString("Location.Forest", "scene state");
    world.data.SetString("Location.Forest.Map", "{}");
    Forest().ReplaceCollected(12.0f, 40.0f);
    // Availability, the loot recalculation and the marker's redraw request are all put to false
    // beforehand, so that the true values found after the map frame must come from the reset.
    Forest().isAvailable(false);
    Forest().isRecalculateLootTotal(false);
    Forest().isStartReset(true);
    availability.TryLockLocation(Forest());
    ForestMarker().isNeedRefresh(false);

    // One second more than the 600 the lock set. Since the end is stored as a timestamp, the time
    // passes without any system running, and the timer stays on the entity until a map frame looks
    // at it.
    world.clock.now += 601; // the countdown ends while the player is in a location: no map frame runs
    EXPECT_TRUE(Forest().hasTimerTimestamp());

    MapFrame();
    EXPECT_FALSE(Forest().hasTimerTimestamp());
    EXPECT_FALSE(Forest().hasTimerTarget());
    EXPECT_TRUE(Forest().isAvailable());
    // The reset empties what was collected, from 12 to 0, but keeps the limit of 40 and asks for
    // the loot total to be worked out again.
    EXPECT_EQ(Forest().collected().Current, 0.0f);
    EXPECT_EQ(Forest().collected().Limit, 40.0f);
    EXPECT_TRUE(Forest().isRecalculateLootTotal());
    EXPECT_FALSE(world.data.Has("Location.Forest"));
    EXPECT_FALSE(world.data.Has("Location.Forest.Map"));
    EXPECT_TRUE(ForestMarker().isNeedRefresh());
}

TEST_F(Timers, ATimerEndedWithItsTargetIsNotAReset) {
    Forest().isAvailable(false);
    Forest().AddTimerTimestamp(Now() + 5.0);
    Forest().AddTimerTarget(ELocationTimerTarget::Reset);
    // The target is taken away before the timestamp. When the clear system runs it finds a
    // countdown that ended without a Reset target, so the location stays unavailable.
    Forest().RemoveTimerTarget(); // a quest blocks the location
    Forest().RemoveTimerTimestamp();
    clear.Execute();
    EXPECT_FALSE(Forest().isAvailable());
}

TEST_F(Timers, TheMarkerIconShowsTheSecondsLeftSaturated) {
    Ecs::Maps::UpdateLocationTimerSystem display{{world.provider, world.scene, world.clock}};
    // The fraction is dropped and not rounded, so 75.9 seconds left are shown as 75.
    Forest().AddTimerTimestamp(Now() + 75.9);
    // Converting a double this large straight to a 32-bit integer is undefined behaviour in C++,
    // so the value has to be limited first. The text then shows the largest 32-bit number.
    world.Location("Location.House").AddTimerTimestamp(1e300); // a damaged save's far timestamp
    display.Execute();
    EXPECT_EQ(MapTests::ProjectMap::TimerText(ForestMarker()), MapTests::ProjectMap::SecondsText(75));
    EXPECT_EQ(MapTests::ProjectMap::TimerText(*::GetEntityWithName(world.scene, "Location.House")),
              MapTests::ProjectMap::SecondsText(std::numeric_limits<std::int32_t>::max()));
    // The Base has no timer, so the system writes nothing into its marker and the text stays
    // empty.
    EXPECT_EQ(MapTests::ProjectMap::TimerText(*::GetEntityWithName(world.scene, "Location.Base")), "");
}

TEST_F(Timers, ShorteningForCoinsBuysTheMinutesLeftRoundedUp) {
    // The last argument is the number of seconds one unit takes off the countdown: 60 for the
    // product paid in coins and 600 for the one paid by advert.
    catalogue.Add(Keys::LocationBoostAliasId, "Boost.Coins", MapTests::Catalogue::Coins(5), "Boost", 60);
    catalogue.Add(Keys::LocationBoostAliasId, "Boost.Advert", MapTests::Catalogue::Advert(), "Boost", 600);
    model.SetName("Location.Forest");
    Forest().AddTimerTimestamp(Now());
    struct Case {
        double left;
        EPurchaseMethod method;
        std::int32_t quantity;
    };
    // The coin quantity is the time left divided by 60, rounded up: 30 seconds give 1 and 61 give
    // 2. Nothing left or less gives 0, and a huge value stops at the integer limit. An advert is
    // bought once whatever the time, so 900 seconds ask for 1 although 900 / 600 is 1.5.
    const Case cases[] = {{30, EPurchaseMethod::Currency, 1},
                          {61, EPurchaseMethod::Currency, 2},
                          {0, EPurchaseMethod::Currency, 0},
                          {-5, EPurchaseMethod::Currency, 0},
                          {1e300, EPurchaseMethod::Currency, std::numeric_limits<std::int32_t>::max()},
                          {900, EPurchaseMethod::Advertise, 1}};
    // The store records the request even when it answers Failure. This keeps the test to what is
    // asked for, without a successful purchase moving the timer.
    store.result = EPurchaseResult::Failure;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.left);
        Forest().ReplaceTimerTimestamp(Now() + each.left);
        store.purchases.clear();
        model.TryReset("Location.Forest", each.method);
        ASSERT_EQ(store.purchases.size(), 1u);
        EXPECT_EQ(store.purchases[0].Quantity, each.quantity);
        EXPECT_EQ(store.purchases[0].Product.Value(),
                  each.method == EPurchaseMethod::Currency ? "Boost.Coins" : "Boost.Advert");
    }
}

TEST_F(Timers, TimeToUpdateIsTheWholeSecondsLeftAndNeverBelowZero) {
    // A countdown that is overdue but not yet ended by a map frame reads as 0. Fractions are
    // dropped here, so 42.7 seconds read as 42, whereas the coin purchase rounds the same time up
    // to a full minute.
    Forest().AddTimerTimestamp(Now() - 30.0);
    EXPECT_EQ(model.TimeToUpdate("Location.Forest"), 0);
    Forest().ReplaceTimerTimestamp(Now() + 42.7);
    EXPECT_EQ(model.TimeToUpdate("Location.Forest"), 42);
    Forest().ReplaceTimerTimestamp(1e300);
    EXPECT_EQ(model.TimeToUpdate("Location.Forest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(model.HasTimer("Location.Forest"));
    EXPECT_FALSE(model.HasTimer("Location.Base"));
    // Asking the model for an unknown location throws, unlike TryLockLocation, which passes over
    // an unknown name in silence.
    EXPECT_THROW((void)model.GetEntity("Location.Nowhere"), Platform::Exception);
}

TEST_F(Timers, AResetPurchaseCoveringTheTimeLeftResetsTheLocationAtTheNextFrame) {
    catalogue.Add(Keys::LocationBoostAliasId, "Boost.Advert", MapTests::Catalogue::Advert(), "Boost", 600);
    // Made unavailable by hand so that the last check can tell a reset from a location that was
    // available all along.
    Forest().isAvailable(false);
    Forest().isStartReset(true);
    availability.TryLockLocation(Forest());
    model.SetName("Location.Forest");

    model.TryReset("Location.Forest", EPurchaseMethod::Advertise);
    // The lock set the end to Now() + 600 and the advert takes off 600, which leaves exactly the
    // present. The purchase only moves the end; it neither removes the timer nor resets the
    // location itself.
    EXPECT_EQ(Forest().timerTimestamp().Timestamp, Now());
    EXPECT_EQ(cohorts.Calls(), std::vector<std::string>{"Add(Boost.Advert, Advertise, 1)"});
    EXPECT_EQ(windows.opened, std::vector<Ui::WindowTypeKey>{Ui::WindowTypeKey::Of<Map::Ui::MapLocationWindow>()});
    EXPECT_TRUE(Forest().hasTimerTimestamp()) << "the countdown ends at the next frame";

    // The clock has not moved since the purchase, so this also shows that an end equal to the
    // present time already counts as reached.
    MapFrame();
    EXPECT_FALSE(Forest().hasTimerTimestamp());
    EXPECT_TRUE(Forest().isAvailable());
}

TEST_F(Timers, WithoutEnoughCoinsTheShopOpensAndTheLocationStaysAsItWas) {
    catalogue.Add(Keys::LocationBoostAliasId, "Boost.Coins", MapTests::Catalogue::Coins(5), "Boost", 60);
    Forest().AddTimerTimestamp(Now() + 120.0);
    model.SetName("Location.Forest");
    store.result = EPurchaseResult::NotEnoughCurrency;
    model.TryReset("Location.Forest", EPurchaseMethod::Currency);
    // A lack of coins leads to the shop's coin category, and the location window is not opened
    // again. The end stays at 120 seconds from now.
    EXPECT_EQ(shop.categories, std::vector<Trade::EProductCategory>{Trade::EProductCategory::Coins});
    EXPECT_EQ(Forest().timerTimestamp().Timestamp, Now() + 120.0);
    EXPECT_TRUE(windows.opened.empty());

    // A failed advert changes nothing but the window comes back.
    catalogue.Add(Keys::LocationBoostAliasId, "Boost.Advert", MapTests::Catalogue::Advert(), "Boost", 600);
    store.result = EPurchaseResult::Failure;
    model.TryReset("Location.Forest", EPurchaseMethod::Advertise);
    EXPECT_EQ(Forest().timerTimestamp().Timestamp, Now() + 120.0);
    // After a failed advert the window does return, in contrast to the lack of coins above, which
    // left the list of opened windows empty.
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(Timers, EnergyBoughtByAdvertIsCountedAndReported) {
    catalogue.Add(Keys::EnergyAliasId, "Energy.Advert", MapTests::Catalogue::Advert(), "Currency.Energy", 5);
    catalogue.Add(Keys::EnergyAliasId, "Energy.Coins", MapTests::Catalogue::Coins(20), "Currency.Energy", 10);
    model.BuyEnergy(EPurchaseMethod::Advertise);
    model.BuyEnergy(EPurchaseMethod::Advertise);
    EXPECT_EQ(statistics.GetEntry(Ecs::Maps::EnergyAnalytics::AdsBuyEnergy).Count, 2);
    ASSERT_FALSE(provider.calls.empty());
    // The report carries the running count from the statistics, not the 5 energy of the product,
    // so the second advert is sent as "2".
    EXPECT_EQ(provider.calls.back(), R"(Log(Ads, {"Energy": {"Count": "2"}}))");

    // Drops the two advert reports so that the list below holds just what the coin purchase sends.
    provider.calls.clear();
    model.BuyEnergy(EPurchaseMethod::Currency);
    // The first report carries the amount of energy bought, 10, and the other two carry the price
    // in coins, 20. The comparison covers the whole list, so the order of the three is checked as
    // well.
    EXPECT_EQ(provider.calls,
              (std::vector<std::string>{R"(Log(CoinsBalance, {"CoinsSpent": {"EnergyBuy": "10"}}))",
                                        R"(Log(CoinsBalance, {"CoinsSpent": {"AllCoinsSpent": "20"}}))",
                                        R"(Log(CoinsBalance, {"CoinsSpent": {"EnergySpent": "20"}}))"}));
    // The cohort calls were not cleared, so this single entry also shows that the two energy
    // adverts added nothing there. The advert that shortens a countdown does add one.
    EXPECT_EQ(cohorts.Calls(), std::vector<std::string>{"Add(Energy.Coins, Currency, 20)"});
    // One window for each of the three successful purchases. The refused fourth purchase below
    // opens the shop instead and leaves this count at 3.
    EXPECT_EQ(windows.opened.size(), 3u);

    store.result = EPurchaseResult::NotEnoughCurrency;
    model.BuyEnergy(EPurchaseMethod::Currency);
    EXPECT_EQ(shop.categories, std::vector<Trade::EProductCategory>{Trade::EProductCategory::Coins});
    EXPECT_EQ(windows.opened.size(), 3u);
}

TEST_F(Timers, OnlyCoinPricedProductsReportTheirSpending) {
    const Trade::IProduct& advert =
        catalogue.Add(Keys::EnergyAliasId, "Energy.Advert", MapTests::Catalogue::Advert(), "Currency.Energy", 5);
    const Trade::IProduct& energyPriced =
        catalogue.Add(Keys::EnergyAliasId, "Energy.Energy", MapTests::Catalogue::Energy(3), "Currency.Energy", 5);
    // Both reporting calls are tried with an advert price and with a price in energy. Neither may
    // send a report or create a statistics entry, since no coins change hands.
    for (const Trade::IProduct* each : {&advert, &energyPriced}) {
        SCOPED_TRACE(each->Id().Value());
        currency.SendNoShop(Zelk::Analytics::ECoinsAnalyticsKeys::EnergyBuy, *each, "5");
        currency.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::EnergySpent, *each);
    }
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_FALSE(statistics.HasEntry("EnergySpent"));
    EXPECT_FALSE(statistics.HasEntry(Ecs::Analytics::PurchaseCurrencyAnalytics::AllCoinsSpentKey));
}

TEST_F(Timers, ThePriceTotalAddsUpAndEachCoinsSpentThresholdIsAttributedOnce) {
    const Trade::IProduct& small =
        catalogue.Add(Keys::EnergyAliasId, "Energy.Small", MapTests::Catalogue::Coins(60), "Currency.Energy", 1);
    const Trade::IProduct& big =
        catalogue.Add(Keys::EnergyAliasId, "Energy.Big", MapTests::Catalogue::Coins(400), "Currency.Energy", 9);
    // The total is the sum of the prices under this key, so two purchases at 60 are reported as
    // 120 after the second call.
    currency.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::EnergySpent, small);
    currency.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::EnergySpent, small);
    EXPECT_EQ(provider.calls.back(), R"(Log(CoinsBalance, {"CoinsSpent": {"EnergySpent": "120"}}))");
    // The price total alone never counts towards all coins spent.
    EXPECT_TRUE(attribution.Sent().empty());

    // The attributed list is cumulative, because the recorded events are not cleared between
    // steps. A threshold sent a second time would show up as a repeated name.
    struct Step {
        const Trade::IProduct* product;
        const char* allCoins;
        std::vector<std::string> attributed;
    };
    // The total of all coins starts at 0 here, not at the 120 of the price total above. It runs
    // 60, 120, 520, 580: the first step passes 50, the second 100, the third both 250 and 500, and
    // the last passes nothing new.
    const Step steps[] = {
        {&small, "60", {"coins.spent.50"}},
        {&small, "120", {"coins.spent.50", "coins.spent.100"}},
        // One purchase past several thresholds reports each of them, ascending.
        {&big, "520", {"coins.spent.50", "coins.spent.100", "coins.spent.250", "coins.spent.500"}},
        {&small, "580", {"coins.spent.50", "coins.spent.100", "coins.spent.250", "coins.spent.500"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.allCoins);
        currency.SendNoShop(Zelk::Analytics::ECoinsAnalyticsKeys::EnergyBuy, *step.product, "1");
        EXPECT_EQ(provider.calls.back(),
                  std::string(R"(Log(CoinsBalance, {"CoinsSpent": {"AllCoinsSpent": ")") + step.allCoins + R"("}}))");
        EXPECT_EQ(attribution.Sent(), step.attributed);
    }
}

TEST_F(Timers, CanTravelFollowsTheTripsPrice) {
    struct Case {
        const char* name;
        std::shared_ptr<Trade::IPrice> price;
        std::int32_t energy;
        bool can;
    };
    // Free travel needs no energy. At a price of 1 the trip to the Forest costs 3 in all, since 2
    // is refused and 3 is enough, so the price alone is not the cost of the trip.
    const Case cases[] = {{"free", MapTests::Catalogue::Free(), 0, true},
                          {"energy short of the cost", MapTests::Catalogue::Energy(1), 2, false},
                          {"energy covering the cost", MapTests::Catalogue::Energy(1), 3, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh catalogue for each row keeps a single movement product under the alias. The
        // model of the fixture reads the shared catalogue, so each row needs a model of its own as
        // well.
        MapTests::Catalogue trips;
        trips.Add(Keys::MapMovement, "Map.Movement", each.price, "Currency.Energy", 1);
        Ecs::Maps::MapLocationDataModel travel{
            {world.provider, world.clock, world.saves, store, shop, trips.products, windows, trips, inventory, energy},
            world.sharedProvider};
        // The inventory is shared by the rows, so the amount is set outright each time instead of
        // being added to what the previous row left.
        inventory.Set(Trade::TradeItemIdKeys::Energy, each.energy);
        EXPECT_EQ(travel.CanTravel("Location.Forest"), each.can);
    }
    MapTests::Catalogue adverts;
    adverts.Add(Keys::MapMovement, "Map.Movement", MapTests::Catalogue::Advert(), "Currency.Energy", 1);
    Ecs::Maps::MapLocationDataModel travel{
        {world.provider, world.clock, world.saves, store, shop, adverts.products, windows, adverts, inventory, energy},
        world.sharedProvider};
    // Travel cannot be paid for by advert. The exception is caught by hand because its text is
    // compared too, and FAIL keeps a call that throws nothing from passing unnoticed.
    try {
        (void)travel.CanTravel("Location.Forest");
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Unknown PurchaseMethod [Advertise] for [Map.Movement]");
    }
}

// The marker systems of the map scene, in the map's order.
class TimerMarkers : public Timers {
protected:
    // The refresh system serves the redraw requests first. A request raised by one of the systems
    // after it stays set when the frame ends and is served at the start of the next one.
    void Frame() {
        refresh.Execute();
        change.Execute();
        actualize.Execute();
        available.Execute();
    }
    // Makes a player's path without a MapPath; the departure test adds that itself. The
    // destination is the House in every case, since the tests look at the departure.
    MapEntity& PlayerPath(const char* departure, const char* name = "PlayerPoint") {
        MapEntity* path = world.scene.CreateEntity();
        path->AddName(name);
        path->AddMapPathType(EMapPointPathType::Player);
        path->AddDeparture(Plan::LocationId(departure));
        path->AddDestination(Plan::LocationId("Location.House"));
        return *path;
    }

    // These systems are members of the derived fixture, so they are constructed after the base
    // fixture has filled the map and created the markers.
    Ecs::Maps::MapLocationRefreshSystem refresh{{world.scene, world.provider}, world.sharedProvider};
    Ecs::Maps::MapCurrentLocationChangeSystem change{world.scene};
    Ecs::Maps::ActualizeLocationSystem actualize{{world.scene}, world.provider};
    Ecs::Maps::ChangeAvailableSystem available{{world.scene, world.saves}, world.provider};
};

TEST_F(TimerMarkers, ADepartureLocksItsLocationAndRedrawsItsMarker) {
    Ecs::Maps::LocationDepartureSystem departure{{world.scene, availability}};
    Forest().isStartReset(true);
    MapEntity& path = PlayerPath("Location.Forest");
    path.AddMapPath(std::make_shared<const Ecs::Maps::Path>());
    departure.Execute();
    // One Execute does both halves of a departure: the lock starts the Forest's 600 seconds, and
    // the marker is asked to redraw so that the countdown can appear.
    EXPECT_EQ(Forest().timerTimestamp().Timestamp, Now() + 600.0);
    EXPECT_TRUE(ForestMarker().isNeedRefresh());

    // A path destroyed before the system runs has lost its kind and is not taken.
    world.Location("Location.House").isStartReset(true);
    MapEntity& gone = PlayerPath("Location.House", "Other");
    gone.isDestroyed(true);
    gone.Destroy();
    departure.Execute();
    EXPECT_FALSE(world.Location("Location.House").hasTimerTimestamp());
}

TEST_F(TimerMarkers, WhileThePlayerTravelsTheDepartureIsNotCurrent) {
    world.Player("Location.Forest");
    // The player's path existing in the scene is enough to count as travelling; it has no MapPath
    // here.
    PlayerPath("Location.Forest");
    MapEntity& base = *::GetEntityWithName(world.scene, "Location.Base");
    ForestMarker().isNeedRefresh(true);
    base.isNeedRefresh(true);
    refresh.Execute();
    // Asked of the whole project map and not of one location: during a trip no location is
    // current, neither the one left nor the destination.
    EXPECT_FALSE(world.project.isCurrentLocation());
    EXPECT_FALSE(ForestMarker().isSelected());
    EXPECT_FALSE(ForestMarker().isNeedRefresh());
    // The marker is still redrawn exactly once while it loses its selection, and its request is
    // then cleared.
    EXPECT_EQ(MapTests::ProjectMap::Panel(ForestMarker()).Refreshes(), 1);
}

TEST_F(TimerMarkers, WithoutATripThePlayersMarkerIsRedrawnEveryFrame) {
    // The name is given without the "Location." prefix, and the marker of Location.Forest is still
    // the one that shows the death point.
    world.scene.SetDeathLocation("Forest");
    ForestMarker().isQuestLocation(true);
    MapEntity& base = *::GetEntityWithName(world.scene, "Location.Base");
    for (MapEntity* marker : world.scene.GetGroup(MapMatcher::LocationPanel())) marker->isNeedRefresh(true);
    Frame();
    EXPECT_TRUE(world.Location("Location.Base").isCurrentLocation());
    EXPECT_TRUE(base.isSelected());
    EXPECT_EQ(base.color().Value, Ecs::Maps::MapLocationRefreshSystem::White);
    EXPECT_EQ(ForestMarker().color().Value, Ecs::Maps::MapLocationRefreshSystem::QuestColor);
    EXPECT_TRUE(MapTests::ProjectMap::Panel(ForestMarker()).DeathPoint());
    EXPECT_TRUE(MapTests::ProjectMap::Panel(ForestMarker()).QuestPoint());
    EXPECT_FALSE(MapTests::ProjectMap::Panel(base).DeathPoint());
    // Starts at 2 because the Frame above was the first, so the loop variable is also the number
    // of redraws expected so far. The Forest has its request cleared in the first frame and gets
    // no new one.
    for (int frame = 2; frame <= 4; ++frame) {
        EXPECT_TRUE(base.isNeedRefresh()) << "frame " << frame;
        EXPECT_FALSE(ForestMarker().isNeedRefresh());
        Frame();
        EXPECT_EQ(MapTests::ProjectMap::Panel(base).Refreshes(), frame);
    }

    // A trip under way stops the answer.
    PlayerPath("Location.Forest");
    // The request left by the previous frame is still served at the start of this one, but with a
    // trip under way no system raises it again.
    Frame();
    EXPECT_FALSE(base.isNeedRefresh());
}

TEST_F(TimerMarkers, AChangeOfAvailabilityRedrawsAndStopsAtALocationWithoutAMarker) {
    world.scene.DestroyAllEntities();
    world.Marker("Location.Base");
    world.Marker("Location.House");
    // Discards the changes the system has gathered so far, so that Execute works on the three
    // changes made below and on nothing from the setup.
    available.Clear();
    // The order of these three lines matters. The Base has a marker and is handled, the Forest has
    // none and ends the pass, and the House is not reached although it has a marker.
    world.Location("Location.Base").isAvailable(false);
    Forest().isAvailable(false);
    world.Location("Location.House").isAvailable(false);
    available.Execute();
    EXPECT_TRUE(::GetEntityWithName(world.scene, "Location.Base")->isNeedRefresh());
    EXPECT_FALSE(::GetEntityWithName(world.scene, "Location.House")->isNeedRefresh());
}

} // namespace

} // namespace LocationTimersTest
