// The build-station screen's model over the upgrade flow: opening a station at level 0, starting its
// repair, the running view's countdown, progress and unlock price, the advert skip and finishing for
// coins, and what the buttons do once the repair is gone.

#include "ui/stations/BuildStationPanelModel.h"

#include "core/ids/InstanceId.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/economy/CountingInventory.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/StationFlowFixture.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BuildStationPanelModelTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using Stations::BlueprintQueueElement;
using Trade::EPurchaseResult;

// One object serves as both product and price: Price returns the offer itself, so the price
// reference lasts only as long as the offer. The quantity is what the purchase yields, not what it
// costs.
struct Offer final : Trade::IProduct, Trade::IPrice {
    Offer(std::string id, Trade::EPurchaseMethod method, std::string item, std::int32_t quantity)
        : _id(std::move(id)), _method(method),
          _outcome(
              Trade::ItemRecord{Trade::TradeItemId(std::move(item)), Trade::ETradeItemType::Currency, "", quantity}) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return 1; }
    std::string Text() const override { return "price"; }

private:
    Trade::ProductId _id;
    Trade::EPurchaseMethod _method;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Owns the offers and hands out plain pointers and references to them, so products must keep them
// for as long as the model or a callback uses one.
class Aliases final : public TradeImplementation::IProductAliasController {
public:
    // Ignores the alias and needs at least one product, which the fixture's constructor adds.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId&) const override { return *products.front(); }
    // Answers for the repair's boost alias only; another alias gives an empty list.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        if (alias.Value() == "Boost.Repair")
            for (const auto& product : products) found.push_back(product.get());
        return found;
    }
    std::vector<std::shared_ptr<Offer>> products;
};

// Keeps the purchases for the test to answer.
class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    // Forwards with a count of 1, so both overloads are recorded in the same form, such as
    // "Boost.Repair.Ads x1".
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, 1, std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t count,
             TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value() + " x" + std::to_string(count));
        // Only the latest callback is kept. A test with two purchases under way has to copy the
        // first before starting the second.
        last = std::move(callback);
    }
    std::vector<std::string> bought;
    TradeImplementation::PurchaseResultEvent last;
};

// Seconds. Running works out the start time from it and the expected progress values divide by it.
constexpr double RepairTime = 600;

class BuildScreen : public ::testing::Test, public FlowWorld {
protected:
    BuildScreen() {
        repair = UpgradeOf("Boat.Repair", 0, RepairTime, {Item("Planks", 4)});
        // The alias must match the one Aliases answers for, or the repair would have no advert to
        // offer.
        repair->Levels[0].Products.push_back(
            {Trade::ProductAliasId("Boost.Repair"), Blueprints::EBlueprintProductType::Boost});
        boat = &Station(Definition("Station.Boat", {repair}), 1, 0);
        boat->AddId(InstanceId{77});
        aliases.products.push_back(
            std::make_shared<Offer>("Boost.Repair.Ads", Trade::EPurchaseMethod::Advertise, "Booster.SkipTime", 300));
        model.Bind();
        // The presenter names the boat by the instance id added above, so the two numbers must
        // agree.
        presenter.StationId.Value(InstanceId{77});
    }
    // The destructor body runs before the members are destroyed, so the presenter is disposed
    // while the model and the ingredient panel still exist.
    ~BuildScreen() override { presenter.Dispose(); }

    // The repair queued with seconds of it left.
    BlueprintQueueElement& Running(double left) {
        // The start time is set back by the part already done: with 61 s left of 600 it lies 539 s
        // before now, and with -30 left it lies 630 s before, a repair already overdue. The entry
        // is added to whatever is queued, so a test that loops clears the queue first.
        Queue(*boat).push_back(
            {BlueprintId("Boat.Repair"), static_cast<double>(clock.now) - (RepairTime - left), 0, false});
        // The start button is bypassed here, so the flag that goes with a queued upgrade is set by
        // hand.
        boat->isUpgradeCraft(true);
        // The reference points into the queue, so read it before the queue changes again.
        return Queue(*boat).back();
    }
    void Open() { presenter.OnOpen.Fire(std::string("Root.BuildStation.Panel")); }

    Stations::StationRef definition;
    Blueprints::BlueprintRef repair;
    StructureEntity* boat = nullptr;
    // Creates the entity indices in its constructor, so the context is ready before the members
    // declared below are built from it.
    struct IndexedDudero : DuderoContext {
        IndexedDudero() { InitializeEntityIndices(); }
    } dudero;
    StationUiTests::IngredientRows rows{engine.host, dudero};
    // An alias into rows, which therefore has to stay declared above it.
    Stations::Ui::IngredientPool& pool = rows.pool;
    StationUiTests::Icons icons;
    StationUiTests::Texts texts;
    Ui::WhereToFind::WhereToFindPanelPresenter whereToFind;
    Stations::Ui::IngredientPanel ingredients{
        Stations::Ui::IngredientPanelNeeds{dudero, pool, craft, icons, whereToFind}};
    Aliases aliases;
    HeldPurchaser purchaser;
    Support::Economy::CountingInventory trade;
    Stations::Ui::BuildStationPanelPresenter presenter;
    // Declared last because it is built from the members above. The flow's own services, such as
    // upgrades and the clock, come from the base class, which is constructed before any member.
    Stations::Ui::BuildStationPanelModel model{
        Stations::Ui::BuildStationPanelModelNeeds{upgrades, aliases, presenter, ingredients, boost, purchaser, texts,
                                                  structures, trade, stationCraft, clock, umpire}};
};

TEST_F(BuildScreen, OpeningReadsTheRepairItsCheckAndItsTimeForThePlayer) {
    // {0} is replaced by the level the repair requires, here 2, which gives the text expected
    // below.
    texts.texts["Ui.Station.NeedLevel"] = std::string("Needs level {0}");
    repair->Levels[0].RequiredPlayerLevel = 2;
    Open();
    EXPECT_EQ(presenter.Blueprint.Value(), repair);
    EXPECT_EQ(presenter.CanUpgrade.Value(), ECanProduce::FailedDueTheResources);
    EXPECT_FLOAT_EQ(presenter.Duration.Value(), 600);
    EXPECT_FLOAT_EQ(presenter.RepairTime.Value(), 600);
    EXPECT_EQ(presenter.NotEnoughLevel.Value(), "Needs level 2");
    EXPECT_FALSE(model.IsInProgress());

    // Without the resources the start button does nothing: nothing is taken or queued.
    presenter.OnStartRepair.Fire();
    EXPECT_TRUE(Queue(*boat).empty());
    EXPECT_FALSE(presenter.InProgress.Value());
}

TEST_F(BuildScreen, StartingQueuesTheRepairAndOnlyARepairLongerThanAHundredthShowsTheRunningView) {
    struct Case {
        const char* name;
        double duration;
        bool running;
    };
    // 0.02 and 0.01 stand on either side of the limit: a repair of exactly 0.01 s does not show
    // the running view, so the comparison is strict.
    const Case cases[] = {{"600 s", 600, true}, {"0.02 s", 0.02, true}, {"0.01 s", 0.01, false}, {"0 s", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case left behind. The planks are refilled as well, since each
        // start takes all four.
        Queue(*boat).clear();
        boat->isUpgradeCraft(false);
        presenter.InProgress.Value(false);
        repair->Levels[0].Duration = c.duration;
        inventory.held["Planks"] = 4;
        // Opened after the duration is changed, because opening is what reads the repair into the
        // presenter.
        Open();
        ASSERT_EQ(presenter.CanUpgrade.Value(), ECanProduce::Success);
        presenter.OnStartRepair.Fire();
        EXPECT_EQ(Queue(*boat).size(), 1u);
        EXPECT_EQ(inventory.held["Planks"], 0);
        EXPECT_EQ(presenter.InProgress.Value(), c.running);
        // The model reports progress in every case, even at 0 s, as the repair is queued by then.
        // The presenter's InProgress is the narrower question of whether the running view shows.
        EXPECT_TRUE(model.IsInProgress());
    }
}

TEST_F(BuildScreen, TheRunningViewCountsDownWholeSecondsAndPricesEachStartedMinute) {
    struct Case {
        double left;
        float timeRemain;
        std::int32_t unlock;
        float progress;
    };
    // Time is rounded up to whole seconds first, and both price and progress follow from that. 61
    // s is two started minutes and costs 2. 59.5 s shows as 60, costs 1 and gives 1 - 60/600 =
    // 0.9. An overdue repair is held at 0 s, price 0 and progress 1.
    const Case cases[] = {
        {61, 61, 2, 1 - 61.0f / 600}, {60, 60, 1, 0.9f}, {59.5, 60, 1, 0.9f}, {0, 0, 0, 1}, {-30, 0, 0, 1}};
    // Opened once for all cases: it supplies the 600 s duration that progress is measured against.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Queue(*boat).clear();
        Running(c.left);
        presenter.InProgress.Value(true);
        // True for the first three cases and false for the last two, so the test sees each tick
        // ask again whether an advert is available.
        boost.available = c.left > 30;
        presenter.OnTick.Fire();
        EXPECT_FLOAT_EQ(presenter.TimeRemain.Value(), c.timeRemain);
        EXPECT_EQ(presenter.UnlockCost.Value(), c.unlock);
        EXPECT_FLOAT_EQ(presenter.Progress.Value(), c.progress);
        EXPECT_EQ(presenter.AdsAvailable.Value(), c.left > 30);
    }
    // Nothing is refreshed while the running view is not shown.
    presenter.InProgress.Value(false);
    // Remaining time is held at 0 or more, so a tick could not produce -1. Finding it unchanged
    // shows that the tick wrote nothing.
    presenter.TimeRemain.Value(-1);
    presenter.OnTick.Fire();
    EXPECT_FLOAT_EQ(presenter.TimeRemain.Value(), -1);
}

TEST_F(BuildScreen, ARepairOfNoTimeIsDoneRatherThanADivisionByZero) {
    Open();
    Running(10);
    // Set after opening, which had read 600. With 10 s left, the plain formula 1 - 10/0 would give
    // minus infinity, and the result must be 1 instead.
    presenter.Duration.Value(0);
    presenter.InProgress.Value(true);
    presenter.OnTick.Fire();
    EXPECT_FLOAT_EQ(presenter.Progress.Value(), 1);
}

TEST_F(BuildScreen, TheAdvertSkipBoostsTheRepairByItsOutcomeAndLeavesTheOutcomeCredited) {
    Open();
    // The start time is copied out at once, to be compared after the boost.
    const double start = Running(120).Timestamp;
    presenter.OnAds.Fire();
    ASSERT_EQ(purchaser.bought, std::vector<std::string>{"Boost.Repair.Ads x1"});
    const Offer& ad = *aliases.products[0];
    // The held callback can be answered more than once, so the same purchase first fails, which
    // must boost nothing, and then succeeds.
    purchaser.last(ad, EPurchaseResult::Failure);
    EXPECT_TRUE(boost.boosted.empty());
    trade.Add(Trade::TradeItemId("Booster.SkipTime"), 300); // what the store credits
    purchaser.last(ad, EPurchaseResult::Success);
    ASSERT_EQ(boost.boosted.size(), 1u);
    // The 300 seconds come from the quantity in the offer's outcome. They stay in the inventory,
    // unlike the minutes bought for coins, which are taken out again.
    EXPECT_EQ(boost.boosted[0], (std::pair<std::string, double>{"Boat.Repair", 300}));
    EXPECT_EQ(trade.Count(Trade::TradeItemId("Booster.SkipTime")), 300);
    EXPECT_DOUBLE_EQ(Queue(*boat)[0].Timestamp, start); // the boost service moves it
}

TEST_F(BuildScreen, FinishingForCoinsBuysTheMinutesTakesTheOutcomeAndEndsTheRepair) {
    Open();
    // 61 s left is two started minutes, hence the count of 2 in the purchase below.
    Running(61);
    presenter.InProgress.Value(true);
    presenter.OnTick.Fire();
    // Credited by hand as the store would do it, so that there are two minutes for the successful
    // purchase to take.
    trade.Add(Trade::TradeItemId("Booster.Minute"), 2);
    presenter.OnUnlock.Fire();
    ASSERT_EQ(purchaser.bought, std::vector<std::string>{"Product.Station.Boost.1min x2"});
    const Offer minutes("Product.Station.Boost.1min.2", Trade::EPurchaseMethod::Currency, "Booster.Minute", 2);
    purchaser.last(minutes, EPurchaseResult::NotEnoughCurrency);
    // A purchase refused for lack of currency leaves the repair running with its start time as it
    // was.
    EXPECT_NE(Queue(*boat)[0].Timestamp, 0);
    purchaser.last(minutes, EPurchaseResult::Success);
    EXPECT_EQ(trade.Count(Trade::TradeItemId("Booster.Minute")), 0);
    // Finishing moves the start time to 0 but does not raise the level by itself; that waits for
    // the flow's next frames.
    EXPECT_DOUBLE_EQ(Queue(*boat)[0].Timestamp, 0);
    // Puts the same queue back so that the component counts as replaced after the edit in place,
    // then runs two frames before the level is read.
    boat->ReplaceBlueprintQueue(boat->blueprintQueue().Queue);
    Frame();
    Frame();
    EXPECT_EQ(boat->stationLevel().Value, 1);
}

TEST_F(BuildScreen, WithTheRepairGoneTheButtonsBuyNothingAndLatePurchasesChangeNothing) {
    Open();
    // The view still says a repair is running although the queue is empty. The buttons must go by
    // the queue and start no purchase.
    presenter.InProgress.Value(true);
    presenter.OnAds.Fire();
    presenter.OnUnlock.Fire();
    EXPECT_TRUE(purchaser.bought.empty());

    // The repair ends while an advert or a coin purchase is under way.
    Running(120);
    presenter.OnAds.Fire();
    // Copied because the coin purchase below overwrites the one callback the purchaser holds.
    auto advert = purchaser.last;
    presenter.OnUnlock.Fire();
    auto coins = purchaser.last;
    Queue(*boat).clear();
    trade.Add(Trade::TradeItemId("Booster.Minute"), 2);
    Platform::LogCapture log;
    advert(*aliases.products[0], EPurchaseResult::Success);
    coins(Offer("Product.Station.Boost.1min.2", Trade::EPurchaseMethod::Currency, "Booster.Minute", 2),
          EPurchaseResult::Success);
    // One error for each late purchase: both are reported, and neither throws.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_TRUE(boost.boosted.empty());
    // The two minutes stay with the player, because there is no repair left to spend them on.
    EXPECT_EQ(trade.Count(Trade::TradeItemId("Booster.Minute")), 2);
    EXPECT_TRUE(Queue(*boat).empty());
}

} // namespace

namespace {

// Writes each request down as text and opens nothing. The number at the end is the opening type's
// numeric value.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType how) override {
        calls.push_back(type.Name() + " " + std::to_string(static_cast<int>(how)));
    }
    // Notes that an argument was passed but not which one, so these records cannot tell two
    // stations apart.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType how) override {
        calls.push_back(type.Name() + " with station " + std::to_string(static_cast<int>(how)));
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// The station window's upgrade button: the upgrade screen replaces it in the three states that may
// start an upgrade, and any other state is refused.
TEST_F(BuildScreen, TheUpgradeControllerOpensTheUpgradeScreenOnlyWhereAnUpgradeMayStart) {
    RecordingOpener opener;
    Stations::Ui::StationUpgradeController controller{{structures, stationCraft, opener}};
    ASSERT_EQ(controller.CanCraft(InstanceId{77}), ECanProduce::FailedDueTheResources);
    // The boat has no planks yet, and the upgrade screen must open all the same.
    controller.OnUpgrade(InstanceId{77});
    inventory.held["Planks"] = 4;
    ASSERT_EQ(controller.CanCraft(InstanceId{77}), ECanProduce::Success);
    controller.OnUpgrade(InstanceId{77});
    // Both openings leave the same text, so two equal entries are expected.
    EXPECT_EQ(opener.calls, (std::vector<std::string>(2, "Stations::Ui::StationUpgradeWindow with station 1")));

    boat->ReplaceStationLevel(1); // no upgrade at level 1
    // Two ways to be refused: the boat has no further upgrade, and id 5 was given to no station
    // here. Both end in the same exception, whose text is compared in full.
    for (const InstanceId id : {InstanceId{77}, InstanceId{5}}) {
        try {
            controller.OnUpgrade(id);
            ADD_FAILURE() << "no throw";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Окно ResourcePurchasingWindow удалено!");
        }
    }
    // Still the two earlier openings: a refusal throws without asking the opener for anything.
    EXPECT_EQ(opener.calls.size(), 2u);
}

} // namespace

} // namespace BuildStationPanelModelTest
