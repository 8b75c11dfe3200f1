// The offer of a station's next locked slot: the popup as the base composes it (its panels, the
// deferred message it completes), the description and buttons its products give, and the purchases
// the processor carries out on the station.

#include "ui/stations/StationAdditionalSlotWindow.h"

#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/IProduct.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "world/stations/StationFixtures.h"

#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StationAdditionalSlotTest {
namespace {

using namespace StationUiTests;
using Ecs::Duderos::DuderoContextExtensions;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

// Key shared by Workbench(), which puts it on every locked slot, and Product(), which files offers
// under it. An alias without a row yields no products and so an offer without a coin button.
constexpr const char* Alias = "Station.Workbench.Slot.1";

// Product and price in one object: Price() returns the offer itself, so one constructor call sets
// everything a test varies. The getters hand out references into the offer, which therefore has to
// outlive whoever asked.
struct Offer final : Trade::IProduct, Trade::IPrice {
    Offer(std::string id, EPurchaseMethod method, double amount, std::vector<Trade::ItemRecord> records)
        : _id(std::move(id)), _method(method), _amount(amount), _outcome(std::move(records)) {}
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

// Types every record as Currency, slot items included, so what a purchase grants is told apart by
// item id and quantity alone.
Trade::ItemRecord Record(const std::string& item, std::int32_t quantity) {
    return Trade::ItemRecord{Trade::TradeItemId(item), Trade::ETradeItemType::Currency, "", quantity};
}

class Aliases final : public TradeImplementation::IProductAliasController {
public:
    // Picks the first offer of the row and throws when there is none, whereas GetProducts()
    // answers the same alias with an empty list. The reference outlives the local vector because
    // rows owns the offer.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        const auto products = GetProducts(alias);
        if (products.empty()) throw Platform::Exception("no product behind " + alias.Value());
        return *products.front();
    }
    // Keeps the order in which the row was filled, which matters to the button layout. The raw
    // pointers borrow from the shared pointers in rows, so a list must not be kept across a
    // clear() of its row.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        if (const auto row = rows.find(alias.Value()); row != rows.end())
            for (const auto& product : row->second) found.push_back(product.get());
        return found;
    }
    std::map<std::string, std::vector<std::shared_ptr<Offer>>> rows;
};

// Keeps each purchase's callback for the test to answer.
class HeldStore final : public Trade::IStore {
public:
    // Affordability is never refused up front; a shortage of currency reaches the processor only
    // as the result given to Answer().
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    // Holds one pending callback: a second purchase before Answer() replaces the first one's. The
    // quantity is dropped, while the ids pile up in bought for the whole test.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        last = std::move(callback);
    }
    // Plays the store's delayed reply for the latest purchase. The callback is moved out before it
    // runs, so that a purchase started from inside it can store its own callback without
    // overwriting the one being executed. The assertion leaves only this helper, not the calling
    // test.
    void Answer(EPurchaseResult result) {
        ASSERT_TRUE(last);
        auto callback = std::move(last);
        callback(Trade::ProductId(bought.back()), result);
    }
    std::vector<std::string> bought;
    Trade::PurchaseCallback last;
};

using Support::Economy::TradeCounts;

// Logs each opening as text and drops the callback, so nothing waiting on the shop to close is
// ever called. Back() leaves no trace.
class ShopCalls final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory category) override {
        // The category is logged as its enum number; expected strings have to be built with the
        // same cast.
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

// A text is its key with the number's place: "[key] {0}".
class KeyFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    // Leaves the placeholder in, so a caller's number shows up beside the key: "[k] {0}" filled
    // with 2 reads "[k] 2". A test can thus check the chosen text and the number in one
    // comparison.
    std::string Localize(std::string_view key) override { return "[" + std::string(key) + "] {0}"; }
    std::string Localize(std::string_view, std::string_view key) override { return Localize(key); }
};

// Writes down the coin reports the slot purchases send.
class CoinReports final : public Ecs::Analytics::PurchaseCurrencyAnalytics {
public:
    // The using declarations keep any further base overloads of the two names visible, which the
    // overrides below would otherwise hide.
    explicit CoinReports(const Ecs::Analytics::PurchaseCurrencyAnalyticsNeeds& needs)
        : PurchaseCurrencyAnalytics(needs) {}
    using PurchaseCurrencyAnalytics::SendNoShop;
    using PurchaseCurrencyAnalytics::SendPriceTotal;
    // Writes key number, product id and value, as in "10 Slot.Coins Station.Workbench_2". The base
    // version is not called, so the report ends in this list.
    void SendNoShop(Zelk::Analytics::ECoinsAnalyticsKeys key, const Trade::IProduct& product,
                    const std::string& value) override {
        calls.push_back(std::to_string(static_cast<int>(key)) + " " + product.Id().Value() + " " + value);
    }
    void SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys key, const Trade::IProduct& product) override {
        calls.push_back(std::to_string(static_cast<int>(key)) + " " + product.Id().Value());
    }
    std::vector<std::string> calls;
};

// Sets up the entity indices during construction, so that a context held as a plain member has
// them before the fixture's constructor body or a test creates an entity in it.
template <class TContext>
struct Indexed : TContext {
    Indexed() { TContext::InitializeEntityIndices(); }
};

// Gives each test an open main window and one workbench with two locked slots, but nothing for
// sale. The usual order is Product(), then OpenOn() or OpenWith(), a button press, and Answer() to
// let the purchase finish.
class SlotOffer : public ::testing::Test {
protected:
    SlotOffer() {
        auto& assets = scene.engine.assets;
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        // The templates are only recipes at this point and run when a panel is built. Their
        // addresses must match the ones given to BindPanel further down.
        assets.RegisterTemplate("Ui/BackgroundPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::BackgroundPanelView>(tweens, scheduler);
        });
        assets.RegisterTemplate("Ui/BackgroundBackPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& back = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(tweens, scheduler);
            back.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        });
        assets.RegisterTemplate("Ui/CurrencyPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& currency = object.AddBehaviour<Ui::Hud::CurrencyPanelView>(tweens, scheduler);
            currency.Coins = RefTo(object.CreateChild("Coins").AddBehaviour<Platform::Ui::Label>());
            Platform::Engine::SceneObject& energy = object.CreateChild("EnergyContainer");
            currency.EnergyContainer = energy.GetRef();
            currency.Energy = RefTo(energy.CreateChild("Energy").AddBehaviour<Platform::Ui::Label>());
            currency.EnergyRemain = RefTo(energy.CreateChild("EnergyRemain").AddBehaviour<Platform::Ui::Label>());
            currency.EnergyFreeContainer = object.CreateChild("EnergyFreeContainer").GetRef();
            currency.AddCoinsButton = RefTo(object.CreateChild("AddCoinsButton").AddBehaviour<Platform::Ui::Button>());
        });
        assets.RegisterTemplate(std::string(Stations::Ui::StationAdditionalSlotPanelAddress),
                                [&, this](Platform::Engine::SceneObject& object) {
                                    // Captures the view each time the template is built, which is
                                    // the tests' only way to the buttons and labels. Until the
                                    // first offer window is opened the pointer stays null.
                                    view = &Stations::Ui::BuildStationAdditionalSlotPanel(object, tweens, scheduler);
                                });
        // Filed under its own alias, so it never turns up among the products of a slot.
        aliases.rows["Map.Movement"].push_back(std::make_shared<Offer>("Map.Movement.Energy", EPurchaseMethod::Currency,
                                                                       1, std::vector<Trade::ItemRecord>{}));
        refills.Items.push_back({Trade::TradeItemId("Currency.Energy"), true, 10, 90, 1, {}});

        // Interfaces are bound to the fixture's own members, so the calls made by the code under
        // test land in the very objects the tests read afterwards.
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Ui::IShopOpener>(shop);
        container.BindInstance<Zelk::BbCode::IBbCodeFormatter>(formatter);
        container.BindInstance(processor);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance<TradeImplementation::IProductAliasController>(aliases);
        container.BindInstance(parts.structures);
        container.BindInstance(parts.sharedProvider);
        container.BindInstance<Trade::IInventory>(trade);
        container.BindInstance<Zelk::Localization::ILocalization>(parts.texts);
        container.BindInstance(refills);
        container.BindInstance(currencyPresenter);
        container.BindInstance(shopPresenter);
        container.BindInstance<Platform::Engine::ITime>(time);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBackPanel");
        scene.BindPanel<Ui::Hud::CurrencyPanel>("Ui/CurrencyPanel");
        scene.BindPanel<Stations::Ui::StationAdditionalSlotPanel>(
            std::string(Stations::Ui::StationAdditionalSlotPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<Stations::Ui::StationAdditionalSlotWindow>();
        // Puts "Main" at the bottom of the window stack; Top() returning that name is how the
        // tests see that the offer has closed.
        OpenMainWindow(scene, controller);

        // The player's Payer cohort is what the ".Payer" ending of the expected description keys
        // goes back to.
        SharedEntity* player = parts.shared.CreateEntity();
        player->isPlayer(true);
        player->AddCohort({TradeImplementation::ECohortType::Payer, {}});
        // Ten of each slot item is ample: the largest purchase here takes two units.
        trade.counts = {
            {"Station.Slot.Additional", 10}, {"Station.Slot.Temporary.Time", 10}, {"Station.Slot.Temporary.Runs", 10}};
        // Two locked slots are needed: one test opens both with a single purchase, another gives
        // the second a different alias.
        workbench = &Workbench(2);
    }
    // The scene is ended first and the views are destroyed after it, both while every member is
    // still alive, since members are destroyed only after this body.
    ~SlotOffer() override {
        scene.EndScene();
        parts.views.DestroyAll();
    }

    // A workbench of level 3 with one slot of its own and the given locked slots, all sold by Alias.
    StructureEntity& Workbench(std::int32_t locked) {
        StructureEntity& station = *parts.structures.CreateEntity();
        station.AddStation(Stations::StationId("Station.Workbench"));
        station.AddStationLevel(3);
        // The id takes the counter before it is raised and the name after it, so the fixture's
        // first station has id 50 and the name "Outdoor.Workbench51".
        station.AddId(InstanceId{nextId++});
        station.AddName("Outdoor.Workbench" + std::to_string(nextId));
        // The total counts open and locked slots together: two locked ones give 3. With one slot
        // open from the start, the first slot sold is number 2 and the next number 3.
        station.AddSlots(1 + locked);
        // Each locked slot is its own copy of the entry, held in a shared vector, so a test can
        // change the alias of one slot without touching the others.
        station.AddLockedSlots(std::make_shared<std::vector<Stations::StationProduct>>(
            static_cast<std::size_t>(locked), Stations::StationProduct{Trade::ProductAliasId(Alias)}));
        station.AddUnlockedSlots(0);
        // Both lists exist from the start, though empty, because Times() and Runs() dereference
        // them without a check.
        station.AddTemporaryUnlockedSlots(std::make_shared<std::vector<double>>(),
                                          std::make_shared<std::vector<std::int32_t>>());
        return station;
    }
    // Registers one offer twice: under the alias, where the panel finds what to show, and by id in
    // the database handed to the processor. Call it before opening the window, and mind the order
    // of calls, since it becomes the order of the row.
    void Product(const std::string& id, EPurchaseMethod method, double amount, std::vector<Trade::ItemRecord> records,
                 bool offered = true) {
        auto offer = std::make_shared<Offer>(id, method, amount, std::move(records));
        if (offered) aliases.rows[Alias].push_back(offer);
        products.Add(Trade::ProductId(id), offer);
    }
    // Opening and closing windows takes several frames, so the helpers that open or press step the
    // scene before the test looks at the result.
    void Frames(int count = 20) { scene.Frames(count); }
    void OpenOn(StructureEntity& station) {
        opener.OpenWindow<Stations::Ui::StationAdditionalSlotWindow, StructureEntity*>(
            &station, Tarvesk::Windows::EOpenWindowType::Default);
        Frames();
    }
    // The message names its station by id rather than by pointer, which lets a test aim it at a
    // station that does not exist.
    DeferredMessageEntity& Message(const InstanceId& target) {
        DeferredMessageEntity& message = *deferred.CreateEntity();
        message.AddTarget(target);
        message.isSelfSufficient(true);
        return message;
    }
    // The argument type selects the window's other way in: here the station has to be found
    // through the message's target, whereas OpenOn() passes it directly.
    void OpenWith(DeferredMessageEntity& message) {
        opener.OpenWindow<Stations::Ui::StationAdditionalSlotWindow, DeferredMessageEntity*>(
            &message, Tarvesk::Windows::EOpenWindowType::Default);
        Frames();
    }
    // The placeholder name avoids calling back() on an empty stack and makes a failed comparison
    // readable.
    std::string Top() const {
        const auto& stack = controller.Stack();
        return stack.empty() ? std::string("(none)") : stack.back()->Name();
    }
    bool Shows(const Platform::Engine::Ref<Platform::Ui::Button>& button) const {
        return button.Get() != nullptr && button.Get()->Owner().ActiveSelf();
    }
    // Shows() does not fit here because CoinsButton refers to a wrapper that holds the actual
    // button, as PressCoins() shows.
    bool CoinsShown() const {
        return view->CoinsButton.Get() != nullptr && view->CoinsButton.Get()->Owner().ActiveSelf();
    }
    float CoinsWidth() const {
        return view->CoinsButton.Get()->Owner().GetBehaviour<Platform::Ui::RectTransform>()->GetRect().width;
    }
    // The assertion on a missing button returns from this helper only; the test itself carries on.
    // After the click the frames run, so a window closed by it is already gone on return.
    void Press(const Platform::Engine::Ref<Platform::Ui::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->Click();
        Frames();
    }
    void PressCoins() { Press(view->CoinsButton.Get()->Button); }
    std::int32_t Unlocked(StructureEntity& station) const { return station.unlockedSlots().Value; }
    const std::vector<double>& Times(StructureEntity& station) const {
        return *station.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots;
    }
    const std::vector<std::int32_t>& Runs(StructureEntity& station) const {
        return *station.temporaryUnlockedSlots().TemporaryUnlockedRunsSlots;
    }
    // The recorded calls add up over a whole test, so in a loop over several cases the last entry
    // belongs to the current one.
    std::vector<std::string> SlotEvents() const {
        std::vector<std::string> found;
        for (const std::string& call : parts.sent.calls)
            if (call.find("StationSlotUnlock") != std::string::npos) found.push_back(call);
        return found;
    }

    // Declaration order matters from here on: members are built top to bottom and destroyed in
    // reverse. The scene comes first because the controller and parts are given pieces of it, and
    // the processor follows the members it is constructed from.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiWorld parts{&scene.dudero, &scene.engine.host};
    Indexed<DeferredMessageContext> deferred;
    Aliases aliases;
    HeldStore store;
    TradeCounts trade;
    ShopCalls shop;
    KeyFormatter formatter;
    TradeImplementation::ProductDatabase products;
    Support::Analytics::RecordingAttribution attribution;
    CoinReports coins{Ecs::Analytics::PurchaseCurrencyAnalyticsNeeds{parts.analytics, parts.statistics, attribution}};
    Support::Analytics::RecordingCohortAnalytics cohorts;
    RefillingItems::RefillingItemDatabase refills;
    Ui::Hud::CurrencyPanelPresenter currencyPresenter;
    Ui::Store::ShopPanelPresenter shopPresenter;
    CommonPanels::FakeTime time;
    Stations::Ui::StationAdditionalSlotProcessor processor{Stations::Ui::StationAdditionalSlotProcessorNeeds{
        products, store, parts.analytics, coins, cohorts, parts.clock, parts.structures, trade}};
    Stations::Ui::StationAdditionalSlotPanelView* view = nullptr;
    StructureEntity* workbench = nullptr;
    std::int32_t nextId = 50;
};

// The purchase is carried out as two rounds. Each takes one item from the inventory, raises the
// unlocked count (0 to 1, then 1 to 2) and sends its reports with the number of the slot just
// opened, 2 and then 3.
TEST_F(SlotOffer, ACoinSlotOfQuantityTwoOpensTwoSlotsOneUnitAtATimeWithIncreasingSlotNumbers) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 2)});
    OpenOn(*workbench);
    ASSERT_EQ(Top(), "StationAdditionalSlot");
    PressCoins();
    // The offer closes on the press, before the store has answered, so the result is handled
    // without an open window.
    EXPECT_EQ(Top(), "Main");
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Slot.Coins"}));
    store.Answer(EPurchaseResult::Success);
    EXPECT_EQ(Unlocked(*workbench), 2);
    EXPECT_EQ(trade.removed, (std::vector<std::string>{"Station.Slot.Additional 1", "Station.Slot.Additional 1"}));
    EXPECT_EQ(coins.calls, (std::vector<std::string>{"10 Slot.Coins Station.Workbench_2", "11 Slot.Coins",
                                                     "10 Slot.Coins Station.Workbench_3", "11 Slot.Coins"}));
    // The cohort report goes out once per purchase, not once per opened slot.
    ASSERT_EQ(cohorts.Calls().size(), 1u);
    EXPECT_NE(cohorts.Calls()[0].find("Slot.Coins"), std::string::npos) << cohorts.Calls()[0];
}

TEST_F(SlotOffer, AnAdvertProductOpensASlotForItsTimeOrRunsAndDescribesIt) {
    struct Case {
        const char* item;
        std::int32_t quantity;
        const char* description;
        std::vector<double> times;
        std::vector<std::int32_t> runs;
    };
    // Read once for all cases, so the expected end times hold as long as the test clock stands
    // still.
    const double now = static_cast<double>(parts.clock.now);
    // The time text counts whole hours, rounded down: 7200 seconds reads 2, and 5400 seconds, an
    // hour and a half, reads 1. The stored value keeps the full seconds. Runs are shown and stored
    // as they are.
    const Case cases[] = {
        {"Station.Slot.Temporary.Time", 7200, "[Ui.Station.AdditionalSlotTimeDescription.Payer] 2", {now + 7200}, {}},
        {"Station.Slot.Temporary.Time", 5400, "[Ui.Station.AdditionalSlotTimeDescription.Payer] 1", {now + 5400}, {}},
        {"Station.Slot.Temporary.Runs", 3, "[Ui.Station.AdditionalSlotCountDescription.Payer] 3", {}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.quantity));
        // Drops the previous case's product, which would otherwise be offered next to the new one.
        // The station is new as well, because the earlier one has already used its only locked
        // slot.
        aliases.rows[Alias].clear();
        const std::string id = "Slot.Ads." + std::to_string(c.quantity);
        Product(id, EPurchaseMethod::Advertise, 1, {Record(c.item, c.quantity)});
        StructureEntity& station = Workbench(1);
        OpenOn(station);
        EXPECT_EQ(view->Description.Get()->Text(), c.description);
        EXPECT_TRUE(Shows(view->AdvertiseButton));
        EXPECT_FALSE(CoinsShown());
        Press(view->AdvertiseButton);
        EXPECT_EQ(Top(), "Main");
        store.Answer(EPurchaseResult::Success);
        // A timed slot is stored as the moment it ends, now + 7200 for instance, not as a
        // duration; a slot limited by runs is stored as its count. Each kind leaves the other list
        // empty.
        EXPECT_EQ(Times(station), c.times);
        EXPECT_EQ(Runs(station), c.runs);
        // One unit is removed whatever the quantity: here the quantity measures time or runs, not
        // the number of slots.
        EXPECT_EQ(trade.removed.back(), std::string(c.item) + " 1");
        ASSERT_FALSE(SlotEvents().empty());
        EXPECT_NE(SlotEvents().back().find("{\"Slot\": \"2\", \"Station.Workbench\": \"2\"}"), std::string::npos)
            << SlotEvents().back();
    }
}

// Both buttons are visible in either order, yet the width differs: a currency product in last
// place leaves the coin button double, an advert after it makes it single.
TEST_F(SlotOffer, TheLastProductDecidesTheCoinButtonsSize) {
    const struct {
        std::vector<EPurchaseMethod> order;
        float width;
    } cases[] = {
        {{EPurchaseMethod::Advertise, EPurchaseMethod::Currency}, Ui::Styles::UiButtonBehaviour::DoubleWidth},
        {{EPurchaseMethod::Currency, EPurchaseMethod::Advertise}, Ui::Styles::UiButtonBehaviour::SingleWidth},
    };
    // Runs on across the cases, giving ids Slot.0 to Slot.3, so no id enters the product database
    // twice.
    int n = 0;
    for (const auto& c : cases) {
        aliases.rows[Alias].clear();
        for (EPurchaseMethod method : c.order)
            Product("Slot." + std::to_string(n++), method, 25, {Record("Station.Slot.Temporary.Time", 3600)});
        OpenOn(*workbench);
        EXPECT_TRUE(Shows(view->AdvertiseButton));
        EXPECT_TRUE(CoinsShown());
        EXPECT_FLOAT_EQ(CoinsWidth(), c.width);
        EXPECT_EQ(view->CoinsCount->Text(), "25");
        // No purchase is made here, so nothing else closes the offer before the next case opens
        // its own.
        opener.BackWindow();
        Frames();
    }
}

// Only a coin purchase that fails for lack of currency leads to the shop, opened at the coins
// category. For an advert the same result does nothing, just like a plain failure.
TEST_F(SlotOffer, PurchaseResultsOtherThanSuccessOpenTheShopOrNothing) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 1)});
    Product("Slot.Ads", EPurchaseMethod::Advertise, 1, {Record("Station.Slot.Temporary.Time", 60)});
    OpenOn(*workbench);
    PressCoins();
    store.Answer(EPurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(shop.calls,
              (std::vector<std::string>{"Open " + std::to_string(static_cast<int>(Trade::EProductCategory::Coins))}));
    // Every press closes the offer, so each further result needs a newly opened window.
    OpenOn(*workbench);
    Press(view->AdvertiseButton);
    store.Answer(EPurchaseResult::Failure);
    OpenOn(*workbench);
    Press(view->AdvertiseButton);
    store.Answer(EPurchaseResult::NotEnoughCurrency);
    // Still the single opening from the coin purchase; neither advert result added one.
    EXPECT_EQ(shop.calls.size(), 1u);
    EXPECT_EQ(Unlocked(*workbench), 0);
    EXPECT_TRUE(Times(*workbench).empty());
    EXPECT_TRUE(trade.removed.empty());
    EXPECT_TRUE(cohorts.Calls().empty());
}

// Declining counts as dealing with the message: it is incomplete while the offer is open and
// complete once the window is closed, with nothing bought.
TEST_F(SlotOffer, TheCloseButtonGoesBackOneWindowAndCompletesTheDeferredMessage) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 1)});
    DeferredMessageEntity& message = Message(workbench->id().Value);
    OpenWith(message);
    ASSERT_EQ(Top(), "StationAdditionalSlot");
    EXPECT_FALSE(message.isComplete());
    DuderoEntity* window = DuderoContextExtensions::Find(scene.dudero, "Root.StationAdditionalSlot");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    // The window was given only the message, so this link shows that the station was found through
    // the target id.
    EXPECT_EQ(window->linkStructure().Id, workbench->id().Value);
    DuderoEntity* close = DuderoContextExtensions::Find(scene.dudero, "Root.StationAdditionalSlot.Panel.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->joint().Value, "Root.Hud");
    // The advert button has its entity even though only a coin product is on offer; the products
    // affect whether a button is shown, not whether it is registered.
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.StationAdditionalSlot.Panel.AdButton"), nullptr);
    Press(view->CloseButton);
    EXPECT_EQ(Top(), "Main");
    EXPECT_TRUE(message.isComplete());
    EXPECT_TRUE(store.bought.empty());
}

TEST_F(SlotOffer, AStaleOfferClosesAtOnceCompletesItsMessageAndLogsBuyingNothing) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 1)});
    // Two ways for an offer to be out of date when it opens: the station's one locked slot is
    // already unlocked, or the target id belongs to no station. Ids start at 50 and rise by one,
    // so 999 is never reached here.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "station gone" : "no locked slot left");
        StructureEntity& station = Workbench(1);
        station.ReplaceUnlockedSlots(1);
        DeferredMessageEntity& message = Message(gone ? InstanceId{999} : station.id().Value);
        // Created just before the window opens, so the single error counted below comes from this
        // attempt.
        Platform::LogCapture capture;
        OpenWith(message);
        EXPECT_EQ(Top(), "Main");
        EXPECT_TRUE(message.isComplete());
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        // The panel was built even though the window closed at once, so the view can be read; both
        // purchase buttons have to be inactive.
        EXPECT_FALSE(view->AdvertiseButton.Get()->Owner().ActiveSelf());
        EXPECT_FALSE(CoinsShown());
        EXPECT_TRUE(store.bought.empty());
    }
}

TEST_F(SlotOffer, APurchaseEndingAfterItsStationIsGoneLogsAndChangesNothing) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 1)});
    Product("Slot.Ads", EPurchaseMethod::Advertise, 1, {Record("Station.Slot.Temporary.Time", 60)});
    for (const bool advert : {false, true}) {
        SCOPED_TRACE(advert ? "advert" : "coins");
        StructureEntity& station = Workbench(1);
        OpenOn(station);
        if (advert)
            Press(view->AdvertiseButton);
        else
            PressCoins();
        // A new id makes the station impossible to find by its old one, while the entity stays
        // alive for the checks below. The counter stands at 52 in the first round and 53 in the
        // second, giving 952 and 953, which no other station has.
        station.ReplaceId(InstanceId{900 + nextId});
        Platform::LogCapture capture;
        store.Answer(EPurchaseResult::Success);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_EQ(Unlocked(station), 0);
        EXPECT_TRUE(Times(station).empty());
    }
    // With no station to receive the slot, even a successful purchase takes nothing from the
    // inventory and sends neither coin nor cohort reports.
    EXPECT_TRUE(trade.removed.empty());
    EXPECT_TRUE(coins.calls.empty());
    EXPECT_TRUE(cohorts.Calls().empty());
}

TEST_F(SlotOffer, EachOfferTakesTheNextLockedSlotAndItsIcon) {
    Product("Slot.Coins", EPurchaseMethod::Currency, 50, {Record("Station.Slot.Additional", 1)});
    // Index 1 is the second locked slot. Its new alias has no row, so that slot has nothing to
    // sell, which tells the two offers apart.
    workbench->lockedSlots().Slots->at(1).Id = Trade::ProductAliasId("Other.Alias");
    OpenOn(*workbench);
    ASSERT_TRUE(view->Icon->GetSprite());
    EXPECT_EQ(view->Icon->GetSprite()->Name(), "Station.Workbench3");
    // Held across both openings, so the later checks rely on the container giving the window this
    // same panel.
    auto& panel = scene.container.Resolve<Stations::Ui::StationAdditionalSlotPanel>();
    ASSERT_TRUE(panel.Offered());
    EXPECT_EQ(panel.Offered()->Id.Value(), Alias);
    PressCoins();
    store.Answer(EPurchaseResult::Success);
    OpenOn(*workbench);
    ASSERT_TRUE(panel.Offered());
    // The number of unlocked slots picks the entry: 0 led to the first alias, and after the
    // purchase 1 leads to the second.
    EXPECT_EQ(panel.Offered()->Id.Value(), "Other.Alias");
    // A slot without products still opens its offer, only without the coin button.
    EXPECT_FALSE(CoinsShown());
}

} // namespace

} // namespace StationAdditionalSlotTest
