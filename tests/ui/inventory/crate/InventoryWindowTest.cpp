// The inventory window over the crate screens' scene: its panels, the player's cell lists and their
// widgets, the one inventory panel moving between windows, the organizer header's tabs, and the
// unlock popup's entry of a tapped locked cell.

#include "CrateScreenFixture.h"

#include "character/Character.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/cells/SmallLabels.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"
#include "ui/inventory/character/CharacterPanelView.h"
#include "ui/inventory/window/ContainerCellsRefresh.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/InventoryWindow.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/ShowBrokenCellMessage.h"
#include "ui/inventory/window/StationCells.h"
#include "ui/inventory/window/UnlockCells.h"
#include "ui/stations/CrateWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CrateScreens::CrateScreen;
using Ecs::ContainerCell;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::ETossSelfMode;
using Ui::Organizers::EContainerCellType;
using Type = Ui::Hud::EOrganizerHeaderButtonsType;

// Element names are full dotted paths, so tests reach a child by appending to this, as in Panel +
// ".Pockets.Cell.2". The path holds while the panel hangs in the inventory window; in the crate
// window the same elements answer to "Root.Crate.InventoryPanel" instead.
const std::string Panel = "Root.Inventory.InventoryPanel";

// Googletest makes a fresh instance for each test, so the scene, the containers and the rebuild
// count start anew. Tests put on a bag, fill containers or change the quest book before
// OpenInventory, since the window's lists and figures are taken as it opens.
class InventoryWindowTest : public ::testing::Test, public CrateScreen {
protected:
    // The products must be known before a list is built, because each locked entry carries the
    // alias of its kind. Coins5 is not among them; the test that uses it adds it itself.
    // Subscribing here, ahead of the first opening, makes that opening count as rebuild 1.
    InventoryWindowTest() {
        Inventory().cellProducts.Add(EContainerCellType::Ads, Trade::ProductAliasId("Alias.Ads"));
        Inventory().cellProducts.Add(EContainerCellType::Coins, Trade::ProductAliasId("Alias.Coins"));
        Inventory().cellProducts.Add(EContainerCellType::Vip, Trade::ProductAliasId("Alias.Vip"));
        presenter().Changed.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { ++rebuilds; }));
    }

    Ui::Organizers::InventoryPresenter& presenter() {
        return scene.container.Resolve<Ui::Organizers::InventoryPresenter>();
    }
    Ui::Organizers::OrganizerHeaderPanel& Header() {
        return scene.container.Resolve<Ui::Organizers::OrganizerHeaderPanel>();
    }
    // Wears a backpack whose locked cells are those settings.
    ItemsEntity& Wear(std::vector<ContainerCell> settings) {
        // The bag goes into the spine's cell 0, so a test that wears a second one has to empty
        // that cell first. The settings replace whatever the item had, and the vector is handed
        // over whole as a shared object.
        ItemsEntity& bag = world.Put(*spine, 0, "Cloth.Backpack", 1);
        bag.ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>(std::move(settings)));
        return bag;
    }
    // Returns what follows the prefix in the name of each visible element. Hidden elements are
    // left out, so comparing the whole list also checks visibility, and duplicates are kept, so a
    // widget left over from an earlier showing would appear as an extra entry. Sorting is by text:
    // "Cell.10" would come before "Cell.2".
    std::vector<std::string> Widgets(const std::string& prefix) {
        std::vector<std::string> names;
        // rfind with position 0 can match nowhere but at the start, which makes it a prefix test
        // that does not search the rest of the name. The hasName check comes first because name()
        // is read right after it.
        for (DuderoEntity* element : scene.dudero.GetEntities())
            if (element->hasName() && element->name().Value.rfind(prefix, 0) == 0 && element->isVisible())
                names.push_back(element->name().Value.substr(prefix.size()));
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the panel's element's subscribers do on a click.
    void ClickElement(const std::string& name) {
        // A failed ASSERT in a helper leaves the helper and not the test that called it, so the
        // test goes on to its next line after the failure is recorded.
        DuderoEntity* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        // The list is copied before the calls, since a subscriber may open, close or rebuild
        // something that changes the element's own list while the loop is still running.
        const auto subscribers = element->onClickedSubscribers().List;
        for (const auto& subscriber : subscribers) subscriber(*element);
    }
    void Scroll(const std::string& name, float y) {
        DuderoEntity* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        // The new position is stored before the subscribers run, so one that reads the element's
        // vector sees the same value as after a real scroll. The tests use the two ends, y = 1 and
        // y = 0.
        element->ReplaceVector({0.0f, y, 0.0f});
        const auto subscribers = element->onVectorSubscribers().List;
        for (const auto& subscriber : subscribers) subscriber(*element);
    }
    std::size_t StackSize() const { return controller.Stack().size(); }
    // A tab counts as active when the object that owns its text is switched on. A header without
    // such a tab gives false as well, so a false answer does not by itself prove that the tab
    // exists.
    bool Active(Type type) {
        Ui::Hud::OrganizerHeaderButtonBehaviour* tab = Header().Button(type);
        return tab != nullptr && tab->Text.Get()->Owner().ActiveSelf();
    }

    // Counts the presenter's Changed events since construction; tests compare it with exact totals
    // to catch a missing rebuild as well as a doubled one.
    int rebuilds = 0;
};

TEST_F(InventoryWindowTest, TheWindowBuildsItsPanelsInOrderAndListsTheOnesStillToCome) {
    OpenInventory();
    EXPECT_EQ(Top(), "Inventory");
    ASSERT_NE(Element(Panel), nullptr);
    EXPECT_NE(Element("Root.Inventory.OrganizerPanel"), nullptr);
    EXPECT_NE(Element("Root.Inventory.OrganizerHeaderPanel"), nullptr);
    EXPECT_TRUE(Ui::Organizers::InventoryWindow::MissingPanels().empty());
    std::vector<std::string> built;
    // The cast is to a reference, so a builder that is no APanelBuilder throws std::bad_cast and
    // fails the test instead of yielding a null to check.
    for (auto* builder : scene.container.Resolve<Ui::Organizers::InventoryWindow>().Builders())
        built.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    // Comparing whole vectors pins the order as well as the set: a panel added, dropped or moved
    // in the window has to be changed here too.
    EXPECT_EQ(built, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "CharacterPanel",
                                               "InventoryPanel", "ContextMenu", "DraggablePanel", "TopBorderPanel",
                                               "CurrencyPanel", "OrganizerHeaderPanel", "StorageButtonPanel",
                                               "ClosePanel", "TestHelperPanel"}));
    EXPECT_TRUE(Active(Type::Inventory));
    EXPECT_FALSE(Active(Type::Blueprints));
}

TEST_F(InventoryWindowTest, WithoutABackpackOnlyThePocketsAreDrawnAndTheCreateBlockShows) {
    OpenInventory();
    // The storekeeper's backpack container exists in this world even now; the list is empty
    // because no bag is worn on the spine.
    EXPECT_TRUE(presenter().BackpackCells.Value().empty());
    EXPECT_EQ(presenter().PocketsCells.Value().size(), 4u);
    // ScrollButtonIcon is listed although ScrollButton is hidden: the visible flag is read from
    // each element alone and is not inherited from the one it belongs to.
    EXPECT_EQ(Widgets(Panel + "."),
              (std::vector<std::string>{"Pockets.Cell.0", "Pockets.Cell.1", "Pockets.Cell.2", "Pockets.Cell.3",
                                        "ScrollButtonIcon", "ScrollView", "Widget"}))
        << "no backpack widgets; the scroll button and the offer hidden";
    EXPECT_TRUE(Element(Panel + ".Widget")->isVisible());
    EXPECT_FALSE(Element(Panel + ".ScrollButton")->isVisible());
    EXPECT_FALSE(Element(Panel + ".UpgradeBackpack")->isVisible()) << "the least offer opener never opens";
    DuderoEntity* cell = Element(Panel + ".Pockets.Cell.2");
    EXPECT_EQ(cell->containerCellType().Type, EContainerCellType::Cell);
    // The widget's number is the place of its cell in the container, and its cellId ties it to
    // that very cell: widget 2 stands for the pockets' cell 2.
    EXPECT_EQ(cell->cellId().Id, (*pockets->cells().Array)[2]->Id());
    EXPECT_TRUE(cell->isEmpty());
}

TEST_F(InventoryWindowTest, TheBackpacksCellsComeFirstThenItsLockedCellsWithTheirProducts) {
    // Four open cells come from the backpack container, then 5 Ads and 6 Coins: 4 + 5 + 6 = 15
    // entries. Places 0 to 3 are open, 4 to 8 are Ads and 9 to 14 are Coins.
    Wear({{EContainerCellType::Ads, 5}, {EContainerCellType::Coins, 6}});
    world.Put(*backpack, 1, "Food.Apple", 3);
    OpenInventory();
    const auto& cells = presenter().BackpackCells.Value();
    ASSERT_EQ(cells.size(), 15u);
    // An open cell carries an empty alias, since there is nothing to buy for it. Checking places
    // 3, 4 and 14 fixes both the border between open and locked cells and the end of the list.
    EXPECT_EQ(cells[3], (Ui::Organizers::CellEntry{EContainerCellType::Cell, Trade::ProductAliasId()}));
    EXPECT_EQ(cells[4], (Ui::Organizers::CellEntry{EContainerCellType::Ads, Trade::ProductAliasId("Alias.Ads")}));
    EXPECT_EQ(cells[14], (Ui::Organizers::CellEntry{EContainerCellType::Coins, Trade::ProductAliasId("Alias.Coins")}));
    EXPECT_FALSE(presenter().IsCellsScrollVisible.Value()) << "15 is not above 15";
    EXPECT_FALSE(Element(Panel + ".Widget")->isVisible());
    DuderoEntity* apple = Element(Panel + ".Backpack.Cell.1");
    ASSERT_NE(apple, nullptr);
    // The widget is named for cell 1 while index() reads 3, so the two are not the same number; 3
    // is also the value passed to Put for the apple.
    EXPECT_EQ(apple->index().Value, 3);
    EXPECT_FALSE(apple->isEmpty());
    // Locked widgets are numbered by their place in the whole list and not within their kind, so
    // the first Ads cell is Ads.4, after four open cells, and the last Coins cell is Coins.14.
    DuderoEntity* ads = Element(Panel + ".Backpack.Ads.4");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->iconId().Value, "UiIcons.LockWithFlag");
    EXPECT_EQ(ads->productAlias().Id, Trade::ProductAliasId("Alias.Ads"));
    // A locked cell has no storage cell behind it yet, so its widget points at the container that
    // it would extend.
    EXPECT_EQ(ads->containerId().Id, backpack->container().Id);
    EXPECT_NE(Element(Panel + ".Backpack.Coins.14"), nullptr);
    EXPECT_EQ(Element(Panel + ".Backpack.Coins.15"), nullptr);
}

TEST_F(InventoryWindowTest, ASixteenthEntryShowsTheScrollButtonAndAVipCellIsMadeHidden) {
    // 4 open cells + 5 + 6 + 1 make 16 entries, one more than the 15 that fit without the scroll
    // button.
    Wear({{EContainerCellType::Ads, 5}, {EContainerCellType::Coins, 6}, {EContainerCellType::Vip, 1}});
    OpenInventory();
    EXPECT_EQ(presenter().BackpackCells.Value().size(), 16u);
    EXPECT_TRUE(presenter().IsCellsScrollVisible.Value());
    EXPECT_TRUE(Element(Panel + ".ScrollButton")->isVisible());
    // The Vip entry is the last, at place 15. Its widget is made but kept invisible, and it still
    // counts towards the 16 that bring up the scroll button.
    DuderoEntity* vip = Element(Panel + ".Backpack.Vip.15");
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(vip->isVisible());
}

TEST_F(InventoryWindowTest, TheListsAreRebuiltOncePerShowingAndAgainAfterAHide) {
    OpenInventory();
    EXPECT_EQ(rebuilds, 1);
    // Show is called on a panel that is already shown. The frames that follow give any postponed
    // rebuild time to run before the count is read.
    scene.container.Resolve<Ui::Organizers::InventoryPanel>().Show();
    scene.Frames(5);
    EXPECT_EQ(rebuilds, 1) << "a second show while shown rebuilds nothing";
    Close();
    EXPECT_FALSE(presenter().IsActive.Value());
    OpenInventory();
    EXPECT_EQ(rebuilds, 2);
    // Had the widgets of the first showing stayed in the scene, each name would be listed twice
    // here, because Widgets keeps duplicates.
    EXPECT_EQ(Widgets(Panel + ".Pockets."), (std::vector<std::string>{"Cell.0", "Cell.1", "Cell.2", "Cell.3"}))
        << "the widgets of the first showing went back to their pool";
}

TEST_F(InventoryWindowTest, TheCharacterPanelNamesItsEightCellsAndKeepsThemAcrossShows) {
    OpenInventory();
    const std::string character = "Root.Inventory.CharacterPanel";
    DuderoEntity* panel = Element(character);
    ASSERT_NE(panel, nullptr);
    // The suffix numbers the cells within one kind of container, from 00. Clothes have four cells
    // and the other kinds one each, which makes eight.
    for (const char* cell : {".MeleeWeapon_00", ".RangedWeapon_00", ".Spine_00", ".Belt_00", ".Cloth_00", ".Cloth_01",
                             ".Cloth_02", ".Cloth_03"}) {
        DuderoEntity* element = Element(character + cell);
        ASSERT_NE(element, nullptr) << cell;
        EXPECT_EQ(element->parent().Id, panel->id().Value) << cell;
    }
    auto& characterPresenter = scene.container.Resolve<Ui::Organizers::CharacterPanelPresenter>();
    EXPECT_TRUE(characterPresenter.IsActive->Value());
    // The address of the drawer is kept to compare identities after the window has been closed and
    // opened again. The presenter goes on owning the drawer; equal addresses show that hiding the
    // panel did not throw its cells away.
    const Ui::InventoryUi::ACellDrawer* melee =
        characterPresenter.Cells.Value().Find(EContainerType::MeleeWeapon)->Drawers.front().get();
    Close();
    EXPECT_FALSE(characterPresenter.IsActive->Value());
    OpenInventory();
    EXPECT_TRUE(characterPresenter.IsActive->Value());
    EXPECT_EQ(characterPresenter.Cells.Value().Find(EContainerType::MeleeWeapon)->Drawers.front().get(), melee);
}

TEST_F(InventoryWindowTest, TheCharacterPanelShowsThePlayersFiguresWhenItOpens) {
    UmpireEntity& player = *scene.container.Resolve<UmpireContext>().playerEntity();
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    // Past the one-row table: its row's attack of 4.
    sheet->Level = 3;
    // The sheet's attack of 5 differs from the table row's 4 so that the two sources can be told
    // apart. Melee attack uses the row: 4 x 1.5 = 6, where 5 would have given 7.5. The power
    // figure uses the sheet's 5.
    sheet->Attack = 5;
    sheet->AttackMultiplier = 1.0f;
    sheet->AttackMeleeMultiplier = 0.5f;
    sheet->HealthMaximum = 90.0f;
    sheet->Defense = 2.5f;
    player.AddCharacter(sheet);
    // Current health is set to half of the maximum, so the text "45" below cannot come from
    // HealthMaximum by mistake.
    player.AddHealth(45.0f);
    scene.container.Resolve<SharedContext>().SetCharacterNames({{"Player", "Ada", ""}});
    OpenInventory();
    auto* view =
        scene.container.Resolve<Ui::Organizers::CharacterPanel>().GetView<Ui::Organizers::CharacterPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->AttackMelee.Get()->Text(), "6") << "no melee weapon: 4 x (1 + 0.5)";
    EXPECT_EQ(view->AttackRanged.Get()->Text(), "0") << "no ranged weapon";
    // The sum is 97.5 and a third of it 32.5, which is shown as 33. Defense goes the same way,
    // from 2.5 to "3".
    EXPECT_EQ(view->Power.Get()->Text(), "33") << "(5 + 90 + 2.5) / 3 rounded up";
    EXPECT_EQ(view->Defense.Get()->Text(), "3");
    EXPECT_EQ(view->CharacteristicPanel->Stealth->_value->Text(), "100%");
    const std::string level = view->Level.Get()->Text();
    // The opening bracket and the ending " 3)" are pinned, while the word between them is left
    // open. The length is tested before substr because size() is unsigned: for a shorter text,
    // size() - 3 would wrap round and substr would throw.
    EXPECT_TRUE(level.front() == '(' && level.size() > 3 && level.substr(level.size() - 3) == " 3)") << level;
    EXPECT_EQ(view->Health.Get()->Current.Get()->Text(), "45");
    EXPECT_EQ(view->PlayerName.Get()->Text(), "Ada");
}

TEST_F(InventoryWindowTest, TheCrateWindowTakesThePanelAndRenamesItsChildren) {
    StructureEntity& crate = Structure(10, "Crate.10");
    OpenInventory();
    // The panel is first built under the inventory window, so what follows tests a move of
    // existing elements and not a first build under the crate window.
    ASSERT_NE(Element(Panel + ".ScrollButton"), nullptr);
    Close();
    OpenOn<Stations::Ui::CrateWindow>(crate);
    EXPECT_EQ(presenter().PanelName.Value(), "Root.Crate.InventoryPanel");
    // The old name has to be gone: there is one panel, and it takes the name and the parent of the
    // window that shows it. A leftover under the old path would mean that a second panel had been
    // made.
    EXPECT_EQ(Element(Panel), nullptr);
    DuderoEntity* moved = Element("Root.Crate.InventoryPanel");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->parent().Id, Element("Root.Crate")->id().Value);
    // These are looked up with Element and not with Widgets, because some of them, such as
    // ScrollButton, are hidden here and would be missing from a list of visible names.
    for (const char* child : {".ScrollButton", ".ScrollView", ".ScrollButtonIcon", ".UpgradeBackpack", ".Widget"}) {
        EXPECT_EQ(Element(Panel + child), nullptr) << child;
        EXPECT_NE(Element(std::string("Root.Crate.InventoryPanel") + child), nullptr) << child;
    }
    EXPECT_EQ(Widgets("Root.Crate.InventoryPanel.Pockets."),
              (std::vector<std::string>{"Cell.0", "Cell.1", "Cell.2", "Cell.3"}));
    Close();
    OpenInventory();
    EXPECT_NE(Element(Panel + ".ScrollButton"), nullptr) << "and back again";
}

TEST_F(InventoryWindowTest, TheScrollButtonJumpsToTheFarEndAndTheArrowFollows) {
    OpenInventory();
    // At y = 1 the arrow points down and a click goes to 0; at 0 it points up and a click goes to
    // 1. The test reports each position through Scroll, because the icon is set by the scroll
    // view's subscribers.
    Scroll(Panel + ".ScrollView", 1.0f);
    EXPECT_EQ(Element(Panel + ".ScrollButtonIcon")->iconId().Value, "UiIcons.ArrowDown");
    ClickElement(Panel + ".ScrollButton");
    EXPECT_EQ(Element(Panel + ".ScrollView")->vector().Value.y, 0.0f);
    Scroll(Panel + ".ScrollView", 0.0f);
    EXPECT_EQ(Element(Panel + ".ScrollButtonIcon")->iconId().Value, "UiIcons.ArrowUp");
    ClickElement(Panel + ".ScrollButton");
    EXPECT_EQ(Element(Panel + ".ScrollView")->vector().Value.y, 1.0f);
}

TEST_F(InventoryWindowTest, WhileShownThePetsBackpackOnlyReceivesAndAPetWithoutOneIsSkipped) {
    const InstanceId dog(40);
    const InstanceId cat(41);
    // Only the dog gets a backpack container. The cat is listed first among the subordinates, so
    // the dog's bag is reached only if a pet without one is passed over and does not end the loop.
    StorekeeperEntity& dogBag = Container(dog, 2, EContainerType::Backpack);
    game.playerEntity()->AddSubordinates({cat, dog});
    OpenInventory();
    EXPECT_TRUE(pockets->isTossSelf());
    EXPECT_TRUE(backpack->isTossSelf());
    EXPECT_TRUE(dogBag.isTossSelf());
    // ReceiveOnly is given to the pet's bag for as long as the panel shows. Hiding has to undo
    // both the flag and the mode, or the bag would stay restricted after the window is gone.
    EXPECT_EQ(dogBag.tossSelfMode().Value, ETossSelfMode::ReceiveOnly);
    Close();
    EXPECT_FALSE(pockets->isTossSelf());
    EXPECT_FALSE(dogBag.isTossSelf());
    EXPECT_EQ(dogBag.tossSelfMode().Value, ETossSelfMode::Default);
    // The list holds exactly one offer after one opening and one closing, so nothing was asked for
    // at the opening.
    EXPECT_EQ(Inventory().offers.Opened,
              (std::vector<Ui::Offers::EBackpackOfferOpenType>{Ui::Offers::EBackpackOfferOpenType::NoSlotsOffer}))
        << "the no-slots offer is asked for as the panel hides";
}

TEST_F(InventoryWindowTest, AChangeOfThePlayersPocketsRebuildsTheListsOnce) {
    OpenInventory();
    // The system is built by hand and run through Execute, so the test decides when changes are
    // looked at and no frame of the scene is needed.
    Ui::Organizers::UpdateContainerSystem system{
        {game, scene.container.Resolve<Ui::Organizers::InventoryUnlockSlotsProvider>()}, world.storekeeper};
    // This flag marks the containers as the player's own. The crate's container below does not get
    // it here, and its change leaves the count at 1.
    pockets->isPlayerProperty(true);
    backpack->isPlayerProperty(true);
    StructureEntity& crate = Structure(11, "Crate.11");
    OwnOf(crate).isChanged(true);
    system.Execute();
    EXPECT_EQ(rebuilds, 1) << "another container's change is not the panel's";
    // Both containers change before a single Execute, and the count goes from 1 to 2 and not to 3:
    // one run makes one rebuild however many of the player's containers changed.
    pockets->isChanged(true);
    backpack->isChanged(true);
    system.Execute();
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(InventoryWindowTest, ALockedCellsTapOpensTheUnlockForAtMostFiveCellsOfItsKind) {
    struct Case {
        std::int32_t locked;
        std::int32_t offered;
    };
    // The offer is the smaller of the locked count and five: 7 locked give 5, 3 locked give 3.
    for (const Case& c : {Case{7, 5}, Case{3, 3}}) {
        SCOPED_TRACE(c.locked);
        ItemsEntity& bag = Wear({{EContainerCellType::Coins, c.locked}});
        OpenInventory();
        // Four open cells come before the locked ones, so the first Coins widget is number 4 in
        // both cases.
        ClickElement(Panel + ".Backpack.Coins.4");
        const auto& entry = scene.container.Resolve<Ui::Organizers::UnlockCellsPopupController>().LastEntry();
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->LockedCells, c.offered);
        EXPECT_EQ(entry->ContainerType, EContainerCellType::Coins);
        EXPECT_EQ(entry->AliasId, Trade::ProductAliasId("Alias.Coins"));
        EXPECT_EQ(entry->LocalizationKey, "Ui.Share.OpenBackpackCells");
        EXPECT_EQ(entry->Icon, "Cloth.Backpack");
        // The entry names what is to be unlocked by the worn bag's item instance and leaves the
        // container unset, so the two ways of pointing at the target are not mixed.
        EXPECT_FALSE(entry->Container.has_value());
        ASSERT_TRUE(entry->ItemInstanceId.has_value());
        EXPECT_EQ(*entry->ItemInstanceId, bag.itemInstanceId().Value);
        // The window closes before the spine's cell is emptied, and the cell must be empty before
        // the next turn of the loop wears its own bag in it.
        Close();
        (*spine->cells().Array)[0]->Reset();
    }
}

// --- The organizer header ---

TEST_F(InventoryWindowTest, TheShownWindowsTabDoesNothing) {
    OpenInventory();
    // The depth is compared besides the top name, because a second inventory window pushed over
    // the first would still leave "Inventory" on top.
    const std::size_t depth = StackSize();
    Header().Button(Type::Inventory)->Button.Get()->Click();
    scene.Frames(20);
    EXPECT_EQ(Top(), "Inventory");
    EXPECT_EQ(StackSize(), depth);
}

TEST_F(InventoryWindowTest, ATabSwitchReplacesTheWindowSoBackReturnsBelowIt) {
    OpenInventory();
    Header().Button(Type::Quests)->Button.Get()->Click();
    scene.Frames(20);
    EXPECT_EQ(Top(), "Quests");
    EXPECT_EQ(Header().CurrentType(), Type::Quests);
    // One Close takes the quests off. If the tab had stacked the quests over the inventory, the
    // inventory would now be on top instead of the HUD.
    Close();
    EXPECT_EQ(Top(), "Hud") << "the inventory was taken off as the quests opened";
}

TEST_F(InventoryWindowTest, TheQuestsTabLooksAsTheQuestBookAllows) {
    for (const bool canOpen : {false, true}) {
        SCOPED_TRACE(canOpen);
        // The book's answer is set before each opening. The second pass reopens the window in the
        // same scene, so it also shows that the tab's look is decided afresh and not kept from the
        // first pass.
        questBook.canOpen = canOpen;
        OpenInventory();
        EXPECT_EQ(Active(Type::Quests), canOpen);
        EXPECT_TRUE(Active(Type::Inventory));
        Close();
    }
}

TEST_F(InventoryWindowTest, ASecondBuildOfTheHeaderReturnsItsElement) {
    OpenInventory();
    DuderoEntity* window = Element("Root.Inventory");
    DuderoEntity* first = Element("Root.Inventory.OrganizerHeaderPanel");
    // The header is already built under this window, so the call has to find its element and
    // return it. The count below checks that no second set of tabs was made along the way.
    EXPECT_EQ(Header().BuildHierarchy(scene.dudero, window), first);
    std::size_t tabs = 0;
    // A lookup by name yields a single element and would hide a duplicate, so the scene's entities
    // are counted one by one.
    for (DuderoEntity* element : scene.dudero.GetEntities())
        if (element->hasName() && element->name().Value == "Root.Inventory.OrganizerHeaderPanel.Blueprints") ++tabs;
    EXPECT_EQ(tabs, 1u);
    DuderoEntity* tab = Element("Root.Inventory.OrganizerHeaderPanel.Blueprints");
    EXPECT_EQ(tab->joint().Value, "Root.Blueprints");
    EXPECT_EQ(tab->quadrant().Value, Zelk::Extensions::EQuadrant::Backward);
    EXPECT_EQ(tab->quadrant().Angle, 90.0f);
}

} // namespace

namespace {

// ---- The station panels' cells

TEST_F(InventoryWindowTest, AStationsCellListIsItsCellsThenItsLockedCells) {
    Inventory().cellProducts.Add(EContainerCellType::Coins5, Trade::ProductAliasId("Alias.Coins5"));
    StorekeeperEntity& chest = Container(InstanceId(900), 6, EContainerType::Chest);
    // Six open cells, 1 Vip and 2 Coins5 give 9 entries: places 0 to 5 are open, 6 is Vip, 7 and 8
    // are Coins5. The locked kinds keep the order of the settings.
    chest.ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::Vip, 1}, {EContainerCellType::Coins5, 2}}));
    Ui::Organizers::InventoryCellsSettingsBuilder builder{
        {world.storekeeper, scene.container.Resolve<Ui::Organizers::ContainerCellsBuilder>()}};
    // The list starts with a leftover entry, as a reused list would. The builder has to empty it
    // first; otherwise the size would be 10 and each place would be off by one.
    Ui::Organizers::CellList cells{{EContainerCellType::Ads, Trade::ProductAliasId("Stale")}};

    builder.BuildCellsAndButtonsSettings(chest.container().Id, cells);
    ASSERT_EQ(cells.size(), 9u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(cells[i], (Ui::Organizers::CellEntry{EContainerCellType::Cell, Trade::ProductAliasId()})) << i;
    EXPECT_EQ(cells[6], (Ui::Organizers::CellEntry{EContainerCellType::Vip, Trade::ProductAliasId("Alias.Vip")}));
    EXPECT_EQ(cells[8], (Ui::Organizers::CellEntry{EContainerCellType::Coins5, Trade::ProductAliasId("Alias.Coins5")}));

    const std::vector<ContainerCell> none;
    // A list passed in takes the place of the container's own settings, even when it is empty.
    // That differs from leaving the argument out, which reads the settings stored on the chest.
    builder.BuildCellsAndButtonsSettings(chest.container().Id, cells, std::span<const ContainerCell>(none));
    EXPECT_EQ(cells.size(), 6u) << "an empty list given adds no locked cell";
    // With an id that has no container the list ends up empty and does not keep the six entries of
    // the call before.
    builder.BuildCellsAndButtonsSettings(Zelk::Storekeeper::ContainerId(-7), cells);
    EXPECT_TRUE(cells.empty());
}

TEST_F(InventoryWindowTest, TheFacadeMakesAStationsWidgetsAndGivesThemBackLastFirst) {
    // The window has to be open first, since the widgets are made under the inventory panel's
    // element, whose id is passed to Create.
    OpenInventory();
    StorekeeperEntity& chest = Container(InstanceId(900), 3, EContainerType::Chest);
    auto& facade = scene.container.Resolve<Ui::Organizers::InventoryCellFacade>();
    // Only two of the chest's three cells are listed, followed by a locked one. The widgets follow
    // this list and not the chest: three are made, and the Ads widget is numbered 2 by its place.
    const Ui::Organizers::CellList cells{{EContainerCellType::Cell, {}},
                                         {EContainerCellType::Cell, {}},
                                         {EContainerCellType::Ads, Trade::ProductAliasId("Alias.Ads")}};
    std::vector<InstanceId> widgets;
    facade.Create(Element(Panel)->id().Value, chest, "ScrollView", cells, widgets);
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(Element(Panel + ".Chest.Cell.1")->cellId().Id, (*chest.cells().Array)[1]->Id());
    EXPECT_EQ(Element(Panel + ".Chest.Ads.2")->containerId().Id, chest.container().Id);
    // The pointer is kept because the name is gone once the widget is cleared, while the element
    // itself lives on in the pool and can be recognised later.
    DuderoEntity* first = Element(Panel + ".Chest.Cell.0");

    facade.Clear(widgets);
    EXPECT_TRUE(widgets.empty());
    EXPECT_EQ(Element(Panel + ".Chest.Cell.0"), nullptr);
    // Clearing a list that is already empty must do nothing; the order in the pool checked below
    // depends on no widget going back twice.
    facade.Clear(widgets);
    // The first made went back last, so it is the first taken again.
    auto& pool = scene.container.Resolve<Ui::Organizers::CellsPool>();
    EXPECT_EQ(pool.Get("Again", Panel, nullptr), first);
}

// A station panel's cell list as the rebuild systems see it: how often it was cleared and filled.
template <typename TCells>
class FakeCellsPresenter final : public TCells {
public:
    // Both listeners write into one list of events, so tests can check the order of the two calls
    // and not just that each took place. The size in "Cells 4" tells which container the list was
    // built from.
    FakeCellsPresenter() {
        clear.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { events.push_back("Clear"); }));
        // Subscribing does not itself add an event: the tests below find the list empty until a
        // system pushes cells into the property.
        cells.Subscribe(Dudero::MutableProperty<Ui::Organizers::CellList>::Listener::Of(
                            *this,
                            [this](const Ui::Organizers::CellList& list) {
                                events.push_back("Cells " + std::to_string(list.size()));
                            }),
                        false);
    }
    // The listeners capture this and write to events, which is declared last and so destroyed
    // first. Disposing here cuts them off while all members are still alive.
    ~FakeCellsPresenter() override {
        clear.Dispose();
        cells.Dispose();
    }

    Dudero::EventProperty<>& OnClear() override { return clear; }
    Dudero::MutableProperty<Ui::Organizers::CellList>& Cells() override { return cells; }
    bool IsActive() const override { return active; }

    Dudero::EventProperty<> clear;
    Dudero::MutableProperty<Ui::Organizers::CellList> cells;
    bool active = true;
    std::vector<std::string> events;
};

TEST_F(InventoryWindowTest, OnlyTheFirstChangedChestRebuildsTheChestPanel) {
    Ui::Organizers::InventoryCellsSettingsBuilder builder{
        {world.storekeeper, scene.container.Resolve<Ui::Organizers::ContainerCellsBuilder>()}};
    FakeCellsPresenter<Ui::Organizers::IChestItemsCells> chestPanel;
    Ui::Organizers::UpdateChestContainerSystem system{{{&chestPanel}, builder}, world.storekeeper};
    // A system without any panel to feed; its Execute has to pass over the same changes without
    // reaching for a presenter.
    Ui::Organizers::UpdateChestContainerSystem inert{{{}, builder}, world.storekeeper};
    // The chests differ in size, so the recorded number shows which one was used: 4 for the first,
    // 6 for the second.
    StorekeeperEntity& first = Container(InstanceId(900), 4, EContainerType::Chest);
    StorekeeperEntity& second = Container(InstanceId(901), 6, EContainerType::Chest);
    StorekeeperEntity& bare = Container(InstanceId(902), 2, EContainerType::Chest);
    // The settings are present but empty. Having them is what makes these chests count for the
    // panel, while they add no locked entries, so the list is as long as the chest has cells.
    for (StorekeeperEntity* chest : {&first, &second})
        chest->ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>());

    // A chest without cell settings is no station's chest.
    bare.isChanged(true);
    system.Execute();
    EXPECT_TRUE(chestPanel.events.empty());
    // The flag is lowered so that the next Execute sees changes of the two chests with settings
    // and nothing of this one.
    bare.isChanged(false);

    first.isChanged(true);
    second.isChanged(true);
    system.Execute();
    inert.Execute();
    // One Clear and one list, from the first chest: the second chest's change adds no "Cells 6",
    // and the system without a panel adds nothing.
    EXPECT_EQ(chestPanel.events, (std::vector<std::string>{"Clear", "Cells 4"}));
}

TEST_F(InventoryWindowTest, TheMotorcyclePanelRebuildsOnlyWhileItShows) {
    Ui::Organizers::InventoryCellsSettingsBuilder builder{
        {world.storekeeper, scene.container.Resolve<Ui::Organizers::ContainerCellsBuilder>()}};
    FakeCellsPresenter<Ui::Organizers::IMotorcycleStationCells> motorcyclePanel;
    Ui::Organizers::UpdateMotorcycleUiContainerSystem system{{{&motorcyclePanel}, builder}, world.storekeeper};
    StorekeeperEntity& motorcycle = Container(InstanceId(903), 5, EContainerType::Motorcycle);
    motorcycle.ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>());

    motorcyclePanel.active = false;
    motorcycle.isChanged(true);
    system.Execute();
    EXPECT_TRUE(motorcyclePanel.events.empty());

    // The flag is lowered and raised again to make a new change, this time with the panel already
    // active. The first change came while the panel was hidden and left no event.
    motorcycle.isChanged(false);
    motorcyclePanel.active = true;
    motorcycle.isChanged(true);
    system.Execute();
    EXPECT_EQ(motorcyclePanel.events, (std::vector<std::string>{"Clear", "Cells 5"}));
}

// Adds the system that shows a message over a broken cell, and breaks the pockets' cell 1. Tests
// drop onto cells through Drop, look the label up through Label and let real time pass with
// Seconds.
class BrokenCellLabelTest : public InventoryWindowTest {
protected:
    BrokenCellLabelTest() {
        // The view, its factory and the pool are bound before the pool is resolved for the
        // system's needs just below; resolved earlier, the pool would have no binding to come
        // from.
        auto label = scene.container.Bind<Ui::InventoryUi::SmallLabelView>();
        Platform::Di::FromComponentInNewTemplate(label, [this](Platform::Engine::SceneObject& object) {
            Ui::InventoryUi::BuildSmallLabelView(object, scene.engine.loop);
        });
        scene.container.Bind<Ui::InventoryUi::SmallLabelFactory>();
        scene.container.Bind<Ui::InventoryUi::SmallLabelPool>();
        system.emplace(Ui::Organizers::ShowBrokenCellMessageSystemNeeds{
            scene.dudero, world.cells, scene.container.Resolve<Ui::InventoryUi::SmallLabelPool>(), presenter(),
            scene.scheduler});
        OpenInventory();
        broken = (*pockets->cells().Array)[1].get();
        broken->IsBroken(true);
    }
    // A derived destructor runs before those of its bases, so the system lets go of its labels and
    // waits while the scene and its scheduler still exist. One test has disposed of the system by
    // then, so Dispose must bear a second call.
    ~BrokenCellLabelTest() override { system->Dispose(); }

    // The dragged cell is the pockets' cell 0 each time; only the destination varies. An empty
    // optional stands for a drop that hit no cell.
    void Drop(std::optional<Zelk::Storekeeper::CellId> destination) {
        system->OnDrop((*pockets->cells().Array)[0]->Id(), {0.0f, 0.0f}, destination);
    }
    // A label is named after the panel and the number of its cell's id. Once it is back in the
    // pool that name is gone, so null means that no label is showing for the broken cell.
    DuderoEntity* Label() { return Element(Panel + "." + std::to_string(broken->Id().Value())); }
    // Frames until that much real time has gone by.
    void Seconds(double seconds) {
        // Runs whole frames against the loop's own clock, so the wait lasts at least as long as
        // asked and may overrun by part of a frame.
        const double end = scene.engine.loop.Time().RealtimeSinceStartup() + seconds;
        while (scene.engine.loop.Time().RealtimeSinceStartup() < end) scene.engine.loop.RunFrame();
    }

    // Optional because the system can be built only in the constructor's body, after the label's
    // bindings are in place.
    std::optional<Ui::Organizers::ShowBrokenCellMessageSystem> system;
    // Points into the pockets' cell array, which owns the cell; it is not to be deleted here.
    Zelk::Storekeeper::ICell* broken = nullptr;
};

TEST_F(BrokenCellLabelTest, ABrokenCellShowsOneLabelUntilItsTimeIsUp) {
    Drop(broken->Id());
    DuderoEntity* label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->localizationKey().Value, "Ui.Inventory.CantDropToBrokenCell");
    EXPECT_TRUE(label->isVisible());
    Drop(broken->Id());
    // Counting all elements with the label's name is what detects a duplicate; Label would return
    // one of them and look right.
    std::size_t labels = 0;
    for (DuderoEntity* element : scene.dudero.GetEntities())
        if (element->hasName() && element->name().Value == Panel + "." + std::to_string(broken->Id().Value())) ++labels;
    EXPECT_EQ(labels, 1u) << "a second drop within its time shows no second label";

    Seconds(0.5);
    EXPECT_TRUE(system->IsShown(broken->Id())) << "the label's Float is a second";
    // 0.5 + 0.6 = 1.1 seconds, just past the label's one second, while the check before it came at
    // about half of it.
    Seconds(0.6);
    EXPECT_FALSE(system->IsShown(broken->Id()));
    EXPECT_EQ(Label(), nullptr) << "returned to the pool";
    Drop(broken->Id());
    EXPECT_NE(Label(), nullptr) << "after it went back, a new drop shows it again";
}

TEST_F(BrokenCellLabelTest, AHealthyCellOrNoCellShowsNothing) {
    const Zelk::Storekeeper::CellId healthy = (*pockets->cells().Array)[2]->Id();
    // Three ways of not hitting a broken cell: a sound cell, no destination at all, and a
    // destination that holds the id None. The last is a filled optional, so testing has_value
    // alone would not catch it.
    for (const std::optional<Zelk::Storekeeper::CellId>& destination :
         {std::optional<Zelk::Storekeeper::CellId>(healthy), std::optional<Zelk::Storekeeper::CellId>(),
          std::optional<Zelk::Storekeeper::CellId>(Zelk::Storekeeper::CellId::None())}) {
        Drop(destination);
        EXPECT_FALSE(system->IsShown(healthy));
    }
    EXPECT_EQ(Label(), nullptr);
}

TEST_F(BrokenCellLabelTest, DisposeMidWaitGivesTheLabelBackAtOnce) {
    Drop(broken->Id());
    ASSERT_NE(Label(), nullptr);
    // The label has been up for less than its second, so its wait is still pending. Dispose has to
    // return the label itself and not leave that to the end of the wait.
    system->Dispose();
    EXPECT_EQ(Label(), nullptr);
    EXPECT_FALSE(system->IsShown(broken->Id()));
    // The ended wait resumes into nothing.
    Seconds(1.5);
    // 1.5 seconds is beyond the label's time, so a wait that had survived would have come due by
    // now. Zero shows that none is left in the scheduler.
    EXPECT_EQ(scene.scheduler.WaitingCount(), 0u);
}

} // namespace
