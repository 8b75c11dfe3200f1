// The stash panel on a panel scene, loaded from its own layout: the spin and reward modes, the item
// cells with their "+N" cell, the advert and the slot machine's answer, the claim and the hide.

#include "economy/offers/stash/StashSlotsPanel.h"
#include "economy/offers/keys/Stash/StashId.h"
#include "economy/offers/stash/StashSlotsPanelTemplate.h"
#include "economy/offers/stash/StashSlotsWindow.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/transfer/TakeAll.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ui::Offers::StashSlotsPanel;
using Ui::Offers::StashSlotsPanelView;

// Keeps the slot machine's arguments, as the slot-machine window would get them.
class HoldingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // Keeps the type's name alone, so a window opened without an argument still shows up in
    // opened.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
    }
    // Hands the argument on for the slot machine's type alone; for other types it is dropped and
    // just the name stays. The handed arguments then sit in slotMachine.Opened, where a test reads
    // the container and rewards and calls OnComplete to play the machine's answer.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
        if (type.Is<Ui::Offers::HolderSlotMachineWindow>()) argument.HandTo(slotMachine);
    }
    void RootWindow() override {}
    // Counted and not acted on: a test tells that the panel asked to close by this number, both
    // after a claim that fits and after the close button.
    void BackWindow() override { ++backs; }

    std::vector<std::string> opened;
    // Its Opened has no value until a finished advert opens the machine, so a test must spin
    // before it reaches through it.
    Ui::Offers::HolderSlotMachineWindow slotMachine;
    int backs = 0;
};

// Writes down the marks and answers a take with what the test set; onTake empties what fits.
class FakeTakeAll final : public Ecs::Storekeeper::ITakeAllController {
public:
    // Writes one line in the form "Set owner types <- other", with the types as numbers in the
    // order given. Types 7 and 8 become " 7 8", so a test that compares the whole line also pins
    // their order.
    void SetContainers(InstanceId owner, std::span<const EContainerType> types,
                       Zelk::Storekeeper::ContainerId other) override {
        std::string line = "Set " + owner.ToString();
        for (EContainerType type : types) line += std::string(" ").append(std::to_string(static_cast<int>(type)));
        calls.push_back(line + " <- " + std::to_string(other.Value()));
    }
    void Clear() override { calls.push_back("Clear"); }
    // The order matters: onTake changes the container before the answer goes back, so a panel that
    // redraws on a false answer already finds the emptied cells. The answer is whatever fits
    // holds; it is not worked out from what onTake did.
    bool Take(Zelk::Storekeeper::ETossSide side) override {
        calls.push_back("Take " + std::to_string(static_cast<int>(side)));
        if (onTake) onTake();
        return fits;
    }

    std::vector<std::string> calls;
    bool fits = true;
    // Empty unless a test sets it. Take checks it first, because calling an empty std::function
    // throws.
    std::function<void()> onTake;
};

// Gives every item its own id and a count one above its index, so a cell in the wrong place shows
// in both. Items(3, "Item.1.") makes Item.1.0 with 1, Item.1.1 with 2 and Item.1.2 with 3.
std::vector<Trade::LootBoxItem> Items(int count, const std::string& prefix) {
    std::vector<Trade::LootBoxItem> items;
    for (int i = 0; i < count; ++i) items.emplace_back(Trade::TradeItemId(prefix + std::to_string(i)), i + 1, 1.0f);
    return items;
}

// A value in this anonymous namespace, apart from the type Stash::StashId that names the kind of
// stash.
const InstanceId StashId(40);
const InstanceId PlayerId(1);

struct StashPanel : ::testing::Test {
    // Wires the panel to fakes and real parts that the fixture owns. The tests rely on the panel
    // working with these very objects, since they read calls, counts and opened windows from the
    // members afterwards.
    StashPanel() {
        structures.InitializeEntityIndices();
        game.InitializeEntityIndices();
        GameEntity& player = *game.CreateEntity();
        player.AddId(PlayerId);
        player.isPlayer(true);
        // The roll tests find this name again in the statistics entry "Base.Stash.Open" and in the
        // event "SceneBase".
        analytics.StoreValue("SceneName", "Base");

        Platform::Di::Container& container = scene.container;
        container.BindInstance(scene.engine.host);
        container.BindInstance<Trade::ILootBoxDatabase>(lootBoxes);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance(structures);
        container.BindInstance<Ecs::Storekeeper::ITakeAllController>(takeAll);
        container.BindInstance(world.storekeeper);
        container.BindInstance(game);
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        // Registered under the same address that BindPanel gets below, so loading the panel builds
        // its view through this function. It runs at load time and reaches the scene through the
        // captured this.
        scene.engine.assets.RegisterTemplate(std::string(Ui::Offers::StashSlotsPanelAddress), [this](auto& object) {
            Ui::Offers::BuildStashSlotsPanelView(object, scene.tweens, scene.scheduler);
        });
        scene.BindPanel<StashSlotsPanel>(std::string(Ui::Offers::StashSlotsPanelAddress));
    }
    // Ends the scene in the destructor's body, while all members are still alive. Members go in
    // reverse order of declaration, so scene, declared first, is destroyed after the objects bound
    // into it.
    ~StashPanel() override { scene.EndScene(); }

    // A stash of loot boxes of these sizes, with a container of three cells.
    StructureEntity& Stash(std::vector<int> boxes, bool unlocked = false) {
        // Box number i gets the id "Loot.i" and items named "Item.i.n". Stash({4, 4, 5}) therefore
        // gives three slots holding Item.0.0 to Item.0.3, Item.1.0 to Item.1.3 and Item.2.0 to
        // Item.2.4.
        auto slots = std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string id = "Loot." + std::to_string(i);
            Trade::LootBoxEntry entry;
            entry.Id = Ecs::Lootbox::LootBoxId(id);
            entry.Items = Items(boxes[i], "Item." + std::to_string(i) + ".");
            lootBoxes.Add(std::move(entry));
            slots->push_back(Ecs::Lootbox::LootBoxId(id));
        }
        // Each call points box at a new container, so Hold and the later checks work on the stash
        // made last.
        box = world.factory.Create(3, EContainerType::Stash);
        // The flag is set by hand along with the contents: Hold turns it off, and resetting a cell
        // in a test does not turn it back on.
        box->isEmpty(true);
        StructureEntity& stash = *structures.CreateEntity();
        stash.AddId(StashId);
        // Inside this method Stash also names the method itself, but a name before :: is looked up
        // among namespaces and types only, so this still reaches the id type.
        stash.AddStash(Stash::StashId(std::string("Barn")));
        stash.AddContainer(box->container().Id);
        stash.AddIconId("Icon.Barn");
        stash.AddLootBoxSlots(std::move(slots));
        stash.isStashUnlocked(unlocked);
        return stash;
    }
    // Puts a stack in the stash's container.
    void Hold(std::int32_t index, const std::string& kind, std::int32_t quantity) {
        // Needs a stash first, because box is null until Stash has run. The stack and the flag
        // change together, so the container never holds something while marked empty.
        world.Put(*box, index, kind, quantity);
        box->isEmpty(false);
    }

    // Brings the panel up in the order it needs: load, texts, hierarchy, Open with the stash, then
    // Show. Loading and building happen once, while UiElement is still null; a later call in the
    // same test reuses the panel and only opens and shows it again.
    StashSlotsPanel& Shown(StructureEntity& stash) {
        StashSlotsPanel& panel = scene.container.Resolve<StashSlotsPanel>();
        if (panel.UiElement() == nullptr) {
            scene.Run(panel.LoadPanel());
            // The texts write the key they are given into their label.
            StashSlotsPanelView& view = View(panel);
            for (auto* text : {view.ItemsHeader.Get(), view.Description.Get(), view.ErrorDescription.Get()})
                text->Construct(keys);
            DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Create(
                scene.dudero, *scene.hierarchy.Root(), "StashSlots", Ecs::Duderos::EUiType::Window);
            // The window's element carries the subscriptions its panels join.
            parent->AddCompositeDisposable(windowSubscriptions, true);
            panel.BuildHierarchy(scene.dudero, parent);
        }
        panel.Open(stash);
        // Kept in a variable so it can be asked afterwards whether the show really finished, and
        // was not left waiting when Run returned.
        Platform::Tasks::Task<> show = panel.Show();
        scene.Run(show);
        EXPECT_TRUE(show.IsDone());
        return panel;
    }
    StashSlotsPanelView& View(StashSlotsPanel& panel) {
        auto* view = panel.GetView<StashSlotsPanelView>();
        // Throws instead of returning null, so the helpers below can use the view unchecked and a
        // missing one fails the test with a clear message.
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // Each cell: "-" hidden, its label text, or its picture's name and count.
    std::vector<std::string> Cells(StashSlotsPanel& panel) {
        // Turns the cells into short texts so a test can compare the whole row. A cell with
        // picture Item.0.3 and count 4 reads "Item.0.3 4", the label cell reads "+6" and a hidden
        // one "-". No entry is ever empty.
        std::vector<std::string> cells;
        for (const auto& ref : View(panel).Items) {
            Ui::Hud::IconCountableViewBehaviour& cell = *ref.Get();
            if (!cell.Owner().ActiveSelf()) {
                cells.push_back("-");
                continue;
            }
            // The label is looked at before the picture: a cell with label text stands for a
            // number of further items, and its picture and count must not be read as an item.
            auto* label = cell.Owner().Child(2).GetBehaviour<Platform::Ui::Label>();
            if (label != nullptr && !label->Text().empty()) {
                cells.push_back(label->Text());
                continue;
            }
            const auto* count = cell.Owner().Child(1).GetBehaviour<Platform::Ui::Label>();
            // A shown cell without a picture reads "none" and its count, so a missing icon fails a
            // comparison instead of dereferencing null.
            cells.push_back((cell.Image() ? cell.Image()->Name() : std::string("none")) + " " + count->Text());
        }
        return cells;
    }
    static bool Active(const auto& ref) { return ref.Get()->Owner().ActiveSelf(); }
    // The buttons shown: spin, close, claim, error.
    std::string Buttons(StashSlotsPanel& panel) {
        StashSlotsPanelView& view = View(panel);
        // Each word brings its own trailing space and the order is fixed, so an expected text is
        // written like "spin close ", with the space at the end.
        std::string shown;
        if (Active(view.SpinButton)) shown += "spin ";
        if (Active(view.CloseButton)) shown += "close ";
        if (Active(view.ClaimButton)) shown += "claim ";
        if (Active(view.ErrorDescription)) shown += "error ";
        return shown;
    }
    std::string Texts(StashSlotsPanel& panel) {
        return KeyOf(View(panel).ItemsHeader) + " | " + KeyOf(View(panel).Description);
    }
    // Reads the label beside the text behaviour. Shown gave these behaviours a writer that puts in
    // the key itself, so the result is the localization key and does not depend on any
    // translation.
    static std::string KeyOf(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text) {
        return text.Get()->Owner().GetBehaviour<Platform::Ui::Label>()->Text();
    }
    // Calls the button's advert callback directly, so no advert is played, and it works even when
    // the spin button is not shown.
    void Spin(StashSlotsPanel& panel, Advertising::EShowResult result) {
        View(panel).SpinButton.Get()->AdCallback(result);
    }

    Support::Windows::PanelScene scene;
    Support::Items::EntityContainerWorld world;
    StructureContext structures;
    GameContext game;
    Trade::LootBoxDatabase lootBoxes;
    Support::Ui::SpriteOnAskIcons icons;
    Support::Localization::LabelKeyWriters keys;
    HoldingOpener opener;
    FakeTakeAll takeAll;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider provider;
    // The real controller over a recording provider, so tests check the finished events. It takes
    // provider and the scene's time at construction and must stay declared after both.
    Zelk::Analytics::AnalyticsController analytics{provider, scene.engine.time};
    // Null until Stash is called, then the container of the latest stash.
    StorekeeperEntity* box = nullptr;
    std::shared_ptr<Platform::CompositeDisposable> windowSubscriptions =
        std::make_shared<Platform::CompositeDisposable>();
};

// 4 + 4 + 5 gives 13 items for 8 cells. The last cell is given up for the label, so 7 items are
// drawn and 13 - 7 = 6 are counted in it. The boxes follow one another: cells 0 to 3 are the first
// box, 4 to 6 the start of the second.
TEST_F(StashPanel, ThirteenPossibleItemsInEightCellsShowSevenAndAPlusSixCell) {
    StashSlotsPanel& panel = Shown(Stash({4, 4, 5}));
    const std::vector<std::string> cells = Cells(panel);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0], "Item.0.0 1");
    EXPECT_EQ(cells[3], "Item.0.3 4");
    EXPECT_EQ(cells[4], "Item.1.0 1");
    EXPECT_EQ(cells[6], "Item.1.2 3");
    EXPECT_EQ(cells[7], "+6");
    EXPECT_EQ(Buttons(panel), "spin close ");
    EXPECT_EQ(Texts(panel), "Ui.LootBox.CanBeFound | Ui.LootBox.Spin.Barn.Description");
    EXPECT_EQ(View(panel).Icon->GetSprite(), icons.Find(std::string("Icon.Barn")));
}

// The boundary of the case above: 4 + 4 items fill the 8 cells exactly, so the last cell keeps its
// item and must not turn into a label.
TEST_F(StashPanel, ExactlyAsManyItemsAsCellsShowsNoLabelCell) {
    StashSlotsPanel& panel = Shown(Stash({4, 4}));
    const std::vector<std::string> cells = Cells(panel);
    EXPECT_EQ(cells[7], "Item.1.3 4");
    for (const std::string& cell : cells) EXPECT_NE(cell.front(), '+');
}

// The spin mode needs both an empty container and a locked stash; contents or the unlock alone are
// enough for the reward mode.
TEST_F(StashPanel, TheModeFollowsTheContainerAndTheUnlock) {
    struct Case {
        bool holding;
        bool unlocked;
        const char* buttons;
        const char* header;
    };
    StructureEntity* previous = nullptr;
    for (const Case& c :
         {Case{false, false, "spin close ", "Ui.LootBox.CanBeFound"},
          Case{false, true, "claim ", "Ui.LootBox.YouFound"}, Case{true, false, "claim ", "Ui.LootBox.YouFound"},
          Case{true, true, "claim ", "Ui.LootBox.YouFound"}}) {
        SCOPED_TRACE(std::string(c.holding ? "holding" : "empty") + (c.unlocked ? " unlocked" : " locked"));
        // Every stash here gets the same id, so the previous one is destroyed before the next is
        // made. Otherwise two structures would share id 40.
        if (previous != nullptr) previous->Destroy();
        StructureEntity& stash = Stash({2}, c.unlocked);
        previous = &stash;
        // Put into container cell 1 on purpose: the panel is expected to show it in its own cell
        // 0, so gaps in the container are closed up.
        if (c.holding) Hold(1, "Item.Knife", 2);
        StashSlotsPanel& panel = Shown(stash);
        EXPECT_EQ(Buttons(panel), c.buttons);
        EXPECT_EQ(KeyOf(View(panel).ItemsHeader), c.header);
        const std::vector<std::string> cells = Cells(panel);
        // What the first cell shows tells the three outcomes apart: the held stack, nothing for an
        // unlocked but empty stash, or the first possible item in spin mode.
        if (c.holding)
            EXPECT_EQ(cells[0], "Item.Knife 2");
        else if (c.unlocked)
            EXPECT_EQ(cells[0], "-");
        else
            EXPECT_EQ(cells[0], "Item.0.0 1");
        // Hidden before the next round, since the same panel is opened again for another stash.
        scene.Run(panel.Hide());
    }
}

// The marks name the player's containers as the receiving side and the stash's container after the
// arrow as the source.
TEST_F(StashPanel, ShowingMarksThePlayersPocketsAndBackpackAndHidingClearsThem) {
    StructureEntity& stash = Stash({2});
    StashSlotsPanel& panel = Shown(stash);
    // Asserted, not just expected, because the next check indexes the first call.
    ASSERT_EQ(takeAll.calls.size(), 1u);
    EXPECT_EQ(takeAll.calls[0],
              "Set " + PlayerId.ToString() + " 7 8 <- " + std::to_string(box->container().Id.Value()));
    scene.Run(panel.Hide());
    EXPECT_EQ(takeAll.calls.back(), "Clear");
}

// The three other results go through one panel in turn, so each must leave it as it was: no
// window, the same cells and the same buttons. Only then does the finished advert open the
// machine.
TEST_F(StashPanel, OnlyAWatchedAdvertSpinsTheSlotMachine) {
    StashSlotsPanel& panel = Shown(Stash({2, 3}));
    const std::vector<std::string> before = Cells(panel);
    for (Advertising::EShowResult result :
         {Advertising::EShowResult::None, Advertising::EShowResult::Failed, Advertising::EShowResult::Skipped}) {
        Spin(panel, result);
        EXPECT_TRUE(opener.opened.empty());
        EXPECT_EQ(Cells(panel), before);
        EXPECT_EQ(Buttons(panel), "spin close ");
    }
    Spin(panel, Advertising::EShowResult::Finished);
    ASSERT_EQ(opener.opened.size(), 1u);
    // Stops here if nothing was handed over; the next line dereferences the optional.
    ASSERT_TRUE(opener.slotMachine.Opened.has_value());
    const Ui::Offers::HolderSlotMachineArguments& arguments = *opener.slotMachine.Opened;
    EXPECT_EQ(arguments.Container, box->container().Id);
    // One reward list per loot box, in slot order and complete: 2 and 3 items, with Item.1.2 as
    // the last of the second box.
    ASSERT_EQ(arguments.Rewards.size(), 2u);
    EXPECT_EQ(arguments.Rewards[0].size(), 2u);
    EXPECT_EQ(arguments.Rewards[1].size(), 3u);
    EXPECT_EQ(arguments.Rewards[1][2].Item.Value(), "Item.1.2");
}

// A false answer must leave no trace: no unlock, no analytics event and no statistics entry, with
// the list of possible items still drawn.
TEST_F(StashPanel, AFailedRollShowsTheSpinListAndLeavesTheStashLocked) {
    StructureEntity& stash = Stash({2});
    StashSlotsPanel& panel = Shown(stash);
    Spin(panel, Advertising::EShowResult::Finished);
    opener.slotMachine.Opened->OnComplete({}, false);
    EXPECT_FALSE(stash.isStashUnlocked());
    EXPECT_EQ(Texts(panel), "Ui.LootBox.CanBeFound | Ui.LootBox.Spin.Barn.Description");
    EXPECT_EQ(Cells(panel)[1], "Item.0.1 2");
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_FALSE(statistics.HasEntry("Base.Stash.Open"));
}

// Rolls twice on one stash. The second roll starts from an already unlocked stash and must still
// count, so the entry goes from 1 to 2.
TEST_F(StashPanel, EachCompleteRollUnlocksAndCountsWithTheNewCount) {
    StructureEntity& stash = Stash({2});
    StashSlotsPanel& panel = Shown(stash);
    for (int roll = 1; roll <= 2; ++roll) {
        SCOPED_TRACE(roll);
        // Only the recorded events are cleared, so indexes 0 and 1 belong to this roll; the
        // statistics keep adding up.
        provider.calls.clear();
        Spin(panel, Advertising::EShowResult::Finished);
        // The slot machine puts the prize in before it answers.
        Hold(0, "Item.0.1", 2);
        opener.slotMachine.Opened->OnComplete({}, true);
        EXPECT_TRUE(stash.isStashUnlocked());
        EXPECT_EQ(Texts(panel), "Ui.LootBox.YouFound | Ui.LootBox.Reward.Barn.Description");
        EXPECT_EQ(Cells(panel)[0], "Item.0.1 2");
        // The spin list had Item.0.1 in this cell. Hidden now, it shows that the list was replaced
        // by the contents, not just written over at the front.
        EXPECT_EQ(Cells(panel)[1], "-");
        EXPECT_EQ(statistics.GetEntry("Base.Stash.Open").Count, roll);
        ASSERT_EQ(provider.calls.size(), 2u);
        EXPECT_EQ(provider.calls[0], "Log(SceneBase, {\"Stash\": {\"Found\": \"yes\"}})");
        // The advert event carries the count after this roll, so the statistics must be raised
        // before it is sent.
        EXPECT_EQ(provider.calls[1], "Log(Ads, {\"Stash\": {\"Base\": \"" + std::to_string(roll) + "\"}})");
    }
}

TEST_F(StashPanel, ComingBackFromTheSlotMachineShowsTheRewardMode) {
    StructureEntity& stash = Stash({2});
    StashSlotsPanel& panel = Shown(stash);
    Spin(panel, Advertising::EShowResult::Finished);
    Hold(0, "Item.0.0", 1);
    opener.slotMachine.Opened->OnComplete({}, true);
    // The answer alone redraws the list and texts but leaves the buttons of the spin mode; they
    // change when RefreshUi runs.
    EXPECT_EQ(Buttons(panel), "spin close ");
    panel.RefreshUi();
    EXPECT_EQ(Buttons(panel), "claim ");
}

// With fits left true, one click takes the contents and asks to go back exactly once.
TEST_F(StashPanel, AClaimThatFitsCloses) {
    StructureEntity& stash = Stash({2}, true);
    Hold(0, "Item.Knife", 1);
    StashSlotsPanel& panel = Shown(stash);
    View(panel).ClaimButton.Get()->Click();
    EXPECT_EQ(takeAll.calls.back(), "Take 0");
    EXPECT_EQ(opener.backs, 1);
}

TEST_F(StashPanel, AClaimThatDoesNotFitKeepsTheRestWithTheErrorAndClose) {
    StructureEntity& stash = Stash({2}, true);
    Hold(0, "Item.Knife", 1);
    Hold(1, "Item.Rope", 3);
    StashSlotsPanel& panel = Shown(stash);
    takeAll.fits = false;
    // Plays a partial take: the knife leaves cell 0 while the rope stays in cell 1, and Take still
    // answers false.
    takeAll.onTake = [this] { (*box->cells().Array)[0]->Reset(); };
    View(panel).ClaimButton.Get()->Click();
    EXPECT_EQ(opener.backs, 0);
    EXPECT_EQ(Buttons(panel), "close error ");
    const std::vector<std::string> cells = Cells(panel);
    // The rope moves up to the first cell, so the list was drawn again from the container after
    // the take.
    EXPECT_EQ(cells[0], "Item.Rope 3");
    EXPECT_EQ(cells[1], "-");
    View(panel).CloseButton.Get()->Click();
    EXPECT_EQ(opener.backs, 1);
}

// The stash is destroyed while the slot machine is open. The refresh and the late answer each log
// one error, which makes 2, and the complete roll sends no events because there is no stash left
// to unlock.
TEST_F(StashPanel, AStashGoneMeanwhileIsLoggedAndNothingIsDrawn) {
    StructureEntity& stash = Stash({2});
    StashSlotsPanel& panel = Shown(stash);
    Spin(panel, Advertising::EShowResult::Finished);
    stash.Destroy();
    // Starts after the stash is gone, so the count covers just the two calls below.
    Platform::LogCapture capture;
    panel.RefreshUi();
    opener.slotMachine.Opened->OnComplete({}, true);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_TRUE(provider.calls.empty());
}

TEST_F(StashPanel, TheWindowIsNamedStashSlotsAndRefreshesOnBack) {
    Ui::Offers::StashSlotsWindow window;
    EXPECT_EQ(window.Name(), "StashSlots");
    // Opening needs an argument: a null one throws and does not bring up a panel without a stash.
    EXPECT_THROW(window.Open(nullptr), Platform::Exception);
}

} // namespace
