// The spinner and slot-machine panels over the spinner's own logic: the offer's advert, the
// spinner's row, the two slot machines, and the one roll each opening gives.

#include "SpinnerPanelsWorld.h"

#include "core/time/Clock.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/settings/GameSettings.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ui::Offers::SpinnerPanel;
using Ui::Offers::SpinnerRewardPanel;

// Fills the filler's place in the free container's processor and does nothing, so a claim changes
// only the cooldown in these tests.
class NoFiller final : public TradeImplementation::IOutcomeFiller {
public:
    void Finalize(const Trade::IProduct&) override {}
};

// Item i has quantity i + 1 and each has the same weight of 1, so a scripted draw between i and i
// + 1 picks item i. A draw of 3.5 over five items gives Currency.Coin3 with quantity 4.
std::vector<Trade::LootBoxItem> Items(int count, const std::string& prefix = "Currency.Coin") {
    std::vector<Trade::LootBoxItem> items;
    for (int i = 0; i < count; ++i) items.emplace_back(Trade::TradeItemId(prefix + std::to_string(i)), i + 1, 1.0f);
    return items;
}

// Members are built in the order they are declared and destroyed in reverse, and many take
// references to earlier ones, so moving a declaration can leave a controller with a member not yet
// built. The constructor then binds these same objects in the scene's container, so the panels and
// the tests see one inventory, one opener and one random source.
struct SpinnerPanels : ::testing::Test {
    SpinnerPanels() {
        Platform::Di::Container& container = scene.container;
        container.BindInstance(scene.engine.host);
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::GrayC3C3C3, SpinnerTests::Gray},
                                         {Ui::Styles::ETextType::Orange, SpinnerTests::Orange}};
        auto cell = container.Bind<Ui::Offers::SlotMachineItemBehaviour>();
        // Runs for each new cell and captures this, so cells can be made only while the fixture
        // lives.
        Platform::Di::FromComponentInNewTemplate(cell, [this](Platform::Engine::SceneObject& object) {
            Ui::Offers::BuildSlotMachineItemView(object, scene.tweens, &style);
        });
        // Each resolve must give a new cell; a shared one would put the same view in several
        // places of a reel.
        cell.AsTransient();
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.Bind<Ui::Offers::SlotMachineItem::Factory>();
        // The factory is resolved at once, so the cell, the icons and the factory itself have to
        // be bound above. The pool, the processor view and the processor then follow in this
        // order, as each is made from the one before.
        pool = std::make_unique<Ui::Offers::SlotMachineItem::Pool>(
            container.Resolve<Ui::Offers::SlotMachineItem::Factory>());
        processorView = std::make_unique<Ui::Offers::SlotMachineProcessorView>(
            Ui::Offers::SlotMachineProcessorViewNeeds{soundProvider, *pool});
        processor = std::make_unique<Ui::Offers::SlotMachineProcessor>(
            Ui::Offers::SlotMachineProcessorNeeds{holder, *processorView, random});
        shared.InitializeEntityIndices();
        // Six coins cover the longest list used here, five items, so each prize a controller looks
        // up has an entry.
        for (int i = 0; i < 6; ++i) Trade("Currency.Coin" + std::to_string(i));
        Trade("Key.Spin");

        // Each template is registered under the address its panel is bound with below; the two
        // must match for the panel to find its template on loading.
        RegisterTemplates();
        container.BindInstance(*pool);
        container.BindInstance(spinner);
        container.BindInstance<Trade::IStore>(store);
        container.BindInstance<Trade::ILootBoxDatabase>(lootBoxes);
        container.BindInstance<Trade::ILootCrateDatabase>(lootCrates);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance(freeContainer);
        container.BindInstance(soundProvider);
        container.BindInstance(*processor);
        container.BindInstance<Ui::Styles::StyleConfig>(style);
        scene.BindPanel<SpinnerRewardPanel>(std::string(Ui::Offers::SpinnerRewardPanelAddress));
        scene.BindPanel<SpinnerPanel>(std::string(Ui::Offers::SpinnerPanelAddress));
        scene.BindPanel<Ui::Offers::HolderSlotMachinePanel>(std::string(Ui::Offers::HolderSlotMachinePanelAddress));
        scene.BindPanel<Ui::Offers::FullscreenSlotMachinePanel>(
            std::string(Ui::Offers::FullscreenSlotMachinePanelAddress));
    }
    // The body of a destructor runs before the members go, so the scene ends while the pool, the
    // controllers and the store its panels use are still alive.
    ~SpinnerPanels() override { scene.EndScene(); }

    void RegisterTemplates() {
        auto& assets = scene.engine.assets;
        assets.RegisterTemplate(std::string(Ui::Offers::SpinnerRewardPanelAddress), [this](auto& object) {
            Ui::Offers::BuildSpinnerRewardPanelView(object, scene.tweens, scene.scheduler);
        });
        assets.RegisterTemplate(std::string(Ui::Offers::SpinnerPanelAddress), [this](auto& object) {
            Ui::Offers::BuildSpinnerPanelView(object, scene.tweens, scene.scheduler);
        });
        assets.RegisterTemplate(std::string(Ui::Offers::HolderSlotMachinePanelAddress), [this](auto& object) {
            Ui::Offers::BuildHolderSlotMachinePanelView(object, scene.tweens, scene.scheduler, scene.engine.time);
        });
        assets.RegisterTemplate(std::string(Ui::Offers::FullscreenSlotMachinePanelAddress), [this](auto& object) {
            Ui::Offers::BuildFullscreenSlotMachinePanelView(object, scene.tweens, scene.scheduler, scene.engine.time);
        });
    }

    // Adds one currency entry under the given id. The function shares its name with the namespace,
    // which is allowed because a name before :: is never looked up as a function.
    void Trade(const std::string& id) {
        auto entry = std::make_unique<TradeImplementation::Assets::TradeItemEntry>();
        entry->Id = Trade::TradeItemId(id);
        entry->Type = Trade::ETradeItemType::Currency;
        // The database gets a plain pointer while tradeRows owns the entry. Moving the unique_ptr
        // on the next line does not move the entry itself, and tradeRows is declared before
        // tradeItems, so the entries outlive the database.
        tradeItems.Add(entry->Id, entry.get());
        tradeRows.push_back(std::move(entry));
    }

    // The panel loaded and built under its window's element, as the window builds it.
    template <typename TPanel>
    TPanel& Built(const char* window) {
        TPanel& panel = scene.container.Resolve<TPanel>();
        // Loads and builds only the first time, so a test can ask for the panel again for a second
        // opening and go on with the same element and view.
        if (panel.UiElement() == nullptr) {
            scene.Run(panel.LoadPanel());
            // The window's name becomes part of the panel's element name, as in
            // Root.SpinnerReward.AdvertiseSpinnerRewardPanel.
            DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(),
                                                                                 window, Ecs::Duderos::EUiType::Window);
            panel.BuildHierarchy(scene.dudero, parent);
        }
        return panel;
    }
    // A show that fails fails the test, naming why.
    template <typename TPanel>
    void Show(TPanel& panel) {
        // The task is kept so that it can be asked how it ended. A failed assertion here returns
        // from this helper only; the calling test runs on.
        Platform::Tasks::Task<> show = panel.Show();
        scene.Run(show);
        ASSERT_TRUE(show.IsDone());
        if (show.IsFaulted()) FAIL() << Platform::Tasks::DescribeException(show.Exception());
    }
    template <typename TPanel>
    void Hide(TPanel& panel) {
        scene.Run(panel.Hide());
    }
    // Draws are used in the order given, one for each roll of a reel or row. They have to be
    // queued before the panel is shown, because showing it is what rolls.
    void Draws(std::initializer_list<float> draws) {
        for (float draw : draws) random.PushFloat(draw);
    }
    // Frames of 10 ms of game time, the routines and tweens stepping on them.
    void Seconds(float seconds) { scene.Frames(static_cast<int>(seconds * 100.0f + 0.5f)); }

    static void Click(const Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour>& button) {
        button.Get()->Button.Get()->Click();
    }

    // Declared first and so destroyed last, since the panels' container, tweens and scheduler
    // belong to it. The argument is the frame's length in seconds, which Seconds relies on.
    Support::Windows::PanelScene scene{0.01};
    SpinnerTests::NoIcons icons;
    Ui::Styles::StyleConfig style;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    CoreTests::StillClock clock;
    GameSettings::MiscellaneousSettings settings{std::vector<GameSettings::MiscellaneousSettings::PlatformSpecific>(1)};
    NoFiller filler;
    TradeImplementation::FreeContainerClaimProcessor freeContainer{{sharedProvider, clock, settings, filler}};
    Support::Windows::RecordingWindowOpener opener;
    SpinnerTests::HeldStore store;
    Support::Economy::CountingInventory inventory;
    Trade::LootBoxDatabase lootBoxes;
    Trade::LootCrateDatabase lootCrates;
    std::vector<std::unique_ptr<TradeImplementation::Assets::TradeItemEntry>> tradeRows;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    SpinnerTests::CountingSpinnerAnalytics analytics;
    SpinnerTests::RecordingGiver giver;
    Support::Core::ScriptedRandom random;
    // Uses the same inventory and loot boxes the tests fill, so a key spent by an opening can be
    // counted there.
    Ui::Offers::LootBoxController lootBoxController{{inventory, lootBoxes}};
    Ui::Offers::SpinnerSlotsController spinner{
        {opener, lootBoxes, lootBoxController, tradeItems, analytics, giver, random}};
    Support::Items::InstanceStacks stacks;
    Support::Analytics::RecordingInventoryAnalytics inventoryAnalytics;
    StorekeeperContext storekeeper;
    Ui::Offers::HolderSlotsController holder{{tradeItems, stacks, inventoryAnalytics, inventory, storekeeper}};
    // These three are pointers because they can be made only after the constructor has bound the
    // cell and its factory. Declared last, they go before all they refer to.
    std::unique_ptr<Ui::Offers::SlotMachineItem::Pool> pool;
    std::unique_ptr<Ui::Offers::SlotMachineProcessorView> processorView;
    std::unique_ptr<Ui::Offers::SlotMachineProcessor> processor;
};

// The advert spinner ---------------------------------------------------------------------------------

TEST_F(SpinnerPanels, FiveItemsWithThePrizeAtThreeTurnTwelveStepsInThreeSeconds) {
    // Two turns of five cells, plus the prize's index 3, less Half(5) = 2, plus 1, make the 12
    // steps. The slot machines' own Turns gives 3 for the same duration, so the two are not
    // interchangeable.
    EXPECT_EQ(SpinnerPanel::Turns(3.0f), 2);
    EXPECT_EQ(SpinnerPanel::Half(5), 2) << "2.5 rounds to even";
    EXPECT_EQ(SpinnerPanel::Half(3), 2) << "1.5 rounds to even";
    EXPECT_EQ(SpinnerPanel::Half(1), 0);
    SpinnerPanel& panel = Built<SpinnerPanel>("SpinnerWindow");
    auto& view = *panel.GetView<Ui::Offers::SpinnerPanelView>();
    Draws({3.5f});
    panel.Open(Items(5));
    Show(panel);
    // The prize is given as the row starts.
    EXPECT_EQ(panel.RewardIndex(), 3);
    // Checked before any time passes: the prize is already given while the row has yet to turn, so
    // closing the window early cannot lose it.
    EXPECT_EQ(giver.given, (std::vector<std::string>{"Currency.Coin3 4"}));
    EXPECT_FALSE(view.EmptyElement.Get()->ActiveSelf()) << "an odd row has no spacer";
    EXPECT_FALSE(view.GetRewardButton.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(view._arrow.Get()->ActiveSelf());
    // The two waits end at 2.9 s and 3.1 s, either side of the three-second spin.
    Seconds(2.9f);
    EXPECT_TRUE(panel.IsSpinning());
    Seconds(0.2f);
    EXPECT_FALSE(panel.IsSpinning());
    // 12 whole steps turned the five cells by two places: the third cell is next.
    EXPECT_EQ(panel.CurrentItem(), 2);
    EXPECT_TRUE(view.GetRewardButton.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(view._yourRewardText.Get()->ActiveSelf());
    EXPECT_FALSE(view._arrow.Get()->ActiveSelf());
    EXPECT_TRUE(panel.RewardItems()[3]->View().IsGlowTurning());
    // The container is back at its start after whole steps, because the cells' order carries the
    // turn and not a growing offset.
    EXPECT_EQ(view.ItemContainer.Get()->AnchoredPosition().x, 0.0f);

    // The quick turn: 5 + 3 - 2 + 1 = 7 steps in one second, landing on the same prize.
    panel.OnStop();
    Seconds(0.9f);
    EXPECT_TRUE(panel.IsSpinning());
    Seconds(0.2f);
    EXPECT_FALSE(panel.IsSpinning());
    // Both 12 and 7 leave 2 when divided by five cells. The quick turn therefore counts from the
    // first cell again; carried on from the last stop, seven steps would end at 4.
    EXPECT_EQ(panel.CurrentItem(), 2);
    EXPECT_EQ(giver.given.size(), 1u) << "the quick turn gives nothing";
}

TEST_F(SpinnerPanels, AnEvenRowShowsItsSpacer) {
    SpinnerPanel& panel = Built<SpinnerPanel>("SpinnerWindow");
    // One draw is enough, for a row is rolled once per opening; 0.5 picks the first item.
    Draws({0.5f});
    panel.Open(Items(4));
    Show(panel);
    EXPECT_TRUE(panel.GetView<Ui::Offers::SpinnerPanelView>()->EmptyElement.Get()->ActiveSelf());
}

TEST_F(SpinnerPanels, TheSpinnerGivesOnePrizePerOpeningEvenWhenShownAgain) {
    SpinnerPanel& panel = Built<SpinnerPanel>("SpinnerWindow");
    // One draw for each opening. Were the second Show to roll as well, it would use up 4.5 and
    // give Currency.Coin4 too early.
    Draws({1.5f, 4.5f});
    panel.Open(Items(5));
    Show(panel);
    Seconds(3.5f);
    // A copy of the cell pointers, so the comparison after the second Show proves that the row was
    // kept and not rebuilt.
    const std::vector<Ui::Offers::SlotMachineItem*> cells = panel.RewardItems();
    // A window above it went back: the result stays, nothing more is given.
    Hide(panel);
    Show(panel);
    EXPECT_EQ(giver.given, (std::vector<std::string>{"Currency.Coin1 2"}));
    EXPECT_EQ(panel.RewardItems(), cells);
    EXPECT_TRUE(panel.RewardItems()[1]->View().IsGlowTurning());
    EXPECT_TRUE(panel.GetView<Ui::Offers::SpinnerPanelView>()->GetRewardButton.Get()->Owner().ActiveSelf());

    // The reward button goes back; a new opening rolls again.
    Click(panel.GetView<Ui::Offers::SpinnerPanelView>()->GetRewardButton);
    EXPECT_EQ(opener.backs, 1);
    // The cells are given up on the click itself, before the panel is hidden, and this is what
    // separates a finished opening from a panel that is only covered for a while.
    EXPECT_TRUE(panel.RewardItems().empty());
    Hide(panel);
    panel.Open(Items(5));
    Show(panel);
    EXPECT_EQ(giver.given, (std::vector<std::string>{"Currency.Coin1 2", "Currency.Coin4 5"}));
}

// The offer ------------------------------------------------------------------------------------------

struct SpinnerOffer : SpinnerPanels {
    SpinnerOffer() {
        Trade::LootBoxEntry box;
        box.Id = Ecs::Lootbox::LootBoxId(std::string("Advertise.LootBox.1"));
        box.ConsumableItems.push_back({Trade::TradeItemId("Key.Spin"), 1});
        box.Items = Items(3);
        lootBoxes.Add(box);
        inventory.Add(Trade::TradeItemId("Key.Spin"), 1);
    }

    SpinnerRewardPanel& OpenOffer() {
        SpinnerRewardPanel& panel = Built<SpinnerRewardPanel>("SpinnerReward");
        // The product to buy and the loot box to show come with the window's opening, so this has
        // to precede Show.
        panel.OnWindowOpen(
            {Trade::ProductId("Product.Spinner"), Ecs::Lootbox::LootBoxId(std::string("Advertise.LootBox.1"))});
        Show(panel);
        return panel;
    }
    void ClickAdvert(SpinnerRewardPanel& panel) {
        panel.GetView<Ui::Offers::SpinnerRewardPanelView>()->AdsButton.Get()->Button.Get()->Click();
    }
};

TEST_F(SpinnerOffer, TheOfferShowsWhatTheSpinnerCanGive) {
    SpinnerRewardPanel& panel = OpenOffer();
    ASSERT_EQ(panel.Items().size(), 3u);
    // The first item's quantity, from Items: index 0 gives 1.
    EXPECT_EQ(panel.Items()[0]->View()._duration.Get()->Text(), "1");
    EXPECT_EQ(panel.Items()[0]->View().Owner().Parent(),
              panel.GetView<Ui::Offers::SpinnerRewardPanelView>()->ItemContainer.Get());
    EXPECT_EQ(panel.UiElement()->name().Value, "Root.SpinnerReward.AdvertiseSpinnerRewardPanel");
    Hide(panel);
    EXPECT_TRUE(panel.Items().empty());
    // Hiding the offer returns its three cells to the shared pool, from which the reels take
    // theirs too.
    EXPECT_EQ(pool->FreeCount(), 3u);
}

TEST_F(SpinnerOffer, AFailedAdvertOpensNothingAndLeavesTheKeysAndTheCooldown) {
    SpinnerRewardPanel& panel = OpenOffer();
    for (auto result : {Trade::EPurchaseResult::Failure, Trade::EPurchaseResult::NotEnoughCurrency}) {
        // The click only starts the purchase. The store holds the callback until Answer, so what
        // happens on the click and what happens on the result can be told apart.
        ClickAdvert(panel);
        store.Answer(result);
    }
    // The offer went back first, each time.
    EXPECT_EQ(opener.backs, 2);
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Product.Spinner", "Product.Spinner"}));
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Key.Spin")), 1);
    // Still available, so the player may try again at once: only a successful purchase starts the
    // cooldown.
    EXPECT_TRUE(freeContainer.GetAvailableAndTimer().Available);
    EXPECT_EQ(analytics.spins, 0);
}

TEST_F(SpinnerOffer, AWatchedAdvertRestartsTheCooldownAndOpensTheSpinnerForTheKey) {
    SpinnerRewardPanel& panel = OpenOffer();
    ClickAdvert(panel);
    store.Answer(Trade::EPurchaseResult::Success);
    EXPECT_FALSE(freeContainer.GetAvailableAndTimer().Available);
    // The key is spent as the spinner's window is asked for, not when the row is later shown.
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Key.Spin")), 0);
    EXPECT_EQ(analytics.spins, 1);
    // The opener only writes the request down, so no spinner panel is loaded or rolled in this
    // test.
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_TRUE(opener.requests[0].type.Is<Ui::Offers::SpinnerWindow>());
}

// The slot machines ----------------------------------------------------------------------------------

struct SlotMachines : SpinnerPanels {
    SlotMachines() {
        for (int box = 0; box < 3; ++box) {
            Trade::LootBoxEntry entry;
            entry.Id = Ecs::Lootbox::LootBoxId("LootBox." + std::to_string(box));
            entry.Items = Items(2 + box);
            lootBoxes.Add(entry);
        }
        Trade::LootCrateEntry crate;
        crate.Id = Ecs::Lootbox::LootCrateId(std::string("LootCrate.Rare"));
        crate.Grade = Zelk::Storekeeper::EGrade::Rare;
        // These ids must equal those given to the loot boxes above, as the crate names its boxes
        // by id alone.
        for (int box = 0; box < 3; ++box) crate.Content.emplace_back("LootBox." + std::to_string(box));
        lootCrates.AddContent(crate, "products.json");
        style.LootCrateStyles.push_back(
            {Zelk::Storekeeper::EGrade::Rare, Platform::Color{0.2f, 0.4f, 1.0f, 1.0f}, "Rare"});
    }

    // Opens without showing, so nothing is rolled until the test calls Show. Either function may
    // be empty, which stands for an opening that nobody listens to.
    Ui::Offers::FullscreenSlotMachinePanel& OpenCrate(Ui::Offers::SpinResult callback, std::function<void()> onClose) {
        auto& panel = Built<Ui::Offers::FullscreenSlotMachinePanel>("FullscreenSlotMachineWindow");
        panel.Open(Zelk::Storekeeper::ContainerId(7), Ecs::Lootbox::LootCrateId(std::string("LootCrate.Rare")),
                   std::move(callback), std::move(onClose));
        return panel;
    }
    // Adds up all six coins. As item i has quantity i + 1, the total tells which items were given:
    // draws of 0.5, 1.5 and 2.5 give 1 + 2 + 3 = 6.
    std::int32_t Coins() const {
        std::int32_t total = 0;
        for (int i = 0; i < 6; ++i) total += inventory.Count(Trade::TradeItemId("Currency.Coin" + std::to_string(i)));
        return total;
    }
};

TEST_F(SlotMachines, ACrateOfThreeLootBoxesRollsThreeReelsAndTellsItsCallbackOnce) {
    Draws({0.5f, 1.5f, 2.5f});
    // One inner list per call, so a second call would show as a second entry and not merge with
    // the first.
    std::vector<std::vector<std::string>> told;
    std::vector<Ui::Offers::ESpinResult> results;
    int closed = 0;
    auto& panel = OpenCrate(
        [&](const std::vector<Trade::LootBoxItem>& items, Ui::Offers::ESpinResult result) {
            std::vector<std::string> ids;
            for (const Trade::LootBoxItem& item : items) ids.push_back(item.Item.Value());
            told.push_back(ids);
            results.push_back(result);
        },
        [&] { ++closed; });
    Show(panel);
    auto& view = *panel.GetView<Ui::Offers::FullscreenSlotMachinePanelView>();
    EXPECT_EQ(view.CaseNameLabel.Get()->Key(), "Ui.Burglar.Grade.Rare");
    EXPECT_EQ(view._descriptionText.Get()->Key(), "Ui.Burglar.Search3");
    EXPECT_EQ(view.CaseNameText.Get()->GetColor(), (Platform::Color{0.2f, 0.4f, 1.0f, 1.0f}));
    EXPECT_TRUE(view.SearchText.Get()->ActiveSelf());
    ASSERT_EQ(panel.Data().RewardItems.size(), 3u);
    // The third loot box has four items, and its reel gets one cell for each.
    EXPECT_EQ(panel.Data().RewardItems[2].size(), 4u);
    // The callback has run by the end of Show, with all three reels still to spin; the prizes do
    // not wait for the animation.
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"Currency.Coin0", "Currency.Coin1", "Currency.Coin2"}}));
    EXPECT_EQ(results, (std::vector<Ui::Offers::ESpinResult>{Ui::Offers::ESpinResult::Complete}));
    EXPECT_EQ(Coins(), 1 + 2 + 3);
    // The last of three reels stops at 3.5 s, so four seconds see the whole machine finished.
    Seconds(4.0f);
    EXPECT_FALSE(view.SearchText.Get()->ActiveSelf());

    // The close action runs once; it is forgotten then, so the next opening's close runs none.
    Click(view.GetRewardButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opener.backs, 1);
    Hide(panel);
    Draws({0.5f, 0.5f, 0.5f});
    OpenCrate({}, {});
    Show(panel);
    Seconds(4.0f);
    Click(view.GetRewardButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opener.backs, 2);
    // The second opening brought no callback, so the first one's must have been dropped and not
    // called again for the new roll.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(SlotMachines, ASlotMachineShownAgainWithoutANewOpeningGivesNothingMore) {
    // Three draws for each opening. A roll on the second Show would take the 1.5s and raise the
    // coins from 3 to 9 before the new opening.
    Draws({0.5f, 0.5f, 0.5f, 1.5f, 1.5f, 1.5f});
    int told = 0;
    auto& panel = OpenCrate([&](const std::vector<Trade::LootBoxItem>&, Ui::Offers::ESpinResult) { ++told; }, {});
    Show(panel);
    Seconds(4.0f);
    EXPECT_EQ(Coins(), 3);
    const auto cells = panel.Data().RewardItems;
    Hide(panel);
    Show(panel);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(panel.Data().RewardItems, cells) << "the last roll stays on screen";

    Hide(panel);
    OpenCrate({}, {});
    Show(panel);
    // The new opening picks index 1 on each reel, with quantity 2, so 6 coins join the first 3.
    EXPECT_EQ(Coins(), 3 + 2 + 2 + 2);
    EXPECT_EQ(told, 1) << "the new opening came without a callback";
}

TEST_F(SlotMachines, TheCratesSlotMachineRollsEveryReelAndSaysWhenTheViewCannotDrawThemAll) {
    Platform::LogCapture& log = scene.capture;
    // Four draws for four reels: the roll covers the reel the view has no place for, and its
    // player still gets that prize.
    Draws({0.5f, 0.5f, 0.5f, 0.5f});
    auto& panel = Built<Ui::Offers::HolderSlotMachinePanel>("HolderSlotMachineWindow");
    bool complete = false;
    std::size_t prizes = 0;
    panel.OnWindowOpen({Zelk::Storekeeper::ContainerId(3),
                        {Items(2), Items(2), Items(2), Items(3)},
                        [&](const std::vector<Trade::LootBoxItem>& items, bool done) {
                            prizes = items.size();
                            complete = done;
                        }});
    Show(panel);
    EXPECT_TRUE(complete);
    EXPECT_EQ(prizes, 4u);
    // Each draw of 0.5 picks Currency.Coin0 with quantity 1, so four coins mean that the undrawn
    // reel paid out too.
    EXPECT_EQ(Coins(), 4);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The error names the window, so a reader of the log can tell which view is short of reels.
    EXPECT_NE(log.Lines().back().text.find("HolderSlotMachineWindow"), std::string::npos) << log.Lines().back().text;
    Seconds(4.0f);
    auto& view = *panel.GetView<Ui::Offers::HolderSlotMachinePanelView>();
    EXPECT_TRUE(view.GetRewardButton.Get()->Owner().ActiveSelf());
    EXPECT_EQ(view._headerText.Get()->Key(), "Ui.LootBox.SearchComplete");
    Click(view.GetRewardButton);
    EXPECT_EQ(opener.backs, 1);
    // The click empties the rows and drops the callback together, so neither cells nor captured
    // locals stay with the panel after its opening ends.
    EXPECT_TRUE(panel.Data().RewardItems.empty());
    EXPECT_FALSE(static_cast<bool>(panel.Data().Callback));
    // Empties the log of the error this test provokes, so it is not there when the scene ends. It
    // has to come after the checks that read the log.
    scene.capture.Clear();
}

} // namespace
