// The drawing tube's popup on a window stack: the tube used up once on opening, the roll drawn and
// saved, one reroll button at a time (the advert once per opening, then coins at a price that grows
// with each coin reroll), a failed purchase that changes nothing, and the six parameter rows.

#include "ui/stations/DrawingWindow.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/CellStores.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/AssetSystem.h"
#include "support/economy/CountingInventory.h"
#include "support/economy/MethodProduct.h"
#include "support/items/FakeItems.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/stations/DrawingPanelModel.h"
#include "ui/stations/OpenedItemsLearn.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsAnalytics.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace DrawingWindowTest {
namespace {

using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;
using Ui::Drawings::DrawingRollResult;
using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ItemId;

// The tests run the real window stack, panel model, presenter and purchase processor in one scene,
// with recording fakes standing at the edges: rolls, products, purchases and analytics. A test
// queues rolls, opens a tube through the stack, clicks buttons by element name and then answers
// the held purchase by hand. Results are read back from the panel's elements, from the presenter
// and from the lists the fakes keep. Order matters: rolls are queued before the step that draws
// them, and a purchase can be answered after a click has made one.
constexpr const char* PanelName = "Root.Drawing.DrawingPanel";

// Rolls the drawings the test lines up, in turn; writes down each roll and each taking back.
class ScriptedTubes final : public Ui::Drawings::IDrawingsOpenProcessor {
public:
    // The call is written down before the queue is checked, so a roll nobody lined up still
    // appears in calls. It then throws rather than inventing a drawing. Results are handed out
    // front first and used once.
    DrawingRollResult RollDrawing(const ItemId& tube) override {
        calls.push_back("roll " + tube.Value());
        if (next.empty()) throw Platform::Exception("no roll lined up");
        DrawingRollResult roll = next.front();
        next.pop_front();
        return roll;
    }
    // The flag decides the wording: a roll of Drawing.Saw with InInventory false is recorded as
    // "take back Drawing.Saw from mailbox", which lets a test check where the drawing was taken
    // from.
    void RemoveDrawing(const DrawingRollResult& roll) override {
        calls.push_back("take back " + roll.ItemId.Value() + (roll.InInventory ? " from inventory" : " from mailbox"));
    }
    std::deque<DrawingRollResult> next;
    std::vector<std::string> calls;
};

// Every drawing opens "<drawing>.Item", shown under its own id.
class OpenedItems final : public StationUiTests::AOpenedItemsLearn {
public:
    // Drawing.Axe gives the item Drawing.Axe.Item with the icon Drawing.Axe. The fixture adds the
    // matching item kinds to its table for four drawings, so a test that brings in a fifth should
    // add its kind there too.
    Ui::Drawings::OpenedItemData GetOpenedItemData(const ItemId& drawing) const override {
        Ui::Drawings::OpenedItemData data;
        data.ItemId = ItemId(drawing.Value() + ".Item");
        data.DrawingIcon = drawing.Value();
        data.LocalizedName = drawing.Value() + ".Item.Name";
        data.LocalizedDescription = drawing.Value() + ".Item.Description";
        return data;
    }
};

// Both events go into one list so their order can be checked. The prefix names the method called,
// not the way of paying: an advert reroll leaves "advert Tube.Wood" and then "coins
// Product.RerollDrawing.Ads".
class RerollAnalytics final : public Ui::Drawings::IDrawingsAnalytics {
public:
    void SendAdReroll(const ItemId& tube) override { sent.push_back("advert " + tube.Value()); }
    void SendTubeCoinsAnalytics(const Trade::IProduct& product) override {
        sent.push_back("coins " + product.Id().Value());
    }
    void SendDrawingLearned(const ItemId&) override {}
    std::vector<std::string> sent;
};

class RerollAliases final : public TradeImplementation::IProductAliasController {
public:
    // The alias is ignored and the first product is returned, so products must hold at least one
    // entry whenever this is called.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId&) const override { return *products.front(); }
    // Any alias other than RerollDrawing finds nothing, so asking under a wrong name looks the
    // same as having no products. The pointers are borrowed from the shared pointers in products;
    // a product taken out of that list must be held elsewhere while its pointer is in use.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        if (alias.Value() == "RerollDrawing")
            for (const auto& product : products) found.push_back(product.get());
        return found;
    }
    std::vector<std::shared_ptr<Support::Economy::MethodProduct>> products;
};

// Keeps each purchase for the test to answer with the product the store would sell.
class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    // The callback is stored and not run, so the popup stays in its waiting state until the test
    // calls Answer. Another purchase before that replaces the stored callback, though bought keeps
    // both entries.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        last = std::move(callback);
    }
    // The count becomes part of the record, so buying three coin rerolls reads
    // "Product.RerollDrawing.Coins x3" while the overload without a count records the bare id.
    void Buy(const Trade::ProductId& id, std::int32_t count,
             TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value() + " x" + std::to_string(count));
        last = std::move(callback);
    }
    void Answer(EPurchaseResult result, const Trade::IProduct& sold) {
        // A fatal assertion leaves just this helper: the test is marked as failed, but the caller
        // carries on with its next line.
        ASSERT_TRUE(last) << "nothing was bought";
        // The callback is moved out and the slot cleared before it runs. If it starts another
        // purchase, that new callback stays in last instead of being wiped afterwards.
        auto callback = std::move(last);
        last = nullptr;
        callback(sold, result);
    }
    std::vector<std::string> bought;
    TradeImplementation::PurchaseResultEvent last;
};

// Fills as many rows as it is told, asking the provider for each.
class RowsDrawer final : public Stations::Ui::IBlueprintInfoDrawer {
public:
    bool Accept(const Zelk::Storekeeper::Item&, Stations::Ui::EDrawerType type) override {
        return type == Stations::Ui::EDrawerType::Craft;
    }
    void Draw(const Zelk::Storekeeper::Item&, const Zelk::Storekeeper::Item&,
              Stations::Ui::IParameterDrawerProvider& provider) override {
        // Each request takes one row from the provider, and the returned row is left unfilled
        // because the tests look at visibility alone. An exception from the provider passes
        // straight through to the caller.
        for (int i = 0; i < rows; ++i) provider.GetParameterDrawer();
    }
    int rows = 2;
};

// Lines below or above the Error level are skipped, so a matching text logged as a warning does
// not count.
bool Logged(const Platform::LogCapture& capture, const std::string& part) {
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
}

// The count goes into the record itself. The advert and coins products carry 1, while a sold
// product carries the number bought, which makes it visible which of the two records a reroll is
// charged by.
Trade::Outcome Rerolls(std::int32_t count) {
    return Trade::Outcome(
        Trade::ItemRecord{Trade::TradeItemIdKeys::DrawingReroll, Trade::ETradeItemType::Currency, "", count});
}

class DrawingPopup : public ::testing::Test {
protected:
    DrawingPopup() {
        items.InitializeEntityIndices();
        for (const char* id : {"Drawing.Axe.Item", "Drawing.Saw.Item", "Drawing.Bow.Item", "Drawing.Hoe.Item"})
            table.AddKind(Support::Items::Kind(id, 1));
        // The template is registered under the same address the panel is bound to further down;
        // the two must agree for the panel to be built from it.
        scene.engine.assets.RegisterTemplate(std::string(Ui::Drawings::DrawingPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Stations::Ui::BuildDrawingPanel(object, scene.tweens, scene.scheduler);
                                             });
        scene.AddViewTemplate("Ui/BackgroundPanel", "BackgroundPanel");
        auto& container = scene.container;
        // The controller and the opener are bound under their interfaces as existing objects, so
        // the window code works on the very instances the tests inspect.
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(stack);
        container.BindInstance(model);
        container.BindInstance(presenter);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::Drawings::DrawingPanel>(std::string(Ui::Drawings::DrawingPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<Ui::Drawings::DrawingWindow>();
        // The main window goes on the stack first, after the bindings it and the popup need. It is
        // what remains on top when the popup is closed with OK.
        StationUiTests::OpenMainWindow(scene, controller);
        aliases.products = {advert, coins};
    }
    // The controller, presenter and model are declared after the scene and so are destroyed before
    // it. Ending the scene in the destructor's body lets its windows and panels go while those
    // members still exist.
    ~DrawingPopup() override { scene.EndScene(); }

    // A tube in a cell of its own, n of it.
    ItemsEntity& Tube(const std::string& id, std::int32_t quantity = 1) {
        // The counter is raised first, so the first tube gets cell 1 and the second cell 2. The
        // same number serves as the item instance's number, which keeps two tubes of one kind
        // apart.
        const CellId cellId(++nextCell);
        auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(cellId, Zelk::Storekeeper::ContainerId(1), nextCell);
        cell->Set(Zelk::Storekeeper::ItemInstanceId(ItemId(id), nextCell), quantity);
        cells.Add(cell);
        ItemsEntity& entity = *items.CreateEntity();
        // The entity carries just the item id and the cell id. The quantity lives in the cell,
        // which is why InCell looks there and why a cell can be emptied behind the entity's back.
        entity.AddItemId(ItemId(id));
        entity.AddCellId(cellId);
        return entity;
    }
    std::int32_t InCell(const ItemsEntity& tube) { return cells.Get(tube.cellId().Id)->Quantity(); }
    void Open(ItemsEntity& tube) {
        // The entity is passed by pointer and stays owned by the items context.
        stack.OpenWindow<Ui::Drawings::DrawingWindow, ItemsEntity*>(&tube, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
    }
    // The suffix includes its dot: ".Icon" looks for Root.Drawing.DrawingPanel.Icon. The result is
    // null when no element has that name.
    DuderoEntity* Part(const std::string& suffix) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, PanelName + suffix);
    }
    // A hidden button fails the test here, so each click also checks that the player could have
    // pressed it. Handlers are called directly, without simulated input.
    void Click(const std::string& suffix) {
        DuderoEntity* button = Part(suffix);
        ASSERT_NE(button, nullptr) << suffix;
        ASSERT_TRUE(button->isVisible()) << suffix << " is hidden";
        for (const auto& click : button->onClickedSubscribers().List) click(*button);
    }
    // Which reroll button shows: "advert", "coins" or "both"/"none".
    std::string RerollButton() {
        const bool ad = Part(".ChangeForAdButton")->isVisible();
        const bool cash = Part(".ChangeForCoinsButton")->isVisible();
        // Naming the two unwanted states, both and none, makes a failed comparison say what was on
        // screen.
        return ad && cash ? "both" : ad ? "advert" : cash ? "coins" : "none";
    }
    std::string Top() const {
        const auto& windows = controller.Stack();
        return windows.empty() ? std::string("(none)") : windows.back()->Name();
    }
    // The coin price times the count, as the purchaser would sell it.
    Support::Economy::MethodProduct& Sold(std::int32_t count) {
        // Sold(3) costs 150 and carries three rerolls. The product is kept in sold, so the
        // returned reference stays valid when later products make the vector grow.
        sold.push_back(std::make_shared<Support::Economy::MethodProduct>(
            "Product.RerollDrawing.Coins", EPurchaseMethod::Currency, 50.0 * count, Rerolls(count)));
        return *sold.back();
    }

    // Declared before the scene: the scene's windows and panels hold on to these until it ends.
    ItemsContext items;
    Zelk::Storekeeper::CellsDatabase cells;
    std::int32_t nextCell = 0;
    Support::Items::CountingItemsDatabase table;
    ScriptedTubes tubes;
    OpenedItems opened;
    RerollAnalytics analytics;
    RerollAliases aliases;
    HeldPurchaser purchaser;
    Support::Economy::TradeCounts trade;
    Support::Persistence::NullSaveFacade saves;
    RowsDrawer drawer;
    std::shared_ptr<Support::Economy::MethodProduct> advert = std::make_shared<Support::Economy::MethodProduct>(
        "Product.RerollDrawing.Ads", EPurchaseMethod::Advertise, 0.0, Rerolls(1));
    std::shared_ptr<Support::Economy::MethodProduct> coins = std::make_shared<Support::Economy::MethodProduct>(
        "Product.RerollDrawing.Coins", EPurchaseMethod::Currency, 50.0, Rerolls(1));
    std::vector<std::shared_ptr<Support::Economy::MethodProduct>> sold;

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade stack{controller};
    // The order of these members is the order of construction: the purchase processor takes the
    // presenter, and the model takes the stack, presenter, parameters and purchase processor.
    Ui::Drawings::DrawingPanelPresenter presenter;
    Ui::Drawings::DrawingItemParameterDrawerProvider parameters{{scene.dudero, {&drawer}, table}};
    Ui::Drawings::DrawingsPurchaseProcessor purchase{{analytics, aliases, trade, purchaser, presenter, tubes}};
    Ui::Drawings::DrawingPanelModel model{{stack, presenter, tubes, opened, parameters, purchase, cells, saves}};
};

TEST_F(DrawingPopup, OpeningUsesTheTubeUpOnceAndDrawsTheRollWithTheAdvertOffered) {
    // Two tubes are put in so that using one leaves 1; a popup that emptied the whole cell would
    // leave 0 and be noticed.
    ItemsEntity& tube = Tube("Tube.Wood", 2);
    tubes.next = {{ItemId("Drawing.Axe"), true}};
    Open(tube);
    ASSERT_EQ(Top(), "Drawing");
    EXPECT_EQ(InCell(tube), 1) << "one tube used";
    EXPECT_EQ(tubes.calls, std::vector<std::string>{"roll Tube.Wood"});
    EXPECT_EQ(presenter.CurrentDrawingTube.Value(), ItemId("Tube.Wood"));
    EXPECT_EQ(Part(".Icon")->iconId().Value, "Drawing.Axe");
    EXPECT_EQ(Part(".ItemName")->localizationKey().Value, "Drawing.Axe.Item.Name");
    EXPECT_EQ(Part(".ItemDescription")->localizationKey().Value, "Drawing.Axe.Item.Description");
    EXPECT_EQ(RerollButton(), "advert");
    // The coin price is already filled in while its button is still hidden behind the advert.
    EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, 50);
    EXPECT_TRUE(Part(".ContainerScale")->boolean().Value);
    // The drawer's two rows show, the other four stay hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Part(".Parameter." + std::to_string(i))->isVisible(), i < 2) << "row " << i;
    EXPECT_GE(saves.saves, 1) << "the roll is saved";
}

TEST_F(DrawingPopup, TheAdvertRerollGoesOnceThenCoinsAtAPriceThatGrowsWithEachReroll) {
    ItemsEntity& tube = Tube("Tube.Wood");
    // Five rolls are needed: one for the opening, one for the advert and three for the coins.
    // Drawing.Saw went to the mailbox, so the taking back is seen from both places.
    tubes.next = {{ItemId("Drawing.Axe"), true},
                  {ItemId("Drawing.Saw"), false},
                  {ItemId("Drawing.Bow"), true},
                  {ItemId("Drawing.Hoe"), true},
                  {ItemId("Drawing.Axe"), true}};
    trade.Add(Trade::TradeItemIdKeys::DrawingReroll, 10);
    Open(tube);
    Click(".ChangeForAdButton");
    EXPECT_EQ(purchaser.bought, std::vector<std::string>{"Product.RerollDrawing.Ads"});
    purchaser.Answer(EPurchaseResult::Success, *advert);
    EXPECT_EQ(RerollButton(), "coins") << "the advert reroll is gone until the next opening";
    EXPECT_EQ(Part(".Icon")->iconId().Value, "Drawing.Saw");
    // The advert reroll reports twice, first by tube and then by product.
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{"advert Tube.Wood", "coins Product.RerollDrawing.Ads"}));

    struct Step {
        std::int32_t count;
        std::int32_t shownCost;
        const char* drawing;
    };
    // The first step still has count 1 and price 50, so the advert reroll before it did not raise
    // the price. From then on the price is 50 times the count, and each success adds one to the
    // count.
    const Step steps[] = {{1, 50, "Drawing.Bow"}, {2, 100, "Drawing.Hoe"}, {3, 150, "Drawing.Axe"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, step.shownCost);
        Click(".ChangeForCoinsButton");
        EXPECT_EQ(purchaser.bought.back(), "Product.RerollDrawing.Coins x" + std::to_string(step.count));
        purchaser.Answer(EPurchaseResult::Success, Sold(step.count));
        EXPECT_EQ(presenter.RerollCount.Value(), step.count + 1);
        EXPECT_EQ(Part(".Icon")->iconId().Value, step.drawing);
        EXPECT_EQ(RerollButton(), "coins");
    }
    EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, 200);
    // One reroll item per reroll, by the base product's record, never times the count.
    EXPECT_EQ(trade.Count(Trade::TradeItemIdKeys::DrawingReroll), 6);
    // Each reroll takes the last roll back from where it went, and rolls the same tube.
    EXPECT_EQ(tubes.calls,
              (std::vector<std::string>{"roll Tube.Wood", "take back Drawing.Axe from inventory", "roll Tube.Wood",
                                        "take back Drawing.Saw from mailbox", "roll Tube.Wood",
                                        "take back Drawing.Bow from inventory", "roll Tube.Wood",
                                        "take back Drawing.Hoe from inventory", "roll Tube.Wood"}));
    EXPECT_EQ(InCell(tube), 0) << "the tube is used up once, on opening";
    EXPECT_GE(saves.saves, 5) << "every roll is saved";
}

TEST_F(DrawingPopup, AFailedPurchaseKeepsTheRollTheCountAndTheAdvert) {
    ItemsEntity& tube = Tube("Tube.Wood");
    tubes.next = {{ItemId("Drawing.Axe"), true}};
    Open(tube);
    // The second pass clicks the same button again, so it also shows that a failed purchase leaves
    // the button usable.
    for (EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        SCOPED_TRACE(static_cast<int>(result));
        Click(".ChangeForAdButton");
        purchaser.Answer(result, *advert);
        EXPECT_EQ(RerollButton(), "advert");
        EXPECT_EQ(presenter.RerollCount.Value(), 1);
        EXPECT_EQ(presenter.Result.Value().ItemId, ItemId("Drawing.Axe"));
    }
    EXPECT_EQ(tubes.calls, std::vector<std::string>{"roll Tube.Wood"});
    EXPECT_TRUE(analytics.sent.empty());

    // Nor does a coin reroll the player cannot pay for.
    tubes.next = {{ItemId("Drawing.Saw"), true}};
    // The advert reroll has to succeed first, because the coins button is hidden until then and
    // Click refuses a hidden button.
    Click(".ChangeForAdButton");
    purchaser.Answer(EPurchaseResult::Success, *advert);
    Click(".ChangeForCoinsButton");
    purchaser.Answer(EPurchaseResult::NotEnoughCurrency, Sold(1));
    EXPECT_EQ(presenter.RerollCount.Value(), 1);
    EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, 50);
    EXPECT_EQ(presenter.Result.Value().ItemId, ItemId("Drawing.Saw"));
}

TEST_F(DrawingPopup, AnotherTubeStartsAgainAtOneWithTheAdvert) {
    ItemsEntity& first = Tube("Tube.Wood");
    ItemsEntity& second = Tube("Tube.Iron");
    // The first three rolls belong to the wooden tube: opening, advert and coins. Opening the iron
    // tube draws the fourth, Drawing.Hoe.
    tubes.next = {{ItemId("Drawing.Axe"), true},
                  {ItemId("Drawing.Saw"), true},
                  {ItemId("Drawing.Bow"), true},
                  {ItemId("Drawing.Hoe"), true}};
    Open(first);
    Click(".ChangeForAdButton");
    purchaser.Answer(EPurchaseResult::Success, *advert);
    Click(".ChangeForCoinsButton");
    purchaser.Answer(EPurchaseResult::Success, Sold(1));
    // The count has to reach 2 here, or finding 1 after the second opening would prove nothing
    // about a reset.
    ASSERT_EQ(presenter.RerollCount.Value(), 2);
    Click(".OkButton");
    scene.Frames(20);
    EXPECT_EQ(Top(), "Main") << "OK goes back; the drawing stays the player's";

    Open(second);
    EXPECT_EQ(presenter.CurrentDrawingTube.Value(), ItemId("Tube.Iron"));
    EXPECT_EQ(presenter.RerollCount.Value(), 1);
    EXPECT_EQ(RerollButton(), "advert");
    EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, 50);
    EXPECT_EQ(Part(".Icon")->iconId().Value, "Drawing.Hoe");
    EXPECT_EQ(tubes.calls.back(), "roll Tube.Iron");
}

TEST_F(DrawingPopup, WithoutAnAdvertProductOnlyCoinsShowAndWithoutCoinsTheClickBuysNothing) {
    aliases.products = {coins};
    ItemsEntity& tube = Tube("Tube.Wood");
    tubes.next = {{ItemId("Drawing.Axe"), true}, {ItemId("Drawing.Saw"), true}};
    Open(tube);
    EXPECT_EQ(RerollButton(), "coins");

    // No coins product either: the cost is 0 and a coins click logs and buys nothing.
    aliases.products = {};
    // The count is already 1. Writing it again makes the panel work the price out anew from the
    // emptied list, so this step relies on an equal value still being announced.
    presenter.RerollCount.Value(1);
    EXPECT_EQ(Part(".ChangeForCoinsButton")->level().Value, 0);
    Platform::LogCapture capture;
    Click(".ChangeForCoinsButton");
    EXPECT_TRUE(purchaser.bought.empty());
    EXPECT_FALSE(purchaser.last);
    EXPECT_TRUE(Logged(capture, "RerollDrawing"));
    // Nor does an advert click on an alias without an advert product.
    purchase.OnChangeForAds();
    EXPECT_TRUE(purchaser.bought.empty());
    EXPECT_EQ(tubes.calls, std::vector<std::string>{"roll Tube.Wood"});
}

TEST_F(DrawingPopup, TheRerollProductsAreTheLastOfEachMethodAndTheBuysTakeTheFirst) {
    auto coinsLater = std::make_shared<Support::Economy::MethodProduct>("Product.RerollDrawing.Coins.Late",
                                                                        EPurchaseMethod::Currency, 70.0, Rerolls(1));
    auto advertLater = std::make_shared<Support::Economy::MethodProduct>("Product.RerollDrawing.Ads.Late",
                                                                         EPurchaseMethod::Advertise, 0.0, Rerolls(1));
    auto paid = std::make_shared<Support::Economy::MethodProduct>("Product.Paid", EPurchaseMethod::Paid, 1.0);
    // Each method appears twice, with a paid product between that belongs to neither. The lookup
    // ends on the later entries, whereas the purchases below name the earlier ones.
    aliases.products = {advert, coins, paid, advertLater, coinsLater};
    const Ui::Drawings::RerollProducts found = purchase.GetRerollProducts();
    EXPECT_EQ(found.Advert, advertLater.get());
    EXPECT_EQ(found.Coins, coinsLater.get());
    // No popup is open in this test; the count is set by hand, and the coins purchase takes it
    // over as x3.
    presenter.RerollCount.Value(3);
    purchase.OnChangeForAds();
    purchase.OnChangeForCoins();
    EXPECT_EQ(purchaser.bought,
              (std::vector<std::string>{"Product.RerollDrawing.Ads", "Product.RerollDrawing.Coins x3"}));
}

TEST_F(DrawingPopup, ASeventhParameterRowIsRefusedWithTheProvidersName) {
    ItemsEntity& tube = Tube("Tube.Wood");
    tubes.next = {{ItemId("Drawing.Axe"), true}};
    // Six is the number of rows the panel has, so the limit itself must still work before one more
    // is tried.
    drawer.rows = 6;
    Open(tube);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Part(".Parameter." + std::to_string(i))->isVisible()) << "row " << i;
    drawer.rows = 7;
    try {
        parameters.Draw(ItemId("Drawing.Axe.Item"), ItemId("Drawing.Axe.Item"), Stations::Ui::EDrawerType::Craft);
        // This records a failure and returns without throwing, so the handler below cannot mistake
        // it for the expected refusal.
        FAIL() << "a seventh row was handed out";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("DrawingItemParameterDrawerProvider"), std::string::npos);
    }
}

TEST_F(DrawingPopup, ATubeNoCellHoldsRollsNothing) {
    ItemsEntity& tube = Tube("Tube.Wood");
    // The cell stays in the database with nothing in it, while the entity still names the tube and
    // the cell.
    cells.Get(tube.cellId().Id)->Remove(1);
    Platform::LogCapture capture;
    Open(tube);
    // No roll is lined up either, so an attempt would both appear in calls and throw.
    EXPECT_TRUE(tubes.calls.empty()) << "no free drawing";
    EXPECT_EQ(presenter.Result.Value().ItemId, ItemId());
    EXPECT_TRUE(Logged(capture, "Tube.Wood"));
}

} // namespace
} // namespace DrawingWindowTest
