/*
 * Drives the crate and body windows as a player would and checks what they leave behind. A test
 * makes a structure with its containers, opens a window on it and presses the view's buttons; the
 * panels set or clear the toss flags, and the fake take-all empties just the flagged containers. A
 * bonus is taken in two steps, a click that records the request and an Answer that completes it.
 * The results are read from container flags, drawers, deferred messages, statistics and analytics
 * calls.
 */
#include "CrateScreenFixture.h"

#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/CellFilters.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/items/ContainerWorld.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"
#include "ui/stations/CrateWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CrateScreens::CrateScreen;
using Zelk::Storekeeper::ETossSide;

// GoogleTest makes a new object for each test, so each one gets a freshly wired screen and no
// container, message or call carries over.
class CrateWindowsTest : public ::testing::Test, public CrateScreen {
protected:
    // The cell must lie inside the container: 0 or 1 for those made by Structure. The default
    // fills cell 0 and leaves cell 1 empty, which the drop checks below make use of.
    void Fill(StorekeeperEntity& container, const std::string& kind, std::int32_t quantity, std::int32_t cell = 0) {
        world.Put(container, cell, kind, quantity);
    }
    // One filled cell is enough; which item it holds and how many do not matter here.
    bool HasItems(const StorekeeperEntity& container) {
        for (const auto& cell : *container.cells().Array)
            if (!cell->IsEmpty()) return true;
        return false;
    }
};

// The crate window: its name, its panels in order, the title it sets and the structure its element names.
TEST_F(CrateWindowsTest, TheCrateWindowShowsTheCrateAndLinksItsElement) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    Fill(OwnOf(crate), "Wood", 2);

    OpenOn<Stations::Ui::CrateWindow>(crate);
    ASSERT_EQ(Top(), "Crate");
    EXPECT_EQ(TitleKey(), "Ui.TopPanel.Found");
    DuderoEntity* window = Element("Root.Crate");
    // An assertion and not an expectation, because the next lines dereference the element.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(300));
    EXPECT_EQ(window->linkStructure().Name, "Shelf.Base");
    // The crate panel with its buttons and container, the player's side and the close button. The
    // name is streamed so that a failure says which element is missing.
    for (const char* name :
         {"Root.Crate.CratePanel", "Root.Crate.CratePanel.TakeAllButton", "Root.Crate.CratePanel.PutAll",
          "Root.Crate.CratePanel.Container", "Root.Crate.InventoryPanel", "Root.Crate.ClosePanel.CloseButton"})
        EXPECT_NE(Element(name), nullptr) << name;

    std::vector<std::string> panels;
    // The cast is to a reference, so a builder of another kind throws and fails the test instead
    // of being skipped.
    for (auto* builder : scene.container.Resolve<Stations::Ui::CrateWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    // Compared as a whole list, so a panel added, removed or moved in the window has to be changed
    // here too.
    EXPECT_EQ(panels, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "InventoryPanel",
                                                "CratePanel", "TopBorderPanel", "TopLabelPanel", "CurrencyPanel",
                                                "StorageButtonPanel", "ContextMenu", "DraggablePanel", "ClosePanel"}));

    // A second crate relinks the element that exists by now.
    Close();
    StructureEntity& other = Structure(301, "Crate.Road");
    OpenOn<Stations::Ui::CrateWindow>(other);
    EXPECT_EQ(Element("Root.Crate")->linkStructure().Id, InstanceId(301));
    EXPECT_EQ(Element("Root.Crate")->linkStructure().Name, "Crate.Road");
}

// Open marks the crate opened, show puts it and the player's side into take-all, hide takes them out.
TEST_F(CrateWindowsTest, TheCrateTakesPartInTakeAllOnlyWhileShown) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    StorekeeperEntity& own = OwnOf(crate);
    Fill(own, "Wood", 2);
    // Checked before opening, so that the true below can only come from the window.
    EXPECT_FALSE(own.isOpened());

    OpenOn<Stations::Ui::CrateWindow>(crate);
    EXPECT_TRUE(own.isOpened());
    EXPECT_TRUE(own.isTossOther());
    EXPECT_TRUE(pockets->isTossSelf());
    EXPECT_TRUE(backpack->isTossSelf());
    EXPECT_TRUE(presenter.IsActive->Value());
    // The panel's drawer holds the structure's own container, compared by id.
    EXPECT_EQ(Crate().Container().Id(), own.container().Id);

    // The flags must go with the window: a crate left in the toss-other group would be emptied by
    // a take-all pressed on some later screen.
    Close();
    EXPECT_FALSE(own.isTossOther());
    EXPECT_FALSE(pockets->isTossSelf());
    EXPECT_FALSE(backpack->isTossSelf());
    EXPECT_FALSE(presenter.IsActive->Value());
    EXPECT_TRUE(own.isOpened()) << "a crate once opened stays opened";
    // The key is the container's name, "Shelf.Base.Container", followed by ".HolderClosed", and
    // one closing counts 1.
    EXPECT_EQ(statistics.counts["Shelf.Base.Container.HolderClosed"], 1);
}

// The side names the receiver: take all asks for Self, which empties the crate, and put all asks
// for Other.
TEST_F(CrateWindowsTest, TakeAllAndPutAllGoThroughTheButtons) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    StorekeeperEntity& own = OwnOf(crate);
    Fill(own, "Wood", 2);
    OpenOn<Stations::Ui::CrateWindow>(crate);

    CrateView().TakeAll.Get()->Click();
    EXPECT_EQ(takeAll.calls, (std::vector<ETossSide>{ETossSide::Self}));
    // Emptied because the open window flagged this container and the fake still has room.
    EXPECT_FALSE(HasItems(own));
    EXPECT_EQ(NoFreeSpaceMessages(), 0);

    CrateView().PutAll.Get()->Click();
    // The calls add up over the test, so the list holds the first press as well as the second.
    EXPECT_EQ(takeAll.calls, (std::vector<ETossSide>{ETossSide::Self, ETossSide::Other}));
    EXPECT_EQ(NoFreeSpaceMessages(), 0) << "put all never asks for room";
}

// With no room left the items stay and one message waits, however often the player presses.
TEST_F(CrateWindowsTest, TakeAllIntoAFullInventoryQueuesOneFreeSpaceMessage) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    StorekeeperEntity& own = OwnOf(crate);
    Fill(own, "Wood", 2);
    OpenOn<Stations::Ui::CrateWindow>(crate);
    // From here on the fake records a take and returns before touching a cell, which stands for a
    // player's side without room.
    takeAll.full = true;

    CrateView().TakeAll.Get()->Click();
    // The second press is the point of the test: with one message already waiting the count stays
    // 1 and does not become 2.
    CrateView().TakeAll.Get()->Click();
    EXPECT_TRUE(HasItems(own));
    EXPECT_EQ(NoFreeSpaceMessages(), 1);
}

// The structure has no advertise container, so the title and the controls are hidden and neither
// of the two bonus drawers holds anything.
TEST_F(CrateWindowsTest, ACrateWithoutBonusShowsNoBonusBlock) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    OpenOn<Stations::Ui::CrateWindow>(crate);
    EXPECT_FALSE(Crate().HasAdvertiseContainer());
    EXPECT_FALSE(CrateView().AdvertiseTitle->Owner().ActiveSelf());
    EXPECT_FALSE(CrateView().AdvertiseControls->Owner().ActiveSelf());
    EXPECT_EQ(Crate().AdvertiseContainer().Container(), nullptr);
    EXPECT_EQ(Crate().LootBoxContainer().Container(), nullptr);
}

// Before the bonus is taken its loot boxes show and take-all leaves it alone; once taken its real
// cells show, it is reached by take-all, and the objects of the offer hide.
TEST_F(CrateWindowsTest, TheBonusJoinsTakeAllOnlyOnceTaken) {
    StructureEntity& crate = Structure(300, "Shelf.Base", true);
    StorekeeperEntity& bonus = BonusOf(crate);
    Fill(bonus, "Nails", 3);
    OpenOn<Stations::Ui::CrateWindow>(crate);

    ASSERT_TRUE(Crate().HasAdvertiseContainer());
    EXPECT_TRUE(Crate().AdvertiseActive());
    EXPECT_TRUE(CrateView().AdvertiseTitle.Get()->Owner().ActiveSelf());
    // Two drawers share the one bonus container. The loot box drawer holds it while the offer
    // stands and the cell drawer once it is taken, and the other is null each time.
    EXPECT_EQ(Crate().LootBoxContainer().Container(), &bonus);
    EXPECT_EQ(Crate().AdvertiseContainer().Container(), nullptr);
    EXPECT_FALSE(bonus.isTossOther()) << "a bonus never watched stays out of take-all";
    EXPECT_FALSE(CrateView().AdvertiseGroup.Get()->Interactable());
    EXPECT_TRUE(CrateView().CanBeFoundText.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(CrateView().FoundText.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(CrateView().AdvertiseUIElements.front().Get()->ActiveSelf());
    // Nothing can be dropped into it.
    Zelk::Storekeeper::CellPtr cell = (*bonus.cells().Array)[1];
    // Only cell 0 of the bonus was filled, so the target is an empty cell and the refusal comes
    // from the filter, not from an occupied place.
    EXPECT_TRUE(blocked.IsBlocked(*(*pockets->cells().Array)[0], *cell));

    // Pressed before the purchase: the bonus is not flagged yet, so the fake passes over it and
    // the nails stay.
    CrateView().TakeAll.Get()->Click();
    EXPECT_TRUE(HasItems(bonus));

    CrateView().FreeButton.Get()->Click();
    // The click only sends the request. The bonus changes when Answer runs the kept callback, so
    // the request is asserted first.
    ASSERT_EQ(purchaser.bought, (std::vector<std::string>{"Crate.AdsLoot.Free"}));
    // The panel hands over no removal callback with this purchase.
    EXPECT_FALSE(purchaser.removeGiven);
    purchaser.Answer(Trade::EPurchaseResult::Success);
    // The bonus had no watched count before, so the first take makes it 1.
    EXPECT_EQ(bonus.advertiseWatched().Amount, 1);
    EXPECT_FALSE(Crate().AdvertiseActive());
    // The drawers have swapped by now, with no reopening of the window.
    EXPECT_EQ(Crate().AdvertiseContainer().Container(), &bonus);
    EXPECT_EQ(Crate().LootBoxContainer().Container(), nullptr);
    EXPECT_TRUE(bonus.isTossOther());
    EXPECT_TRUE(CrateView().AdvertiseGroup.Get()->Interactable());
    EXPECT_TRUE(CrateView().AdvertiseGroup.Get()->BlocksRaycasts());
    EXPECT_TRUE(CrateView().FoundText.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(CrateView().AdvertiseUIElements.front().Get()->ActiveSelf());
    // The fake price asks for an advert by default, which is why this take sends one call.
    EXPECT_EQ(analyticsProvider.calls.size(), 1u) << "an advertised bonus is reported";

    // The slot machine opened over the crate; back at the crate, the taken bonus joins take-all.
    scene.Frames(10);
    EXPECT_EQ(Top(), "HolderSlotMachineWindow");
    // This takes away only the slot machine; the Close at the end of the test leaves the crate
    // itself.
    Close();
    EXPECT_EQ(Top(), "Crate");
    CrateView().TakeAll.Get()->Click();
    // The same button that left the nails alone before the purchase now empties the bonus, because
    // the flag is set.
    EXPECT_FALSE(HasItems(bonus));
    Close();
    EXPECT_FALSE(bonus.isTossOther());
}

// A bought bonus opens the slot machine on the bonus container with its loot boxes' item lists.
TEST_F(CrateWindowsTest, ABonusPurchaseOpensTheSlotMachineWithTheBonusContainer) {
    StructureEntity& crate = Structure(300, "Shelf.Base", true);
    StorekeeperEntity& bonus = BonusOf(crate);
    // Resolving gives the database the screen was wired with, so a row added here is there when
    // the purchase looks up the loot boxes.
    Trade::LootBoxDatabase& boxes = scene.container.Resolve<Trade::LootBoxDatabase>();
    boxes.Add({Ecs::Lootbox::LootBoxId(std::string("LootBox.Tools")), {}, {{Trade::TradeItemId("Nails"), 3, 1.0f}}});
    // Two slots, of which only "LootBox.Tools" has a row in the database. The second id covers the
    // lookup that finds nothing.
    bonus.AddSlots(std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>(std::vector<Ecs::Lootbox::LootBoxId>{
        Ecs::Lootbox::LootBoxId(std::string("LootBox.Tools")), Ecs::Lootbox::LootBoxId(std::string("LootBox.None"))}));
    OpenOn<Stations::Ui::CrateWindow>(crate);
    CrateView().FreeButton.Get()->Click();
    purchaser.Answer(Trade::EPurchaseResult::Success);
    // The slot machine opens over the frames after the answer, so its arguments are read only once
    // these have run.
    scene.Frames(10);
    EXPECT_EQ(bonus.advertiseWatched().Amount, 1);
    const auto& opened = scene.container.Resolve<Ui::Offers::HolderSlotMachineWindow>().Opened;
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->Container, bonus.container().Id);
    // One list for each slot, in slot order: the first holds the single item of "LootBox.Tools"
    // and the second is empty. The sizes are asserted because the lines below index into the
    // lists.
    ASSERT_EQ(opened->Rewards.size(), 2u);
    ASSERT_EQ(opened->Rewards[0].size(), 1u);
    EXPECT_EQ(opened->Rewards[0][0].Item, Trade::TradeItemId("Nails"));
    EXPECT_TRUE(opened->Rewards[1].empty()) << "a loot box without a row gives an empty list";
}

// Both refusals run on the same open window, so the second round also shows that the offer can
// still be pressed after the first was turned down.
TEST_F(CrateWindowsTest, ARefusedBonusPurchaseChangesNothing) {
    StructureEntity& crate = Structure(300, "Shelf.Base", true);
    StorekeeperEntity& bonus = BonusOf(crate);
    Fill(bonus, "Nails", 3);
    OpenOn<Stations::Ui::CrateWindow>(crate);

    for (auto result : {Trade::EPurchaseResult::Failure, Trade::EPurchaseResult::NotEnoughCurrency}) {
        CrateView().FreeButton.Get()->Click();
        purchaser.Answer(result);
        // The component itself must be missing: a refusal may not leave a count behind, not even a
        // zero.
        EXPECT_FALSE(bonus.hasAdvertiseWatched());
        EXPECT_TRUE(Crate().AdvertiseActive());
        EXPECT_FALSE(bonus.isTossOther());
    }
    // Checked after the loop, so it covers both refusals.
    EXPECT_TRUE(analyticsProvider.calls.empty());
}

// A free product is not an advert: taking the bonus through it sends nothing; a count kept from an
// earlier take goes on from there.
TEST_F(CrateWindowsTest, AFreeBonusIsNotReportedAndCountsOnFromThePreviousTake) {
    StructureEntity& crate = Structure(300, "Shelf.Base", true);
    StorekeeperEntity& bonus = BonusOf(crate);
    Fill(bonus, "Nails", 3);
    // A count of 0 is present but does not mean taken: the offer is still open, and the purchase
    // below raises it to 1.
    bonus.AddAdvertiseWatched(0);
    OpenOn<Stations::Ui::CrateWindow>(crate);
    // Changed before the click, so the whole purchase runs with a price that is free. With the
    // default method the same steps would send one analytics call.
    purchaser.product.price.method = Trade::EPurchaseMethod::Free;

    CrateView().FreeButton.Get()->Click();
    purchaser.Answer(Trade::EPurchaseResult::Success);
    EXPECT_EQ(bonus.advertiseWatched().Amount, 1);
    EXPECT_TRUE(analyticsProvider.calls.empty());
}

// A taken bonus still holding items shows its found state on the next opening; emptied, it shows
// no block at all.
TEST_F(CrateWindowsTest, ATakenBonusShowsUntilItIsEmptied) {
    StructureEntity& crate = Structure(300, "Shelf.Base", true);
    StorekeeperEntity& bonus = BonusOf(crate);
    Fill(bonus, "Nails", 3);
    // A count of 1 makes the bonus taken before the window ever opens, so no purchase is needed
    // here.
    bonus.AddAdvertiseWatched(1);

    OpenOn<Stations::Ui::CrateWindow>(crate);
    ASSERT_TRUE(Crate().HasAdvertiseContainer());
    EXPECT_FALSE(Crate().AdvertiseActive());
    // The opening itself flags a bonus that was taken earlier.
    EXPECT_TRUE(bonus.isTossOther());
    EXPECT_TRUE(CrateView().FoundText.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(CrateView().AdvertiseUIElements.front()->ActiveSelf());
    Close();

    // Emptied while the window is closed, so the missing block below is decided by the next
    // opening from the cells alone.
    for (const auto& cell : *bonus.cells().Array) cell->Reset();
    OpenOn<Stations::Ui::CrateWindow>(crate);
    EXPECT_FALSE(Crate().HasAdvertiseContainer());
    EXPECT_FALSE(CrateView().AdvertiseTitle.Get()->Owner().ActiveSelf());
    EXPECT_EQ(Crate().AdvertiseContainer().Container(), nullptr);
    Close();
    // Checked after the second closing, so the bonus is out of take-all whether or not its block
    // was shown.
    EXPECT_FALSE(bonus.isTossOther());
}

// A blocked crate is still shown and marked; take-all decides what a blocked container gives.
TEST_F(CrateWindowsTest, ABlockedCrateIsShownAndMarkedLikeAnyOther) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    StorekeeperEntity& own = OwnOf(crate);
    // Set before opening, so the window meets a container that is already blocked.
    own.isContainerBlocked(true);
    OpenOn<Stations::Ui::CrateWindow>(crate);
    EXPECT_EQ(Crate().Container().Id(), own.container().Id);
    EXPECT_TRUE(own.isTossOther());
    CrateView().TakeAll.Get()->Click();
    // Only the call is checked. The fake does not look at the blocked flag, so what is left in the
    // cells would say nothing about blocking.
    EXPECT_EQ(takeAll.calls.size(), 1u);
}

// A crate whose container is gone fails its opening and marks nothing.
TEST_F(CrateWindowsTest, ACrateWithoutItsContainerShowsNothing) {
    // Made by hand, because Structure would also make the container. Id 999 is given to the
    // structure with no container created for it.
    StructureEntity* crate = structures.CreateEntity();
    crate->AddId(InstanceId(310));
    crate->AddContainer(Zelk::Storekeeper::ContainerId(999));
    // Goes to the controller directly and finishes the opening here, so that the failure reaches
    // the test as an exception.
    EXPECT_ANY_THROW(Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<Stations::Ui::CrateWindow>(),
                                                    Tarvesk::Windows::EOpenWindowType::Default,
                                                    Tarvesk::Windows::WindowArgument::Of(crate))));
    EXPECT_EQ(Crate().Container().Container(), nullptr);
    // The opening fails before any container is flagged, so a take-all afterwards would have
    // nothing to empty.
    EXPECT_EQ(world.storekeeper.GetGroup(StorekeeperMatcher::TossOther()).count(), 0);
}

// The body window follows the same rules as the crate: it links its element, marks the container
// opened and flags it only while shown. The title key and the panel's element names are its own.
TEST_F(CrateWindowsTest, TheCorpseWindowShowsTheBodyAndItsTitle) {
    StructureEntity& body = Structure(400, "Npc.Mutant.Body");
    StorekeeperEntity& own = OwnOf(body);
    Fill(own, "Soup", 1);

    OpenOn<Stations::Ui::CorpseLootWindow>(body);
    ASSERT_EQ(Top(), "CorpseLoot");
    EXPECT_EQ(TitleKey(), "Ui.TopPanel.DeadBackpack");
    EXPECT_EQ(Element("Root.CorpseLoot")->linkStructure().Id, InstanceId(400));
    EXPECT_EQ(Element("Root.CorpseLoot")->linkStructure().Name, "Npc.Mutant.Body");
    EXPECT_NE(Element("Root.CorpseLoot.CorpseLootPanel.TakeAll"), nullptr);
    EXPECT_TRUE(own.isOpened());
    EXPECT_TRUE(own.isTossOther());

    CorpseView().TakeAll.Get()->Click();
    // Looked at before put all is pressed, so the empty container is the result of take all alone.
    EXPECT_FALSE(HasItems(own));
    CorpseView().PutAll.Get()->Click();
    EXPECT_EQ(takeAll.calls, (std::vector<ETossSide>{ETossSide::Self, ETossSide::Other}));
    Close();
    EXPECT_FALSE(own.isTossOther());
}

// A body's bonus is kept for later screens: never shown, never reached by take-all, nothing dropped in.
TEST_F(CrateWindowsTest, ABodysBonusIsNeverReached) {
    StructureEntity& body = Structure(400, "Npc.Mutant.Body", true);
    StorekeeperEntity& bonus = BonusOf(body);
    Fill(bonus, "Pill", 2);
    OpenOn<Stations::Ui::CorpseLootWindow>(body);

    // The panel does know the bonus, and its drawer holds it from the start, unlike the crate's
    // before a purchase. What keeps it out of reach is the missing toss flag and the drop filter,
    // which the next lines check.
    EXPECT_TRUE(Corpse().HasAdvertiseContainer());
    EXPECT_EQ(Corpse().AdvertiseContainer().Container(), &bonus);
    EXPECT_FALSE(bonus.isTossOther());
    // Cell 1 of the bonus is empty, so the refusal is again the filter's.
    EXPECT_TRUE(blocked.IsBlocked(*(*pockets->cells().Array)[0], *(*bonus.cells().Array)[1]));
    CorpseView().TakeAll.Get()->Click();
    // The pills stay because the fake empties flagged containers only.
    EXPECT_TRUE(HasItems(bonus));
    Close();
    EXPECT_FALSE(bonus.isTossOther());
}

} // namespace
