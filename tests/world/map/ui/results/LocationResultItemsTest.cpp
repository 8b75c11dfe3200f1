// The loot carried out of a location: the player's items, then the free cells, then the cells a
// worn bag could still add, and the loot background and scroll arrow that follow their count.

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/items/ContainerWorld.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"
#include "world/map/ui/results/LocationResultItemsPanelListener.h"
#include "world/map/ui/results/LocationResultScreenFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LocationResultTests {
namespace {

using Ecs::Storekeeper::EContainerType;
using Ui::Inventory::ColorableCellDrawerView;
using Ui::LocationResult::LocationResultItemsPanelListener;

const InstanceId PlayerId(7);

// A player with id 7 but no containers, and a listener already attached to the result view. A test
// adds containers and a bag, calls ShowGrid, and reads the cells back.
struct LootGrid : ::testing::Test {
    LootGrid() {
        // The flag comes first: the next line dereferences the player entity, which needs it set.
        game.isPlayer(true);
        game.playerEntity()->AddId(PlayerId);
        // Two different sprites, because Shown tells free cells from locked ones by the sprite
        // alone.
        view.AvailableSprite = screen.icons.Add("Available");
        view.LockedSprite = screen.icons.Add("Locked");
        view.LootDiscoverBackgroundFullY = -40.0f;
        view.LootDiscoverBackgroundNotFilledY = -120.0f;
        // Last, once the sprites and the two heights are set on the view.
        listener.Initialize(view);
    }

    // Makes a container and links it to an owner, the player unless a test says otherwise. The
    // link is what makes its cells count as the player's.
    StorekeeperEntity& Container(std::int32_t size, EContainerType type, InstanceId owner = PlayerId) {
        StorekeeperEntity* made = world.factory.Create(size, type);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*made, owner);
        return *made;
    }
    // A worn bag that adds up to that many backpack cells.
    void WearBag(std::int32_t slots) {
        // The bag sits in a one-cell Spine container, and its slot limit is a parameter on its
        // clothing row. A second call would add a second Spine container, so the tests call this
        // once per world.
        StorekeeperEntity& spine = Container(1, EContainerType::Spine);
        ItemsEntity& bag = world.Put(spine, 0, "Rucksack", 1);
        auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
        row->TypeId = Ecs::Shared::ECloth::Bag;
        row->Parameters.push_back(
            {::Storekeeper::Clothes::EClothParameter::InventorySlotsMax, static_cast<float>(slots), 0.0f});
        bag.AddCloth(row);
    }
    // The cells as shown: "item" (white, its icon), "free" (grey, available), "locked" (grey, locked).
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& ref : view.Cells) {
            ColorableCellDrawerView& cell = *ref.Get();
            // Cells not handed out since the last reset are inactive and stay out of the list, so
            // its length is the number of cells drawn.
            if (!cell.Owner().ActiveSelf()) continue;
            // Anything with neither of the two sprites counts as an item, even one whose icon was
            // never registered, such as the machete in the first test.
            if (cell.Sprite() == view.AvailableSprite)
                shown.push_back("free");
            else if (cell.Sprite() == view.LockedSprite)
                shown.push_back("locked");
            else
                shown.push_back("item");
        }
        return shown;
    }
    void ShowGrid() {
        // The reset comes first because cells are handed out one after another: without it, a
        // second show would carry on behind the cells of the first.
        view.ResetCells();
        listener.OnShow(view);
    }
    float BackgroundY() const { return view.LootDiscoverBackground.Get()->AnchoredPosition().y; }
    bool BackgroundShown() const { return view.LootDiscoverBackground.Get()->Owner().ActiveSelf(); }
    bool ScrollShown() const { return view.ScrollButton.Get()->Owner().ActiveSelf(); }

    ResultScreen screen;
    // Refers into the screen, which has to be declared before it.
    Ui::LocationResult::LocationResultPanelView& view = *screen.view;
    Support::Items::EntityContainerWorld world;
    GameContext game;
    // Declared last, as it is built from the world, the game context and the screen's icons.
    LocationResultItemsPanelListener listener{world.storekeeper, game, world.items, screen.icons};
};

TEST_F(LootGrid, ItemsComeFirstThenFreeCellsThenTheCellsTheBagCouldAdd) {
    // Three pocket cells and two backpack cells make five, and two items leave three free. A bag
    // limit of 5 less the 2 backpack cells there already leaves 3 locked.
    StorekeeperEntity& pockets = Container(3, EContainerType::Pockets);
    StorekeeperEntity& backpack = Container(2, EContainerType::Backpack);
    screen.icons.Add("Item.Resource.Cloth");
    // Items after an empty cell are drawn first all the same.
    ItemsEntity& cloth = world.Put(pockets, 2, "Resource.Cloth", 2);
    cloth.isStackable(true);
    ItemsEntity& machete = world.Put(backpack, 1, "Weapon.Machete", 1);
    // 30 of 40 left, drawn further down as 30 / 40 = 0.75.
    machete.AddDurability(30.0f, 40.0f);
    // The Spine cell and the rucksack in it are not part of the loot: the total below is 8 and
    // only two items are drawn.
    WearBag(5);
    ShowGrid();

    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"item", "item", "free", "free", "free", "locked", "locked", "locked"}));
    ColorableCellDrawerView& first = *view.Cells[0].Get();
    EXPECT_EQ(first.Sprite(), screen.icons.sprites["Item.Resource.Cloth"]);
    EXPECT_TRUE(first.IsStackable());
    EXPECT_EQ(first.Quantity(), 2);
    EXPECT_FLOAT_EQ(first.Durability(), -1.0f) << "an item without durability shows no bar";
    EXPECT_EQ(first.Color(), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(first.IsSelected());
    ColorableCellDrawerView& second = *view.Cells[1].Get();
    EXPECT_FLOAT_EQ(second.Durability(), 0.75f);
    EXPECT_FALSE(second.IsStackable());
    ColorableCellDrawerView& free = *view.Cells[2].Get();
    EXPECT_EQ(free.Color(), view.Gray);
    // A free cell has no quantity, shown as -1 and not as 0.
    EXPECT_EQ(free.Quantity(), -1);
    // Pocket cells, backpack cells, and cells still to gain.
    EXPECT_EQ(listener.LastTotal(), 3 + 2 + 3);
}

TEST_F(LootGrid, WithoutABackpackEveryBagCellIsStillToGain) {
    Container(2, EContainerType::Pockets);
    // Another owner's backpack is not the player's.
    Container(4, EContainerType::Backpack, InstanceId(99));
    struct Case {
        std::int32_t bag; // 0: no bag worn
        std::vector<std::string> shown;
    };
    // The order matters: both cases share one world, and a bag once worn stays on, so the case
    // without a bag has to come first.
    const Case cases[] = {
        {0, {"free", "free"}},
        {3, {"free", "free", "locked", "locked", "locked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bag);
        if (c.bag > 0) WearBag(c.bag);
        ShowGrid();
        EXPECT_EQ(Shown(), c.shown);
        // With no backpack nothing is taken off the limit: 2 pocket cells and a bag of 3 give 5.
        EXPECT_EQ(listener.LastTotal(), 2 + c.bag);
    }
}

TEST_F(LootGrid, TheBackgroundAndTheScrollArrowFollowTheTotal) {
    struct Case {
        std::int32_t pockets;
        std::int32_t bag;
        float backgroundY;
        bool scroll;
    };
    // Each pair sits on both sides of a limit: the background changes between 10 and 11, the arrow
    // between 20 and 21. The cells a bag could add count toward both.
    const Case cases[] = {
        {10, 0, -120.0f, false}, // exactly 10: not filled
        {11, 0, -40.0f, false},  // 11: full height
        {8, 12, -40.0f, false},  // 20 with the cells to gain: still no arrow
        {8, 13, -40.0f, true},   // 21: the arrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pockets + c.bag);
        // A world and player for each case, since containers left over from an earlier case would
        // add to the total.
        Support::Items::EntityContainerWorld own;
        GameContext player;
        player.isPlayer(true);
        player.playerEntity()->AddId(PlayerId);
        StorekeeperEntity* pockets = own.factory.Create(c.pockets, EContainerType::Pockets);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*pockets, PlayerId);
        if (c.bag > 0) {
            StorekeeperEntity* spine = own.factory.Create(1, EContainerType::Spine);
            Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*spine, PlayerId);
            ItemsEntity& bag = own.Put(*spine, 0, "Rucksack", 1);
            auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
            row->TypeId = Ecs::Shared::ECloth::Bag;
            row->Parameters.push_back(
                {::Storekeeper::Clothes::EClothParameter::InventorySlotsMax, static_cast<float>(c.bag), 0.0f});
            bag.AddCloth(row);
        }
        // Shares the view with the fixture's listener, which was initialized on it in the
        // constructor; this one is only asked to show.
        LocationResultItemsPanelListener grid{own.storekeeper, player, own.items, screen.icons};
        view.ResetCells();
        grid.OnShow(view);
        // Compared exactly, as the height is one of the two values the fixture set on the view and
        // not a computed one.
        EXPECT_EQ(BackgroundY(), c.backgroundY);
        EXPECT_EQ(ScrollShown(), c.scroll);
        // Fewer carried cells than views: the background marks the rest.
        EXPECT_TRUE(BackgroundShown());
    }
}

TEST_F(LootGrid, MoreCarriedThanCellViewsDrawsWhatFitsAndCountsTheRest) {
    StorekeeperEntity& pockets = Container(3, EContainerType::Pockets);
    for (std::int32_t i = 0; i < 3; ++i) world.Put(pockets, i, "Resource.ScrapMetal", 1);
    // One view fewer than there are items, so the third item has no cell to go to.
    view.Cells.resize(2);
    WearBag(4);
    ShowGrid();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"item", "item"}));
    // The total counts cells whether or not they could be drawn: 3 carried and 4 to gain, though
    // two views exist.
    EXPECT_EQ(listener.LastTotal(), 3 + 4);
    // The index stops at the number of views and does not run past the end of the list.
    EXPECT_EQ(view.NextCell(), 2u);
    EXPECT_TRUE(BackgroundShown()) << "3 carried cells against 2 views";

    // As many carried cells as views: no background.
    view.Cells.resize(2);
    // A new world, because the pockets above already hold 3 cells and this case needs exactly 2.
    Support::Items::EntityContainerWorld own;
    GameContext player;
    player.isPlayer(true);
    player.playerEntity()->AddId(PlayerId);
    Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*own.factory.Create(2, EContainerType::Pockets), PlayerId);
    LocationResultItemsPanelListener exact{own.storekeeper, player, own.items, screen.icons};
    view.ResetCells();
    exact.OnShow(view);
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(LootGrid, TheScrollArrowPointsByTheScrollPosition) {
    Platform::Ui::ScrollRect& scroll = *view.Scroll.Get();
    scroll.Owner().GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({100.0f, 100.0f});
    // Content 400 wide in a view of 100 leaves 300 to scroll; with no excess width a scroll
    // position would mean nothing.
    scroll.Content()->SizeDelta({400.0f, 100.0f});
    // Added after Initialize has run, and still found: the arrow sprites are looked up when the
    // position changes.
    auto down = screen.icons.Add("UiIcons.ArrowDown");
    auto up = screen.icons.Add("UiIcons.ArrowUp");
    scroll.HorizontalNormalizedPosition(0.8f);
    EXPECT_EQ(view.ScrollButtonImage.Get()->GetSprite(), down);
    // Exactly half way already takes the up arrow, while 0.8 takes the down one.
    scroll.HorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(view.ScrollButtonImage.Get()->GetSprite(), up);

    // Disposed, it no longer follows.
    listener.Dispose();
    scroll.HorizontalNormalizedPosition(0.9f);
    EXPECT_EQ(view.ScrollButtonImage.Get()->GetSprite(), up);
}

TEST_F(LootGrid, ResetPutsEveryCellBackToTheLockedLook) {
    StorekeeperEntity& pockets = Container(1, EContainerType::Pockets);
    // The item gives the first cell an icon, so the loop below checks a cell that really was
    // changed along with untouched ones.
    world.Put(pockets, 0, "Resource.Cloth", 1);
    ShowGrid();
    view.ResetCells();
    for (const auto& ref : view.Cells) {
        const ColorableCellDrawerView& cell = *ref.Get();
        EXPECT_FALSE(cell.Owner().ActiveSelf());
        EXPECT_EQ(cell.Sprite(), view.LockedSprite);
        EXPECT_EQ(cell.Color(), view.Gray);
        EXPECT_FLOAT_EQ(cell.Durability(), -1.0f);
    }
    // The reset also starts the handing out again at the first cell. This has to follow the loop,
    // because taking a cell makes it active and the loop expects all of them inactive.
    EXPECT_EQ(view.GetEmptyCell(), view.Cells[0].Get());
    EXPECT_TRUE(view.Cells[0].Get()->Owner().ActiveSelf());
}

} // namespace
} // namespace LocationResultTests
