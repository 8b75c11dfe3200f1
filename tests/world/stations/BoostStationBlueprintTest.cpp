// Boosting a running queue element: the free boost, the popup offer with its advert and coin buttons,
// how a purchase is applied (and when it is not), availability, the free boosts' record, and the
// station boosters' share of each new element.

#include "core/ids/InstanceId.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "world/stations/CraftFixture.h"
#include "world/stations/boosts/BoostStationBlueprintProcessor.h"
#include "world/stations/boosts/FreeCraftSaveProcessor.h"
#include "world/stations/boosts/StationBoosterSystems.h"
#include "world/stations/databases/FreeBoostDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

#include "support/economy/CountingInventory.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace BoostStationBlueprintTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Stations::BlueprintQueueElement;
using ::testing::HasSubstr;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

// A store product with its price method, amount and outcome.
struct Offer final : Trade::IProduct, Trade::IPrice {
    // One object serves as both product and price. Its outcome is a single record of
    // Booster.SkipTime whose count is the number of seconds, so seconds is what the purchase
    // grants and amount is what it costs.
    Offer(std::string id, EPurchaseMethod method, double amount, std::int32_t seconds)
        : _id(std::move(id)), _method(method), _amount(amount),
          _outcome(Trade::ItemRecord{Trade::TradeItemId("Booster.SkipTime"), Trade::ETradeItemType::Currency, "",
                                     seconds}) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return "price"; }

private:
    Trade::ProductId _id;
    EPurchaseMethod _method;
    double _amount;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Maps an alias to its variants in the order they were added, which matters because the last
// variant of a kind is the one offered. The raw pointers handed out belong to rows and dangle once
// rows is cleared.
class Aliases final : public TradeImplementation::IProductAliasController {
public:
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        const auto products = GetProducts(alias);
        // An alias without variants throws here, while GetProducts answers it with an empty list.
        if (products.empty()) throw Platform::Exception("no product");
        return *products.front();
    }
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        const auto row = rows.find(alias.Value());
        if (row != rows.end())
            for (const auto& product : row->second) found.push_back(product.get());
        return found;
    }
    std::map<std::string, std::vector<std::shared_ptr<Offer>>> rows;
};

// Keeps every purchase's callback for the test to answer.
class HeldStore final : public Trade::IStore {
public:
    // Products are affordable unless a test lists them in notReady, which is how an advert that
    // has not loaded is played.
    bool IsAffordable(const Trade::ProductId& id) override { return !notReady.contains(id.Value()); }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    // Notes the purchase and leaves it open: nothing is granted or refused until the test calls
    // last. Only the latest callback is held, so a second purchase replaces the first one's.
    void Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value() + " x" + std::to_string(quantity));
        last = std::move(callback);
    }
    std::set<std::string> notReady;
    std::vector<std::string> bought;
    // Stays set after a call, so a test can answer the same purchase more than once with different
    // results.
    Trade::PurchaseCallback last;
};

using Support::Economy::TradeCounts;

class ShopCalls final : public Ui::IShopOpener {
public:
    // Writes the category as its enum number, so the expected text changes if the enum is
    // renumbered. The other ways of opening leave different texts and cannot be mistaken for this
    // one.
    void Open(Callback, Trade::EProductCategory category) override {
        calls.push_back("Open " + std::to_string(static_cast<int>(category)));
    }
    void OpenQueued(Callback, Trade::EProductCategory) override { calls.push_back("Queued"); }
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Product");
    }
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Product");
    }
    void Back() override {}
    std::vector<std::string> calls;
};

// Passes text through and answers keys with themselves, so popup texts can be compared by key
// without translations.
class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// Swallows window requests: the tests look at the popup's data, not at an opened window.
class SilentOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

class NullCurrencyAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {};

// Finds no translation and reports the key as missing, so the popup text checked in the tests is
// the key itself.
class KeyLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domain) + "." + std::string(key));
    }
};

// Sets up the context's entity indices in its own constructor. As a fixture member it is therefore
// indexed before the members declared below it are built from it.
template <class TContext>
struct Indexed : TContext {
    Indexed() { TContext::InitializeEntityIndices(); }
};

constexpr double Duration = 900; // the forge's recipe: 15 minutes

// Wires a real boost processor and popup filler to a recording store, shop and inventory. A test
// starts an element with Running, opens the boost, presses a button taken from Popups, answers the
// purchase through store.last, and then reads the queue, the trade counts and results.
class Boosts : public BaseFixture {
protected:
    Boosts() {
        auto recipe = std::make_shared<Blueprints::Blueprint>();
        recipe->Id = BlueprintId("Forge.Axe");
        recipe->IsActive = true;
        recipe->BlueprintType = Blueprints::EBlueprintType::Item;
        recipe->Levels.push_back(Level("Axe", Duration));
        // The alias ties the recipe to the variants: Variant files its offers under the same
        // Boost.Axe, and without this product row the recipe would not point to them.
        recipe->Levels[0].Products.push_back(
            {Trade::ProductAliasId("Boost.Axe"), Blueprints::EBlueprintProductType::Boost});
        forge = &Station(Definition("Station.Forge", {recipe}));
        // The id lets a purchase find its station again when it ends; one test changes it to make
        // the station vanish.
        forge->AddId(InstanceId{41});
        // The player is put into deferredShared, the context that sharedProvider passes to the
        // popup filler.
        SharedEntity* player = deferredShared.CreateEntity();
        player->isPlayer(true);
        player->AddCohort({TradeImplementation::ECohortType::Default, {}});
        // Enough units for each test, so what a boost took reads as a difference from 5000.
        trade.counts["Booster.SkipTime"] = 5000;
    }

    // A running element with seconds left of the recipe.
    BlueprintQueueElement& Running(double left, double boosted = 0) {
        // The start is set back by the time already run, with boosted seconds counting as run.
        // With 630 left the start is 900 - 630 = 270 s ago; with 200 left and 100 boosted it is
        // 600 s ago. The returned reference points into the queue's vector and dies when the queue
        // is cleared or grows.
        Queue(*forge).push_back({BlueprintId("Forge.Axe"), Now() - (Duration - boosted - left), boosted, false});
        return Queue(*forge).back();
    }
    double Now() const { return static_cast<double>(clock.now); }
    void Variant(const std::string& id, EPurchaseMethod method, double amount = 1, std::int32_t seconds = 60) {
        auto offer = std::make_shared<Offer>(id, method, amount, seconds);
        aliases.rows["Boost.Axe"].push_back(offer);
        // The store's bought product: the variant itself, or its quantity product for coins.
        if (!products.Has(Trade::ProductId(id))) products.Add(Trade::ProductId(id), offer);
    }
    // The product a coin purchase ends with. Its seconds are the total for the whole quantity, not
    // those of one unit, so 11 units of 60 s are entered as 660.
    void QuantityProduct(const std::string& id, std::int32_t seconds) {
        products.Add(Trade::ProductId(id), std::make_shared<Offer>(id, EPurchaseMethod::Currency, 11, seconds));
    }
    // Reads the fill data from the popup messages waiting in the deferred context. Nothing here
    // removes them, so popups of earlier calls in the same test are still in the list.
    std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> Popups() {
        std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> found;
        for (DeferredMessageEntity* message :
             GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric).ToVector())
            found.push_back(message->popupFillData().Value);
        return found;
    }
    // Copies the recipe id out of the element, because the element reference need not outlive the
    // call. The station is kept as given and may be null.
    Stations::BoostStationBlueprintCallback Recorder() {
        return [this](EPurchaseResult result, StructureEntity* station, const BlueprintQueueElement& element) {
            results.push_back({result, station, element.Blueprint.Value()});
        };
    }
    // Picks the station skip events out of the analytics calls, so other events do not disturb the
    // counts.
    std::vector<std::string> AdsEvents() const {
        std::vector<std::string> found;
        for (const std::string& call : sent.calls)
            if (call.find("StationSkipTime") != std::string::npos) found.push_back(call);
        return found;
    }

    struct Result {
        EPurchaseResult result;
        StructureEntity* station;
        std::string blueprint;
    };

    StructureEntity* forge = nullptr;
    Indexed<DeferredMessageContext> deferred;
    Indexed<SharedContext> deferredShared;
    Indexed<OffersContext> offers;
    ::Shared::SharedContextProvider sharedProvider{deferredShared};
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    HeldStore store;
    Stations::FreeBoostDatabase freeBoosts;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeCounts trade;
    Aliases aliases;
    ShopCalls shop;
    Ui::Windows::RefusingBlueprintWindowOpener blueprints;
    NullCurrencyAnalytics currencyAnalytics;
    Ui::Windows::PopupFillerProcessor popupProcessor{shop,           store,  products, blueprints, currencyAnalytics,
                                                     offersProvider, aliases};
    PlainBbCode bbCode;
    SilentOpener opener;
    KeyLocalization localization;
    Ui::Windows::PopupFiller popups{deferred,       bbCode, opener,       products,      paid,
                                    popupProcessor, clock,  localization, sharedProvider};
    // Declared after the members it is given, since members are built in the order of declaration.
    // Moving it above them would hand it objects that do not exist yet.
    Stations::BoostStationBlueprintProcessor boost{Stations::BoostStationBlueprintProcessorNeeds{
        store, freeBoosts, products, trade, clock, aliases, popups, shop, analytics, structures}};
    std::vector<Result> results;
};

TEST_F(Boosts, TheCoinButtonPricesTheTimeLeftAndASuccessSkipsItAndTakesItsUnits) {
    // One coin buys 60 s. The 630 s left are 10.5 units, rounded up to 11, which is the count on
    // the button and the quantity bought.
    Variant("Boost.Axe.Coins", EPurchaseMethod::Currency, 1, 60);
    QuantityProduct("Boost.Axe.Coins.11", 660);
    BlueprintQueueElement& element = Running(630);
    // Copied now, because the boost changes the element in place.
    const double start = element.Timestamp;
    boost.OpenBoost(*forge, element, Recorder());

    const auto shown = Popups();
    ASSERT_EQ(shown.size(), 1u);
    const Ui::Windows::PopupDataButton& price = shown[0]->PriceDataButton;
    ASSERT_TRUE(price.IsPresent());
    EXPECT_EQ(price.Key, "Ui.Buttons.Buy");
    EXPECT_EQ(price.Icon, "Pack.Currency.Coin");
    EXPECT_EQ(price.Count, "11");
    EXPECT_FALSE(price.ColorizeIconAsText);
    EXPECT_EQ(price.Type, Ui::Styles::EUiButtonType::Orange);
    EXPECT_FALSE(shown[0]->AdvertiseButtonData.IsPresent());
    EXPECT_EQ(shown[0]->TimeRemain.TimeRemain, 630);
    EXPECT_EQ(shown[0]->DataIcon.Count, -1);

    // Pressing the button only asks the store. Time and units are still untouched until the
    // purchase is answered.
    price.Action();
    EXPECT_EQ(store.bought, std::vector<std::string>{"Boost.Axe.Coins x11"});
    // The store answers with the quantity product's id, not the variant's, so the seconds come
    // from the product bought.
    store.last(Trade::ProductId("Boost.Axe.Coins.11"), EPurchaseResult::Success);
    // All 660 s bought are taken from the inventory, though the start moves back by only the 630 s
    // that were left. The surplus 30 s are lost and do not put the start further back than a full
    // recipe.
    EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000 - 660);
    EXPECT_DOUBLE_EQ(Queue(*forge)[0].Timestamp, start - 630);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, EPurchaseResult::Success);
    EXPECT_EQ(results[0].station, forge);
    // Coins send no advert event.
    EXPECT_TRUE(AdsEvents().empty());
}

TEST_F(Boosts, ApplyingABoostShiftsTheStartByTheSecondsUpToTheRecipesTimeLeft) {
    struct Case {
        const char* name;
        double left;
        double boosted;
        double seconds;
        double shift;
    };
    // A full boost has to cover the boosted share as well as the time left. In the third row the
    // start is 900 - 100 - 200 = 600 s ago and ends 900 s ago, a shift of 300. The first row shows
    // the cap: 60 s offered on 30 s left shift by 30.
    const Case cases[] = {
        {"60 s on 30 s left moves back only 30", 30, 0, 60, 30},
        {"60 s on 600 s left moves back 60", 600, 0, 60, 60},
        {"0 s finishes it, its boosted share put in the past", 200, 100, 0, 300},
        {"below 1 s finishes it too", 200, 0, 0.5, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(*forge).clear();
        BlueprintQueueElement& element = Running(c.left, c.boosted);
        const double start = element.Timestamp;
        boost.Boost(*forge, element, c.seconds);
        EXPECT_DOUBLE_EQ(element.Timestamp, start - c.shift);
        // Boost only moves the start. Marking the element complete is not its job, even when no
        // time is left.
        EXPECT_FALSE(element.IsComplete);
    }
    // A full boost puts the start one recipe before now.
    Queue(*forge).clear();
    // Starts 900 - 40 - 10 = 850 s ago, so the full boost adds the 50 s that are missing.
    BlueprintQueueElement& element = Running(10, 40);
    boost.Boost(*forge, element, 0);
    EXPECT_DOUBLE_EQ(element.Timestamp, Now() - Duration);
}

TEST_F(Boosts, ThePopupTimerStartsAtTheWholeSecondsLeft) {
    Variant("Boost.Axe.Ads", EPurchaseMethod::Advertise);
    // No callback is needed, as the purchase is never started. The half second is dropped for the
    // timer: 59.5 shows as 59, not 60.
    boost.OpenBoost(*forge, Running(59.5), nullptr);
    const auto shown = Popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->TimeRemain.TimeRemain, 59);
    EXPECT_EQ(shown[0]->TimeRemain.Key, "Ui.Station.CraftTime");
    EXPECT_EQ(shown[0]->BottomText.Text, "Ui.Station.Boost.Description.Default");
    EXPECT_EQ(shown[0]->DataIcon.Image, std::optional<std::string>("Axe"));
}

TEST_F(Boosts, ABoostIsAvailableWithAFreeBoostOrWhenNoAdvertVariantIsUnready) {
    struct Case {
        const char* name;
        bool free;
        bool coins;
        bool advert;
        bool advertReady;
        bool available;
    };
    // Coins do not make up for an advert that is not ready: the third row has both and is still
    // unavailable. Only a free boost overrides it, as the last row shows.
    const Case cases[] = {
        {"coins alone", false, true, false, false, true},
        {"a ready advert and coins", false, true, true, true, true},
        {"an unready advert, even with coins", false, true, true, false, false},
        {"a free boost beats an unready advert", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        aliases.rows.clear();
        store.notReady.clear();
        Stations::FreeBoostDatabase fresh;
        // Assigns an empty database into the existing object, so the processor keeps working with
        // the one it was built with.
        freeBoosts = fresh;
        if (c.free) freeBoosts.Add(BlueprintId("Forge.Axe"));
        if (c.coins) Variant("Boost.Axe.Coins", EPurchaseMethod::Currency);
        if (c.advert) Variant("Boost.Axe.Ads", EPurchaseMethod::Advertise);
        if (c.advert && !c.advertReady) store.notReady.insert("Boost.Axe.Ads");
        Queue(*forge).clear();
        EXPECT_EQ(boost.IsAvailable(*forge, Running(100)), c.available);
    }
}

TEST_F(Boosts, AFreeBoostFinishesTheElementAtOnceWithoutAPopupAndIsUsedUp) {
    Variant("Boost.Axe.Ads", EPurchaseMethod::Advertise);
    // Added twice, so that using one leaves a count of 1 and shows that a single boost takes a
    // single free one.
    freeBoosts.Add(BlueprintId("Forge.Axe"));
    freeBoosts.Add(BlueprintId("Forge.Axe"));
    BlueprintQueueElement& element = Running(300);
    boost.OpenBoost(*forge, element, Recorder());
    // The whole 300 s go at once: the start ends up one recipe length before now.
    EXPECT_DOUBLE_EQ(Queue(*forge)[0].Timestamp, Now() - Duration);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(store.bought.empty());
    EXPECT_EQ(*freeBoosts.All().Find(BlueprintId("Forge.Axe")), 1);
    // The callback has already run with a success when OpenBoost returns, although the store was
    // never asked.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, EPurchaseResult::Success);
    EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000);
}

TEST_F(Boosts, OfSeveralVariantsOfAKindTheLastIsOfferedAndOnlyAdvertsAreReported) {
    // Two adverts, two coin variants and a paid one. The B variants come last and win their
    // buttons; the paid one appears on neither.
    Variant("Boost.Axe.Ads.A", EPurchaseMethod::Advertise, 0, 300);
    Variant("Boost.Axe.Coins.A", EPurchaseMethod::Currency, 1, 60);
    Variant("Boost.Axe.Ads.B", EPurchaseMethod::Advertise, 0, 300);
    Variant("Boost.Axe.Coins.B", EPurchaseMethod::Currency, 2, 60);
    Variant("Boost.Axe.Paid", EPurchaseMethod::Paid, 5, 60);
    BlueprintQueueElement& element = Running(600);
    const double start = element.Timestamp;
    boost.OpenBoost(*forge, element, Recorder());
    const auto shown = Popups();
    ASSERT_EQ(shown.size(), 1u);
    const auto& advert = shown[0]->AdvertiseButtonData;
    EXPECT_EQ(advert.Key, "Ui.Buttons.Free");
    EXPECT_EQ(advert.Icon, "UiIcons.AdsColorized");
    EXPECT_TRUE(advert.ColorizeIconAsText);
    EXPECT_EQ(advert.Count, "");
    EXPECT_EQ(advert.Type, Ui::Styles::EUiButtonType::BlackOrange);
    EXPECT_EQ(shown[0]->PriceDataButton.Count, "20"); // 600 s at 2 coins a minute
    shown[0]->PriceDataButton.Action();
    advert.Action();
    // Both purchases are only started here. The advert was pressed last, so store.last now belongs
    // to it, and the coin purchase stays unanswered and changes nothing.
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Boost.Axe.Coins.B x20", "Boost.Axe.Ads.B x1"}));

    store.last(Trade::ProductId("Boost.Axe.Ads.B"), EPurchaseResult::Success);
    // The advert grants 300 s and 600 were left, so the shift is the full 300 and the element
    // still has 300 to run.
    EXPECT_DOUBLE_EQ(Queue(*forge)[0].Timestamp, start - 300);
    EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000 - 300);
    const auto events = AdsEvents();
    // One event for the one successful advert, naming the method, the station and the recipe.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], HasSubstr("Ads"));
    EXPECT_THAT(events[0], HasSubstr("Station.Forge"));
    EXPECT_THAT(events[0], HasSubstr("Forge.Axe"));
}

TEST_F(Boosts, AFailureChangesNothingAndTooFewCoinsOpenTheCoinShop) {
    Variant("Boost.Axe.Ads", EPurchaseMethod::Advertise);
    BlueprintQueueElement& element = Running(600);
    const double start = element.Timestamp;
    boost.OpenBoost(*forge, element, Recorder());
    Popups()[0]->AdvertiseButtonData.Action();
    // The same purchase is answered twice, so each result is reported in turn. Both leave the time
    // and units alone; only the lack of currency opens the shop.
    store.last(Trade::ProductId("Boost.Axe.Ads"), EPurchaseResult::Failure);
    store.last(Trade::ProductId("Boost.Axe.Ads"), EPurchaseResult::NotEnoughCurrency);
    EXPECT_DOUBLE_EQ(Queue(*forge)[0].Timestamp, start);
    EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000);
    EXPECT_EQ(shop.calls, std::vector<std::string>{"Open 5"});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].result, EPurchaseResult::Failure);
    EXPECT_EQ(results[1].result, EPurchaseResult::NotEnoughCurrency);
    EXPECT_TRUE(AdsEvents().empty());
}

// A purchase that ends after its element or station went takes nothing and boosts nothing.
TEST_F(Boosts, APurchaseWhoseElementOrStationIsGoneIsLoggedAndChangesNothing) {
    Variant("Boost.Axe.Ads", EPurchaseMethod::Advertise, 0, 300);
    // The second pass removes the element as the first does and makes the station unfindable too.
    for (const bool stationGone : {false, true}) {
        SCOPED_TRACE(stationGone ? "station gone" : "element gone");
        results.clear();
        Queue(*forge).clear();
        boost.OpenBoost(*forge, Running(600), Recorder());
        // Takes the newest popup, since the one from the first pass is still among the messages.
        Popups().back()->AdvertiseButtonData.Action();
        // The element was taken meanwhile, and another of the same blueprint started since.
        Queue(*forge).clear();
        // The replacement has the same recipe but a later start: 100 s ago, where the bought
        // element started 300 s ago. Matching by recipe alone would boost the wrong element. The
        // first element's memory is no longer valid either, so the purchase cannot hold on to its
        // reference.
        Running(800);
        const double other = Queue(*forge)[0].Timestamp;
        // With the id changed, no station answers to 41 when the purchase ends.
        if (stationGone) forge->ReplaceId(InstanceId{99});
        Platform::LogCapture log;
        store.last(Trade::ProductId("Boost.Axe.Ads"), EPurchaseResult::Success);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_DOUBLE_EQ(Queue(*forge)[0].Timestamp, other);
        EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000);
        ASSERT_EQ(results.size(), 1u);
        // The callback still runs once, so the caller learns that the purchase ended. It must
        // accept a null station, which is what it gets when the station could not be found.
        EXPECT_EQ(results[0].station, stationGone ? nullptr : forge);
        if (stationGone) forge->ReplaceId(InstanceId{41});
    }
}

TEST_F(Boosts, ACoinButtonWithNothingLeftToSkipBuysNothingAndFailsOnce) {
    Variant("Boost.Axe.Coins", EPurchaseMethod::Currency, 1, 60);
    // The element ran out 5 s ago: its start is 905 s back. The popup still opens with a price of
    // 0, and pressing the button reports a failure without asking the store for zero units.
    boost.OpenBoost(*forge, Running(-5), Recorder());
    const auto shown = Popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->PriceDataButton.Count, "0");
    shown[0]->PriceDataButton.Action();
    EXPECT_TRUE(store.bought.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, EPurchaseResult::Failure);
    EXPECT_EQ(trade.counts["Booster.SkipTime"], 5000);
}

TEST(CoinCount, IsTheCeilingOfTheTimeLeftInUnitsTimesThePriceAndNeverNegative) {
    using Stations::BoostStationBlueprintProcessor;
    // The arguments are seconds left, seconds in one unit and price of a unit. 630 / 60 is 10.5
    // and rounds up to 11, while an exact 10 stays 10.
    EXPECT_EQ(BoostStationBlueprintProcessor::CoinCount(630, 60, 1), 11);
    EXPECT_EQ(BoostStationBlueprintProcessor::CoinCount(600, 60, 1), 10);
    EXPECT_EQ(BoostStationBlueprintProcessor::CoinCount(-10, 60, 1), 0);
    // A unit of zero seconds gives 0 instead of a division by zero.
    EXPECT_EQ(BoostStationBlueprintProcessor::CoinCount(600, 0, 1), 0);
    // The result of 1e24 does not fit the return type and is held at its largest value, since
    // converting such a double directly would be undefined.
    EXPECT_EQ(BoostStationBlueprintProcessor::CoinCount(1e12, 1, 1e12), std::numeric_limits<std::int32_t>::max());
}

TEST(FreeBoosts, ConsumingOneThatIsNotThereThrowsItsText) {
    Stations::FreeBoostDatabase database;
    const BlueprintId axe("Forge.Axe");
    EXPECT_FALSE(database.Has(axe));
    database.Add(axe);
    EXPECT_TRUE(database.Has(axe));
    database.Consume(axe);
    EXPECT_FALSE(database.Has(axe));
    // Tried twice to show that a refused consume leaves the count alone and does not take it below
    // zero.
    for (int i = 0; i < 2; ++i) {
        try {
            database.Consume(axe);
            ADD_FAILURE() << "no throw";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Can't consume 'Forge.Axe!'");
        }
    }
    // A used-up recipe stays in the table with a count of 0. Has therefore means a count above
    // zero, not that an entry exists.
    EXPECT_EQ(*database.All().Find(axe), 0);
}

class FreeCraftSave : public ::testing::Test {
protected:
    Support::Persistence::MemoryDataService data;
    Support::Persistence::NullSaveFacade facade;
    Stations::FreeBoostDatabase database;
    // The one data service is passed for both roles, so a record written by Save can be read back
    // by OnLocationLoaded.
    Stations::FreeCraftSaveProcessor processor{{database, data, data}, facade};
};

TEST_F(FreeCraftSave, ARecordOfAOneAndBZeroLoadsOnlyAAsFreeAndOverwritesCounts) {
    // A starts with 2 free boosts and the record says 1. The result of 1 shows that loading
    // replaces a count; adding would give 3.
    database.Add(BlueprintId("A"));
    database.Add(BlueprintId("A"));
    database.Add(BlueprintId("C"));
    // The record is two parallel lists matched by position: A has 1 and B has 0. B is read but
    // does not count as free.
    data.SetString("FreeCraftSave", R"({"Blueprints":["A","B"],"Count":[1,0]})");
    processor.OnLocationLoaded();
    EXPECT_TRUE(database.Has(BlueprintId("A")));
    EXPECT_EQ(*database.All().Find(BlueprintId("A")), 1);
    EXPECT_FALSE(database.Has(BlueprintId("B")));
    EXPECT_TRUE(database.Has(BlueprintId("C"))); // not in the record: kept
}

TEST_F(FreeCraftSave, SavingAndLoadingKeepsEveryCountInOrderZerosToo) {
    database.Add(BlueprintId("B"));
    database.Add(BlueprintId("A"));
    database.Add(BlueprintId("A"));
    // Leaves B with a count of 0, which the record must keep, along with B's place before A in
    // order of first adding.
    database.Consume(BlueprintId("B"));
    processor.Save();
    EXPECT_EQ(data.GetString("FreeCraftSave"), R"({"Blueprints":["B","A"],"Count":[0,2]})");
    Stations::FreeBoostDatabase loaded;
    Stations::FreeCraftSaveProcessor reader{{loaded, data, data}, facade};
    reader.OnLocationLoaded();
    std::vector<std::pair<std::string, std::int32_t>> pairs;
    for (const auto& [id, count] : loaded.All().Entries()) pairs.emplace_back(id.Value(), count);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::int32_t>>{{"B", 0}, {"A", 2}}));
    // No record: nothing changes.
    Support::Persistence::MemoryDataService empty;
    // The empty service holds no record, and loading from it must not clear the two entries
    // already there.
    Stations::FreeCraftSaveProcessor none{{loaded, empty, empty}, facade};
    none.OnLocationLoaded();
    EXPECT_EQ(loaded.All().Count(), 2u);
}

TEST_F(FreeCraftSave, UnevenOrUnreadableRecordsAreLoggedAndKeptAsABackup) {
    struct Case {
        const char* name;
        const char* stored;
        bool aLoaded;
    };
    // Lists of unequal length are cut to the shorter one, so A still loads with 3. A count that is
    // text, or text that is not JSON, spoils the whole record and nothing is loaded.
    const Case cases[] = {
        {"more blueprints than counts", R"({"Blueprints":["A","B"],"Count":[3]})", true},
        {"more counts than blueprints", R"({"Blueprints":["A"],"Count":[3,4]})", true},
        {"a count of the wrong kind", R"({"Blueprints":["A"],"Count":["x"]})", false},
        {"not JSON", "{", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stations::FreeBoostDatabase fresh;
        Support::Persistence::MemoryDataService stored;
        Stations::FreeCraftSaveProcessor loader{{fresh, stored, stored}, facade};
        stored.SetString("FreeCraftSave", c.stored);
        Platform::LogCapture log;
        loader.OnLocationLoaded();
        // Stops the test unless exactly one error was logged, as the next line reads the first log
        // line.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, HasSubstr("FreeCraftSave"));
        // The backup has to match the stored text exactly, including the part that could not be
        // used.
        EXPECT_EQ(stored.GetString("FreeCraftSave.bak"), c.stored);
        EXPECT_EQ(fresh.Has(BlueprintId("A")), c.aLoaded);
        // An uneven record read and was cut, which is told as passed over; one that does not read is
        // told by the store itself.
        EXPECT_EQ(stored.dropped.size(), c.aLoaded ? 1u : 0u);
        if (c.aLoaded) {
            EXPECT_EQ(*fresh.All().Find(BlueprintId("A")), 3);
            // One entry in both uneven cases: B without a count is not added, and the spare 4 has
            // no recipe to go to.
            EXPECT_EQ(fresh.All().Count(), 1u);
        }
    }
}

class Boosters final : public Storekeeper::Boosters::IBoosterDatabase {
public:
    // Returns a reference to the pointer stored in items, so it is valid only until items changes.
    // An unknown id throws, and Has is the way to ask first.
    const Zelk::Storekeeper::RecordPtr<Storekeeper::BoosterItem>& Get(const ItemId& id) const override {
        for (const auto& item : items)
            if (item->Parent() == id) return item;
        throw Platform::Exception("no booster " + id.ToString());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BoosterItem>>& All() const override { return items; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : items)
            if (item->Parent() == id) return true;
        return false;
    }
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BoosterItem>> items;
};

// A bench whose recipe takes 400 s and a booster with a 600 s budget and a share of 0.25. Each
// boosted element gets 400 * 0.25 = 100 s, while the full 400 s count against the budget.
class StationBoosters : public BaseFixture {
protected:
    StationBoosters() {
        auto item = std::make_shared<Storekeeper::BoosterItem>();
        item->ParentId = ItemId("Booster.Hammer");
        item->TypeId = Stations::EStationBooster::Hammer;
        item->Duration = 600;
        // 0.25 is exact as a float, so the share comes out as exactly 100.
        item->EffectAmount = 0.25f;
        boosters.items.push_back(item);
        auto recipe = std::make_shared<Blueprints::Blueprint>();
        recipe->Id = BlueprintId("Bench.Plank");
        recipe->IsActive = true;
        recipe->Levels.push_back(Level("Plank", 400));
        bench = &Station(Definition("Station.Bench", {recipe}));
    }
    // The order matters: the factory attaches the booster item with its share and budget, which
    // the second system needs to apply them.
    void Run() {
        factory.Execute();
        changed.Execute();
    }

    StructureEntity* bench = nullptr;
    Boosters boosters;
    Stations::StationBoosterFactorySystem factory{{boosters}, structures};
    Stations::StationBoosterChangedSystem changed{{stations}, structures};
};

TEST_F(StationBoosters, ABoosterTakesItsShareOffEachNewElementUntilItsBudgetIsSpent) {
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, false});
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, false});
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, false});
    // The second value is the recipe time already covered by this booster, none at first.
    bench->AddBooster(ItemId("Booster.Hammer"), 0.0);
    // Run by itself first, so that the attached item can be checked before the second system uses
    // up the booster and removes it.
    factory.Execute();
    ASSERT_TRUE(bench->hasBoosterItem());
    EXPECT_EQ(bench->boosterItem().Reference, boosters.items[0]);
    EXPECT_EQ(bench->booster().ToString({}), "Booster[Booster.Hammer]");
    EXPECT_EQ(bench->boosterItem().ToString({}), "BoosterItem[Booster.Hammer]");
    changed.Execute();
    // 400 s covered after the first, 800 after the second: at least 600, so the booster is spent.
    EXPECT_DOUBLE_EQ(Queue(*bench)[0].BoostedDuration, 100);
    EXPECT_DOUBLE_EQ(Queue(*bench)[1].BoostedDuration, 100);
    EXPECT_DOUBLE_EQ(Queue(*bench)[2].BoostedDuration, 0);
    // Once the budget is spent, both the booster and its item are removed, so a new booster starts
    // from a bare station.
    EXPECT_FALSE(bench->hasBooster());
    EXPECT_FALSE(bench->hasBoosterItem());

    // Nothing changes on a second run.
    const auto before = Queue(*bench);
    Run();
    Run();
    ASSERT_EQ(Queue(*bench).size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Queue(*bench)[i].BoostedDuration, before[i].BoostedDuration);
}

TEST_F(StationBoosters, ABoosterWithBudgetLeftKeepsItsCoveredSecondsAndSkipsBoostedOrCompleteElements) {
    // The first element is complete and the second already carries 40 s, so both are passed over
    // and cost no budget. Only the third is boosted.
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, true});
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 40, false});
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, false});
    bench->AddBooster(ItemId("Booster.Hammer"), 0.0);
    Run();
    EXPECT_DOUBLE_EQ(Queue(*bench)[0].BoostedDuration, 0);
    EXPECT_DOUBLE_EQ(Queue(*bench)[1].BoostedDuration, 40);
    EXPECT_DOUBLE_EQ(Queue(*bench)[2].BoostedDuration, 100);
    ASSERT_TRUE(bench->hasBooster());
    // The budget counts the recipe's whole 400 s, not the 100 s taken off.
    EXPECT_DOUBLE_EQ(bench->booster().BoostedDuration, 400);
    Run();
    // A second run adds nothing, because the third element now has a boosted duration and is
    // skipped like the second.
    EXPECT_DOUBLE_EQ(bench->booster().BoostedDuration, 400);
    // A new element spends the rest.
    Queue(*bench).push_back({BlueprintId("Bench.Plank"), 0, 0, false});
    // Replaces the component with the same queue to signal the change, which a push_back into the
    // vector cannot do by itself.
    bench->ReplaceBlueprintQueue(bench->blueprintQueue().Queue);
    Run();
    // With 400 of 600 s covered the booster has only 200 left, yet the new element gets its full
    // 100 s. The covered time then reaches 800 and the booster is removed.
    EXPECT_DOUBLE_EQ(Queue(*bench)[3].BoostedDuration, 100);
    EXPECT_FALSE(bench->hasBooster());
}

} // namespace

} // namespace BoostStationBlueprintTest
