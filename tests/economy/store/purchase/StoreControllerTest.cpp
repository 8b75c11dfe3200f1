// The store over its checkers, purchasers and signals: affordance, currencies, adverts, free
// products, quantity variants, the front ends and the purchase that throws.

#include "PurchaseWorld.h"
#include "economy/store/keys/Advertising/EShowResult.h"
#include "economy/store/purchase/ProductPurchasers.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

namespace StoreControllerTest {
namespace {

using namespace PurchaseWorld;
using Advertising::EShowResult;

// The members are built in the order they stand, so the log capture is already listening while the
// world is put together, and the world is there before the front ends that refer into it. Both
// front ends work on the same store, product list and recording shop, so what one of them does
// shows in the lists the tests read.
class StoreTest : public ::testing::Test {
protected:
    Platform::LogCapture capture;
    Project world;
    RecordingShop shop;
    TradeImplementation::ProductPurchaser purchaser{{world.store, world.catalogue.products, shop}};
    // This front end also gets the inventory, because it has to take a bought outcome back out of
    // it.
    TradeImplementation::ProductPurchaserWithRemoveItems remover{
        {world.store, world.catalogue.products, shop, world.inventory}};
};

// One row of the affordance table. The two lists are compared whole, so an empty list claims that
// nothing was signalled or opened, not that the row leaves the point out.
struct AffordanceCase {
    const char* name;
    const char* product;
    const char* currency; // given to the player first
    std::int32_t balance;
    bool advertReady;
    // Only the result's text; the test puts the product id in front of it before comparing.
    const char* answer;
    Strings signals;
    Strings shop;
    std::int32_t balanceAfter;
};

class StoreAffordanceTest : public StoreTest, public ::testing::WithParamInterface<AffordanceCase> {};

// A refused purchase still reaches the callback with its product, but fires neither the start
// signal nor the outcome signal. What the refusal opens is left to the front end, which is why the
// shop's calls are compared as well.
TEST_P(StoreAffordanceTest, BuysThroughTheFrontEnd) {
    const AffordanceCase& c = GetParam();
    world.inventory.Set(Trade::TradeItemId(c.currency), c.balance);
    world.ads.ready = c.advertReady;
    Strings heard;
    purchaser.Buy(ProductId(c.product), [&heard](const Trade::IProduct& product, EPurchaseResult result) {
        heard.push_back(product.Id().Value() + " " + Text(result));
    });
    EXPECT_EQ(heard, Strings{std::string(c.product) + " " + c.answer});
    EXPECT_EQ(world.signals, c.signals);
    EXPECT_EQ(shop.calls, c.shop);
    EXPECT_EQ(world.inventory.Count(c.currency), c.balanceAfter);
    // Holds for the advert row too: an advert that is not ready turns the purchase down before
    // anything is shown.
    EXPECT_TRUE(world.ads.showings.empty());
}

// The first two rows sit on both sides of the price: 100 less 25 % is 75, so 75 coins buy and
// leave 0, while 74 are refused and stay 74. A shortage of energy opens the coins page just as a
// shortage of coins does, and a missing advert opens no page. The names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreAffordanceTest,
    ::testing::Values(
        // The discounted price (100 at 25 % off) is the whole balance.
        AffordanceCase{"ExactBalance",
                       "Pack.Energy",
                       "Currency.Coins",
                       75,
                       true,
                       "Success",
                       {"Pack.Energy start", "Pack.Energy Success"},
                       {},
                       0},
        AffordanceCase{
            "OneCoinShort", "Pack.Energy", "Currency.Coins", 74, true, "NotEnoughCurrency", {}, {"Open Coins"}, 74},
        AffordanceCase{
            "EnergyShort", "Refill.Coins", "Currency.Energy", 9, true, "NotEnoughCurrency", {}, {"Open Coins"}, 9},
        AffordanceCase{"AdvertNotReady", "Ad.Axe", "Currency.Coins", 0, false, "NotEnoughCurrency", {}, {}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A finished advert raises the product's own counter by one and the purchase is judged afterwards.
// Counters 1 and 2 answer NotEnoughCurrency, 3 answers Success, and 4 succeeds again because a
// success takes nothing off the counter. Two successes put two axes into the storage.
TEST_F(StoreTest, AnAdvertProductCountsFinishedAdvertsAndNeverLowersTheCounter) {
    Strings results;
    for (int i = 0; i < 4; ++i) {
        world.store.Buy(ProductId("Ad.Axe"), world.Record());
        // Fatal on purpose, since End needs a pending showing. The size is 1 on each of the four
        // passes, so an ended showing leaves the list.
        ASSERT_EQ(world.ads.showings.size(), 1u);
        world.ads.End(EShowResult::Finished);
    }
    EXPECT_EQ(world.answers,
              (Strings{"Ad.Axe NotEnoughCurrency", "Ad.Axe NotEnoughCurrency", "Ad.Axe Success", "Ad.Axe Success"}));
    EXPECT_EQ(world.inventory.Count("Ad.Axe.Advertise"), 4);
    EXPECT_EQ(world.statistics.counters["Advertise.Watched"], 4);
    EXPECT_EQ(world.storage.Count(Zelk::Storekeeper::ItemId("Axe")), 2);

    // A skipped advert fails and leaves the counter where it was.
    world.store.Buy(ProductId("Ad.Axe"), world.Record());
    world.ads.End(EShowResult::Skipped);
    // The counter of 4 would be enough for the product, yet a skipped advert gives Failure: the
    // watching decides first.
    EXPECT_EQ(world.answers.back(), "Ad.Axe Failure");
    EXPECT_EQ(world.inventory.Count("Ad.Axe.Advertise"), 4);
    EXPECT_EQ(world.statistics.counters["Advertise.Watched"], 4);
}

// Signals and answers are written to one shared trace, because two separate lists could not prove
// that the outcome signal comes before the callback.
TEST_F(StoreTest, APurchaseFiresTwoSignalsTheSecondAfterTheOutcomeAndBeforeTheCallback) {
    world.store.Buy(ProductId("Free.Coins"), world.Record());
    EXPECT_EQ(world.trace,
              (Strings{"signal Free.Coins start", "signal Free.Coins Success", "answer Free.Coins Success"}));
    // The product-purchased listeners ran inside the outcome, with the coins already there.
    EXPECT_EQ(world.purchased.heard, Strings{"Free.Coins coins 100"});
}

// One X costs 10 coins and gives 1 energy, so the variant for two costs 20 and gives 2. Buying one
// X and two pairs spends 50 of the 100 coins and gives 5 energy.
TEST_F(StoreTest, AQuantityVariantIsBuiltOnceAndAQuantityOfOneBuysTheProduct) {
    world.inventory.Set(Trade::TradeItemId("Currency.Coins"), 100);
    world.store.Buy(ProductId("X"), 1, world.Record());
    // A quantity of one goes straight to the base product and registers no variant under a derived
    // id.
    EXPECT_FALSE(world.catalogue.products.Has(ProductId("X.1")));
    world.store.Buy(ProductId("X"), 2, world.Record());
    const auto variant = world.catalogue.products.Get(ProductId("X.2"));
    ASSERT_NE(variant, nullptr);
    world.store.Buy(ProductId("X"), 2, world.Record());
    // Compares pointers, not contents: the second purchase must find the variant of the first
    // instead of building another.
    EXPECT_EQ(world.catalogue.products.Get(ProductId("X.2")), variant);
    EXPECT_FALSE(world.catalogue.paid.Has(ProductId("X.2")));
    EXPECT_EQ(world.answers, (Strings{"X Success", "X.2 Success", "X.2 Success"}));
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 100 - 10 - 20 - 20);
    EXPECT_EQ(world.inventory.Count("Currency.Energy"), 1 + 2 + 2);
    // A base id without a row.
    EXPECT_THROW(world.store.Buy(ProductId("Nowhere"), 2, world.Record()), Platform::Exception);
}

// The player owns 2 tokens, the product gives 5 and the front end removes 5, so 2 remain: only the
// outcome is taken back, not the whole balance. The removal callback hears the id and the quantity
// taken, and the product-purchased listeners run as for an ordinary purchase.
TEST_F(StoreTest, TheRemovingFrontEndTakesTheOutcomeBackOut) {
    world.inventory.Set(Trade::TradeItemId("Currency.Token"), 2);
    Strings removed;
    Strings heard;
    remover.Buy(
        ProductId("Free.Token"),
        [&heard](const Trade::IProduct& product, EPurchaseResult result) {
            heard.push_back(product.Id().Value() + " " + Text(result));
        },
        [&removed](const Trade::TradeItemId& id, std::int32_t quantity) {
            removed.push_back(id.Value() + " " + std::to_string(quantity));
        });
    EXPECT_EQ(heard, Strings{"Free.Token Success"});
    EXPECT_EQ(removed, Strings{"Currency.Token 5"});
    EXPECT_EQ(world.inventory.Count("Currency.Token"), 2);
    EXPECT_EQ(world.purchased.heard, Strings{"Free.Token coins 0"});
}

// The id is looked up before the start signal, so the listeners of the signals hear nothing while
// the caller still gets its one answer.
TEST_F(StoreTest, AnUnknownProductFailsOnceWithoutSignals) {
    world.store.Buy(ProductId("Nowhere"), world.Record());
    EXPECT_EQ(world.answers, Strings{"Nowhere Failure"});
    EXPECT_TRUE(world.signals.empty());
    // Counted before the calls below, so the one error belongs to the single Buy above.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_FALSE(world.store.IsAffordable(ProductId("Nowhere")));
    // The front end has no product to tell of.
    bool told = false;
    purchaser.Buy(ProductId("Nowhere"), [&told](const Trade::IProduct&, EPurchaseResult) { told = true; });
    EXPECT_FALSE(told);
}

// The exception reaches the caller, but not before the outcome signal and the callback have run
// with Failure. A caller that waits for its answer is therefore not left hanging.
TEST_F(StoreTest, APurchaseThatThrowsStillEndsWithFailure) {
    world.AddBroken("Broken");
    EXPECT_THROW(world.store.Buy(ProductId("Broken"), world.Record()), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(world.signals, (Strings{"Broken start", "Broken Failure"}));
    EXPECT_EQ(world.answers, Strings{"Broken Failure"});
}

// Disposing cuts only the way back to the front end. The store goes on with both purchases when
// their adverts end: the counter reaches 2, and a start and an outcome signal for each purchase
// make 4.
TEST_F(StoreTest, AFrontEndOfAnEndedSceneHearsNothingWhileThePurchaseCompletes) {
    world.inventory.Set(Trade::TradeItemId("Currency.Coins"), 0);
    bool told = false;
    purchaser.Buy(ProductId("Ad.Axe"), [&told](const Trade::IProduct&, EPurchaseResult) { told = true; });
    remover.Buy(
        ProductId("Ad.Axe"), [&told](const Trade::IProduct&, EPurchaseResult) { told = true; }, nullptr);
    // Both are disposed while their adverts are still pending; after the adverts' end there would
    // be no late answer left to hold back.
    purchaser.Dispose();
    remover.Dispose();
    // The second show replaced nothing: each front end's purchase waits for its own advert.
    ASSERT_EQ(world.ads.showings.size(), 2u);
    world.ads.End(EShowResult::Finished);
    world.ads.End(EShowResult::Finished);
    EXPECT_FALSE(told);
    EXPECT_EQ(world.inventory.Count("Ad.Axe.Advertise"), 2);
    EXPECT_EQ(world.signals.size(), 4u);
}

// Each checker gets one product of its own method and one of another. The 1000 coins more than
// cover Pack.Energy, so the currency checker's no to Free.Kit can only come from the payment
// method and not from an empty purse.
TEST_F(StoreTest, TheCheckersAnswerOnlyForTheirMethod) {
    const auto product = [this](const char* id) { return world.catalogue.products.Get(ProductId(id)); };
    world.inventory.Set(Trade::TradeItemId("Currency.Coins"), 1000);
    EXPECT_TRUE(world.currencyChecker.IsAffordable(*product("Pack.Energy")));
    EXPECT_FALSE(world.currencyChecker.IsAffordable(*product("Free.Kit")));
    EXPECT_TRUE(world.advertChecker.IsAffordable(*product("Ad.Axe")));
    EXPECT_FALSE(world.advertChecker.IsAffordable(*product("Gold")));
    EXPECT_TRUE(world.freeChecker.IsAffordable(*product("Free.Kit")));
    EXPECT_FALSE(world.freeChecker.IsAffordable(*product("Ad.Axe")));
    EXPECT_TRUE(world.defaultChecker.IsAffordable(*product("Gold")));
    EXPECT_FALSE(world.defaultChecker.IsAffordable(*product("Pack.Energy")));
}

// The world builds its own store from the same rows without trouble, so the repeated row alone is
// what makes the second construction throw.
TEST(StoreRowsTest, TwoRowsOfOneIdFailTheConstruction) {
    Project world;
    // Works on a copy, which leaves the rows of the world's own store as they were.
    auto asset = *world.catalogue.asset;
    asset.ProductEntries.push_back(asset.ProductEntries.front());
    EXPECT_THROW(TradeImplementation::StoreController(
                     {asset, world.catalogue.products, world.affordance, world.proxy, world.catalogue.productFactory}),
                 Platform::Exception);
}

} // namespace

} // namespace StoreControllerTest
