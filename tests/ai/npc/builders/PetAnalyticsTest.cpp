// What the dog's analytics count and send: the pet window's openings and food, duties, renames,
// food bought by each method, and the dog's arrivals, returns, evacuations and injuries.

#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcId.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/core/LogSink.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace PetAnalyticsTest {

namespace {

using Ecs::Npc::ENpcState;
using Strings = std::vector<std::string>;

// Serves as its own price: Price returns the same object, so the purchase method and amount given
// to the constructor are what the analytics read.
class Product final : public Trade::IProduct, public Trade::IPrice {
public:
    Product(Trade::EPurchaseMethod method, double amount, std::vector<std::int32_t> quantities = {})
        : _method(method), _amount(amount) {
        // Makes one food record per quantity: {2, 3} becomes two records that add up to 5. Without
        // quantities the outcome is empty, which is enough for the duty purchases passed to
        // OnTake.
        for (std::int32_t quantity : quantities) {
            Trade::ItemRecord record;
            record.Id = Trade::TradeItemIdKeys::PetFood;
            record.Quantity = quantity;
            _outcome.List.push_back(std::move(record));
        }
    }
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return {}; }

private:
    Trade::ProductId _id{"Product.Pet.Food"};
    Trade::EPurchaseMethod _method;
    double _amount;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// GoogleTest makes a new fixture for each test, so counts and events do not carry over between
// tests. The contexts come first because the kit and both entities are taken from them.
class PetAnalyticsTest : public testing::Test {
protected:
    PetAnalyticsTest() {
        // The default name against which the rename test's "Rex" is recognised as unchanged.
        kit.texts.texts["Dog.DefaultName"] = "Rex";
        // This id supplies the "Dog" ending of keys such as "Pet.Visit.Dog".
        record.AddNpcId(Ecs::Npc::NpcId("Dog"));
    }

    // The events sent since the last call.
    Strings Sent() { return std::exchange(kit.events.calls, {}); }
    // The state is set before OnEnter, which is handed the record and reports by that state. The
    // record starts without one, so Replace also serves the first call.
    void Enter(ENpcState state) {
        record.ReplaceNpcState(state);
        kit.analytics.OnEnter(agent, record);
    }

    ::Contexts contexts;
    Support::Pets::PetAnalyticsKit kit{contexts.shared()};
    Ecs::Npc::PetAnalytics& analytics = kit.analytics;
    GameEntity& agent = *contexts.game().CreateEntity();
    NpcEntity& record = *contexts.npc().CreateEntity();
};

const std::string FunnelTrue = R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"ShowDogScreen": "True"}}))";
const std::string FunnelFalse = R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"ShowDogScreen": "False"}}))";
// The number is the running total of restored food, not the latest gain: growing from 5 to 8 is
// sent as 8, not 3.
std::string Free(int total) { return R"(Log(Dog, {"Food": {"Free": ")" + std::to_string(total) + "\"}})"; }

// The remembered stock works as a high-water mark. Stock 5 restores 5, 8 restores 3 more for a
// total of 8, then 2 and 7 stay under the mark and add nothing, and 10 adds 2 for a total of 10.
// The screen flag depends only on whether there is food at the moment of opening.
TEST_F(PetAnalyticsTest, OpeningsCountFoodRestoredAboveTheStockLastRemembered) {
    struct Step {
        const char* name;
        std::int32_t stock;
        Strings sent;
    };
    // The steps share one kit and build on each other, so reordering them or dropping one changes
    // the totals expected later.
    for (const Step& step : {
             Step{"nothing yet", 0, {FunnelFalse}},
             // The first opening with food counts the whole stock as restored.
             Step{"first food", 5, {FunnelTrue, Free(5)}},
             Step{"same stock again", 5, {FunnelTrue}},
             Step{"grown", 8, {FunnelTrue, Free(8)}},
             // Spending never lowers the stock remembered ...
             Step{"spent", 2, {FunnelTrue}},
             Step{"refilled below it", 7, {FunnelTrue}},
             // ... so only food above it counts.
             Step{"refilled above it", 10, {FunnelTrue, Free(10)}},
             Step{"all spent", 0, {FunnelFalse}},
         }) {
        SCOPED_TRACE(step.name);
        kit.inventory.Set(Trade::TradeItemIdKeys::PetFood, step.stock);
        analytics.OnOpenInventory();
        EXPECT_EQ(Sent(), step.sent);
    }
    // The last step opened with a stock of 0, and the remembered value still stands at 10.
    EXPECT_EQ(kit.statistics.GetEntry("PetAnalytics.CurrencyPrevious").Last, 10);
    EXPECT_EQ(kit.statistics.GetEntry("PetAnalytics.CurrencyRestored").Total, 10);
}

// OnTake raises the count before it reports, so the first take is sent as 1. OnBack reports the
// count without raising it: 0 before any take, 2 after two.
TEST_F(PetAnalyticsTest, TheTakeCountIsTheDutiesBoughtReadAfterTheIncrement) {
    analytics.OnBack(record);
    EXPECT_EQ(Sent(), Strings{R"(Log(Dog, {"Using": {"0": "Back"}}))"});
    analytics.OnTake(Product(Trade::EPurchaseMethod::Currency, 3.5));
    EXPECT_EQ(Sent(), Strings{R"(Log(Dog, {"Using": {"1": "Take"}}))"});
    analytics.OnTake(Product(Trade::EPurchaseMethod::Currency, 3.5));
    EXPECT_EQ(Sent(), Strings{R"(Log(Dog, {"Using": {"2": "Take"}}))"});
    analytics.OnBack(record);
    EXPECT_EQ(Sent(), Strings{R"(Log(Dog, {"Using": {"2": "Back"}}))"});
    // Two duties at 3.5 each add up to 7.0.
    EXPECT_EQ(kit.statistics.GetEntry("PetAnalytics.CurrencySpend").Total, 7.0);
    for (const char* key : {"PetAnalytics.Take", "Pet.Take", "Pet.Take.Dog"}) EXPECT_EQ(kit.Count(key), 2) << key;
}

// The ad event carries the food total so far: 2 + 3 gives 5, and the next purchase of 2 makes it
// 7.
TEST_F(PetAnalyticsTest, FoodBoughtIsReportedByItsPurchaseMethod) {
    analytics.OnBuyFood(Product(Trade::EPurchaseMethod::Advertise, 1, {2, 3}));
    EXPECT_EQ(Sent(), (Strings{R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"BuyAds": "BuyAds"}}))",
                               R"(Log(Ads, {"DogFood": {"Count": "5"}}))"}));
    analytics.OnBuyFood(Product(Trade::EPurchaseMethod::Advertise, 1, {2}));
    EXPECT_EQ(Sent(), (Strings{R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"BuyAds": "BuyAds"}}))",
                               R"(Log(Ads, {"DogFood": {"Count": "7"}}))"}));
    // A currency purchase sends its funnel event alone and leaves the ad statistics as they were.
    analytics.OnBuyFood(Product(Trade::EPurchaseMethod::Currency, 25, {5}));
    EXPECT_EQ(Sent(), Strings{R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"BuyCoins": "BuyCoins"}}))"});
    // Count is the number of ad purchases, 2, while the event above carried the amount of food, 7.
    EXPECT_EQ(kit.Count("Ads.DogFood.Count"), 2);

    // The remaining methods are logged as exceptions rather than thrown, so the call returns
    // normally, with no event sent and the ad count unchanged.
    for (auto [method, name] :
         {std::pair{Trade::EPurchaseMethod::Paid, "Paid"}, std::pair{Trade::EPurchaseMethod::Free, "Free"}}) {
        SCOPED_TRACE(name);
        // A new capture for each method keeps the expected count at one line.
        Platform::LogCapture log;
        analytics.OnBuyFood(Product(method, 0, {4}));
        ASSERT_EQ(log.Count(Platform::ELogLevel::Exception), 1u);
        EXPECT_NE(log.Lines().back().text.find(std::string("[PetAnalytics] Not implemented type: ") + name),
                  std::string::npos);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(kit.Count("Ads.DogFood.Count"), 2);
    }
}

TEST_F(PetAnalyticsTest, TheOfferRenamesAndEquipmentSendTheirEvents) {
    analytics.OnShowPetDutyOffer();
    analytics.OnOpenRename();
    // A cancelled rename sends nothing.
    analytics.OnRenameComplete(false, "Bolt");
    // "Rex" equals the default text set by the fixture and is sent as Default, while "Bolt"
    // differs from it and is sent as Changed.
    analytics.OnRenameComplete(true, "Rex");
    analytics.OnRenameComplete(true, "Bolt");
    analytics.OnEquip(Zelk::Storekeeper::ItemId("Dog.Bag.Civil"));
    // Sent is called once for the whole sequence, so this checks the order of the events as well
    // as their content.
    EXPECT_EQ(Sent(), (Strings{R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"ShowDogFoodOffer": "ShowDogFoodOffer"}}))",
                               R"(Log(Dog, {"Name": "OpenScreen"}))", R"(Log(Dog, {"Name": "Default"}))",
                               R"(Log(Dog, {"Name": "Changed"}))",
                               R"(Log(Dog, {"Equipment": {"OnEquip": "Dog.Bag.Civil"}}))"}));
}

TEST_F(PetAnalyticsTest, ArrivalsAreCountedByStateAndLocation) {
    const Strings visits{"Pet.Visit", "Pet.Visit.Dog", "Pet.Visit.Location.Forest", "Pet.Visit.Dog.Location.Forest"};
    struct Case {
        const char* name;
        ENpcState state;
        const char* location;
        Strings sent;
        Strings counted;
    };
    // No duty is taken in this test, so the count in the events stays "0". Following counts a
    // visit under four keys, general and by dog and location, except at the base, where nothing is
    // counted. Staying counts only at the base, as a return, and sends no event.
    for (const Case& c : {
             Case{"following away",
                  ENpcState::Follow,
                  "Location.Forest",
                  {R"(Log(Dog, {"Using": {"0": {"Location": "Location.Forest"}}}))"},
                  {"Pet.Visit", "Pet.Visit.Dog", "Pet.Visit.Location.Forest", "Pet.Visit.Dog.Location.Forest",
                   "Pet.Raid", "Pet.Raid.Dog"}},
             // The raid on the base counts as a visit but not among the other arrivals.
             Case{"following to the base raid",
                  ENpcState::Follow,
                  "Location.BaseRaid",
                  {R"(Log(Dog, {"Using": {"0": {"Location": "Location.BaseRaid"}}}))"},
                  {"Pet.Visit", "Pet.Visit.Dog", "Pet.Visit.Location.BaseRaid", "Pet.Visit.Dog.Location.BaseRaid"}},
             Case{"following at the base", ENpcState::Follow, "Location.Base", {}, {}},
             Case{"staying at the base", ENpcState::Stay, "Location.Base", {}, {"PetAnalytics.Back"}},
             Case{"staying elsewhere", ENpcState::Stay, "Location.Forest", {}, {}},
             Case{"injured", ENpcState::Injured, "Location.Forest", {}, {}},
             Case{"talking", ENpcState::Talk, "Location.Base", {}, {}},
         }) {
        SCOPED_TRACE(c.name);
        // Entries left by the previous case would raise the counts above 1 and add keys the
        // current case does not expect.
        kit.statistics.entries.clear();
        kit.At(c.location);
        Enter(c.state);
        EXPECT_EQ(Sent(), c.sent);
        Strings counted;
        for (const auto& [key, entry] : kit.statistics.entries) {
            EXPECT_EQ(entry.Count, 1) << key;
            counted.push_back(key);
        }
        Strings expected = c.counted;
        // The keys are collected in the order the entries are walked, so the expected list is
        // sorted to match; the comparison relies on that walk going in key order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(counted, expected);
    }
}

// Staying at the base twice still leaves one return counted, so re-entering the state does not
// inflate the figure.
TEST_F(PetAnalyticsTest, BackAndEvacuatedAreEachCountedAtMostOnce) {
    kit.At("Location.Base");
    Enter(ENpcState::Stay);
    Enter(ENpcState::Stay);
    EXPECT_EQ(kit.Count("PetAnalytics.Back"), 1);

    // Not before the dog was ever healed.
    analytics.OnEvacuated(&record);
    EXPECT_FALSE(kit.statistics.HasEntry("PetAnalytics.Evacuated"));
    // The same OnEvacuated call that counted nothing above counts once this entry exists.
    kit.statistics.IncrementValue("DogHealing", 1);
    analytics.OnEvacuated(&record);
    // A null record is accepted, and with the evacuation already counted it adds nothing.
    analytics.OnEvacuated(nullptr);
    EXPECT_EQ(kit.Count("PetAnalytics.Evacuated"), 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PetAnalyticsTest, ReturnsAndInjuriesAreCountedAndTheInjuryNamesThePlayersLocation) {
    kit.At("Location.Forest");
    // Raises the take count to 1, the number under which the injury is reported below.
    analytics.OnTake(Product(Trade::EPurchaseMethod::Currency, 1));
    // Drops the Take event, so the next check sees just what follows.
    Sent();
    analytics.OnExit(record);
    analytics.OnInjury(record);
    // OnExit adds to the return statistics but sends no event, which leaves the injury as the
    // single one.
    EXPECT_EQ(Sent(), Strings{R"(Log(Dog, {"Using": {"1": {"Injury": "Location.Forest"}}}))"});
    for (const char* key : {"Pet.Return", "Pet.Return.Dog", "Pet.Injured", "Pet.Injured.Dog"})
        EXPECT_EQ(kit.Count(key), 1) << key;
}

// The kit is not given a location here, unlike in the tests that call At. Entering Follow and
// reporting the injury each log one warning, which makes the two expected.
TEST_F(PetAnalyticsTest, WithoutAPlayerLocationTheReportsThatNeedItAreDroppedWithAWarning) {
    Platform::LogCapture log;
    Enter(ENpcState::Follow);
    analytics.OnInjury(record);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 2u);
    // The arrival is dropped before anything is counted, so a missing location leaves no visit
    // behind.
    EXPECT_FALSE(kit.statistics.HasEntry("Pet.Visit"));
    // The injury is still counted: only its event needs the location.
    EXPECT_EQ(kit.Count("Pet.Injured"), 1);
}

} // namespace

} // namespace PetAnalyticsTest
