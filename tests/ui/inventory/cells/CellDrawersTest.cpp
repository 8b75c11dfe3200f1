// Cell drawers: their element names, the two views' looks, the drawers over real containers, the
// pools' reuse, and views or elements destroyed under a drawer.

#include "ui/inventory/cells/CellDrawers.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/CellTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace CellDrawersTest {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Platform::Engine::SceneObject;
using Ui::InventoryUi::ACellDrawer;
using Ui::InventoryUi::CellDrawer;
using Ui::InventoryUi::CellDrawerPool;
using Ui::InventoryUi::CellDrawerView;
using Ui::InventoryUi::CellSlotDrawer;
using Ui::InventoryUi::CellSlotDrawerPool;
using Ui::InventoryUi::CellSlotDrawerView;
using Ui::Styles::ETextType;
using Zelk::Storekeeper::CellId;

using Icons = Support::Ui::SpriteOnAskIcons;

// The drag tests have a helper of the same name; the namespaces keep the two apart.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class CellDrawersTest : public ::testing::Test {
protected:
    // The order matters: the instances, views and factories are bound first, then the container is
    // built, and only then are the factories resolved for the pools. The views are bound as
    // transient, so each drawer gets a view of its own instead of sharing one.
    CellDrawersTest() {
        host.AddScene("Main");
        container.BindInstance(host);
        container.BindInstance(world.items);
        container.BindInstance<Ui::IIconDatabase>(icons);
        Platform::Di::FromComponentInNewTemplate(container.Bind<CellDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellDrawerView);
        Platform::Di::FromComponentInNewTemplate(container.Bind<CellSlotDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellSlotDrawerView);
        container.Bind<Ui::InventoryUi::CellDrawerFactory>();
        container.Bind<Ui::InventoryUi::CellSlotDrawerFactory>();
        container.Build();
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        // Panel hangs under Root, which is where the "Root.Panel." in front of the expected
        // element names comes from.
        panelElement = DuderoContextExtensions::Create(dudero, *root, "Panel", EUiType::Container);
        pool.emplace(container.Resolve<Ui::InventoryUi::CellDrawerFactory>(), host, scenes);
        slots.emplace(container.Resolve<Ui::InventoryUi::CellSlotDrawerFactory>(), host, scenes);
    }

    StorekeeperEntity& Chest(std::int32_t cells) {
        return *world.factory.Create(cells, Ecs::Storekeeper::EContainerType::Chest);
    }
    // The index is not checked here, so it must be lower than the number of cells the chest was
    // made with.
    static Zelk::Storekeeper::CellPtr CellOf(StorekeeperEntity& container, std::size_t index) {
        return (*container.cells().Array)[index];
    }
    CellDrawer& Drawer() { return pool->GetDrawer(); }
    // The cast holds because this pool's factory makes its drawers with this kind of view. The
    // result is a dereferenced pointer, so the helper must not be used once the view is destroyed
    // and View() gives null.
    static CellDrawerView& ViewOf(CellDrawer& drawer) { return *static_cast<CellDrawerView*>(drawer.View()); }
    static CellSlotDrawerView& ViewOf(CellSlotDrawer& drawer) {
        return *static_cast<CellSlotDrawerView*>(drawer.View());
    }

    Support::Items::EntityContainerWorld world;
    Platform::Engine::SceneHost host;
    Zelk::Extensions::SceneObjectExtensions scenes{{host}};
    Platform::Di::Container container{"Gameplay"};
    Icons icons;
    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
    DuderoEntity* panelElement = nullptr;
    // The pools need factories that exist only after the container is built, so they start empty
    // and are filled in the constructor's body. Being declared last, they are also destroyed
    // first, before the container and the host they were made with.
    std::optional<CellDrawerPool> pool;
    std::optional<CellSlotDrawerPool> slots;
};

// ---- Names

TEST_F(CellDrawersTest, ElementsAreNamedAfterTheCellIndexWithTwoDigitsAtLeast) {
    // The highest index asked for is 123, so the chest needs 124 cells.
    StorekeeperEntity& chest = Chest(124);
    const struct {
        int index;
        const char* name;
    } rows[] = {{0, "Root.Panel.Cell00"},
                {5, "Root.Panel.Cell05"},
                {12, "Root.Panel.Cell12"},
                {123, "Root.Panel.Cell123"},
                {-1, "Root.Panel.Cell"}};
    for (const auto& row : rows) {
        // No drawer is returned between the rows, so each row works with a new one and no name or
        // cell is left over from the row before.
        CellDrawer& drawer = Drawer();
        // Index -1 stands for a drawer that was never given a cell. Its element is still made, but
        // its name ends in plain "Cell" without digits.
        if (row.index >= 0) drawer.Build(CellOf(chest, static_cast<std::size_t>(row.index)));
        DuderoEntity* element = drawer.BuildHierarchy(dudero, panelElement);
        ASSERT_NE(element, nullptr) << row.name;
        EXPECT_EQ(element->name().Value, row.name);
        EXPECT_EQ(element->uiType().Value, EUiType::Cell) << row.name;
        EXPECT_EQ(element->uiElement().Reference.Get(), &drawer) << row.name;
        EXPECT_EQ(ViewOf(drawer).UiElement(), element) << row.name;
        ASSERT_TRUE(element->hasRectTransform()) << row.name;
        // The element must point at the rect transform of this drawer's own view, so that layout
        // done through the element moves the right object.
        EXPECT_EQ(element->rectTransform().Reference.Get(),
                  ViewOf(drawer).Owner().GetBehaviour<Platform::Ui::RectTransform>())
            << row.name;
    }
}

TEST_F(CellDrawersTest, ADrawerOnTheSameIndexOfTheSamePanelTakesOverTheElement) {
    StorekeeperEntity& chest = Chest(3);
    CellDrawer& first = Drawer();
    first.Build(CellOf(chest, 1));
    DuderoEntity* element = first.BuildHierarchy(dudero, panelElement);
    // Returning the drawer cuts the link from its view to the element, but the element itself
    // stays in the context under its name.
    pool->Return(first);
    EXPECT_EQ(ViewOf(first).UiElement(), nullptr) << "a detached view forgets its element";

    // The returned drawer is taken out again on purpose. The pool hands it out first, and without
    // this step the next request would give the same drawer rather than a different one.
    CellDrawer& other = Drawer();
    ASSERT_EQ(&other, &first) << "the one just returned comes back first";
    CellDrawer& second = Drawer();
    second.Build(CellOf(chest, 1));
    // Both drawers ask for "Root.Panel.Cell01", so the second finds the existing element instead
    // of making a twin. Its references must then move to the new drawer and view, or the element
    // would keep pointing at the drawer that had it before.
    EXPECT_EQ(second.BuildHierarchy(dudero, panelElement), element);
    EXPECT_EQ(element->uiElement().Reference.Get(), &second);
    EXPECT_EQ(element->rectTransform().Reference.Get(),
              ViewOf(second).Owner().GetBehaviour<Platform::Ui::RectTransform>());
    EXPECT_EQ(ViewOf(second).UiElement(), element);
}

// ---- Views

TEST_F(CellDrawersTest, DurabilityShowsTheBarAndTheBrokenBackgroundOnTheItemCellOnly) {
    CellDrawer& drawer = Drawer();
    CellSlotDrawer& slot = slots->GetDrawer();
    CellDrawerView& view = ViewOf(drawer);
    CellSlotDrawerView& slotView = ViewOf(slot);
    // A negative fraction means the item has no durability, so the bar is hidden; zero is a real
    // value and shows an empty bar. The broken background needs a fraction below 0.01: 0.005 turns
    // it on, exactly 0.01 does not. The slot view follows the same rule for its bar.
    const struct {
        float fraction;
        bool bar;
        bool broken;
    } rows[] = {
        {0.0f, true, true}, {0.005f, true, true}, {0.01f, true, false}, {0.5f, true, false}, {-1.0f, false, false}};
    for (const auto& row : rows) {
        view.SetDurability(row.fraction);
        slotView.SetDurability(row.fraction);
        EXPECT_EQ(view.Bar->Owner().ActiveSelf(), row.bar) << row.fraction;
        EXPECT_EQ(slotView.Bar->Owner().ActiveSelf(), row.bar) << row.fraction;
        EXPECT_EQ(view.BrokenBackground.Get()->ActiveSelf(), row.broken) << row.fraction;
        // With the bar hidden its value and colour mean nothing, so they are compared only in the
        // rows that show it.
        if (row.bar) {
            EXPECT_FLOAT_EQ(view.Bar.Get()->Value(), row.fraction);
            EXPECT_EQ(view.BarFill.Get()->GetColor(), view.Gradient.Evaluate(row.fraction)) << row.fraction;
        }
    }
}

TEST_F(CellDrawersTest, TheLockShowsOnABlockedEmptyCellOnly) {
    CellDrawerView& view = ViewOf(Drawer());
    CellSlotDrawerView& slotView = ViewOf(slots->GetDrawer());
    // All four combinations are listed: the lock needs both flags, and a blocked cell that holds
    // something shows its content without it.
    const struct {
        bool blocked;
        bool empty;
        bool lock;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& row : rows) {
        view.SetBlocked(row.blocked, row.empty);
        slotView.SetBlocked(row.blocked, row.empty);
        EXPECT_EQ(view.Block.Get()->ActiveSelf(), row.lock) << row.blocked << row.empty;
        EXPECT_EQ(slotView.Block.Get()->ActiveSelf(), row.lock) << row.blocked << row.empty;
    }
    // Clearing a blocked cell shows the lock.
    view.SetBlocked(true, false);
    // The cell was blocked but not empty, so the lock was off. Clear makes it empty while the view
    // still remembers that it is blocked, and the two together turn the lock on.
    view.Clear();
    EXPECT_TRUE(view.Block.Get()->ActiveSelf());
}

TEST_F(CellDrawersTest, QuantityBorderAndBackgroundFollowStackingAndSelection) {
    CellDrawer& drawer = Drawer();
    CellDrawerView& view = ViewOf(drawer);
    StorekeeperEntity& chest = Chest(1);
    drawer.Build(CellOf(chest, 0));
    // The element is built before the refreshes because the view also copies its selection onto
    // it, which the loop checks next to the colours.
    DuderoEntity* element = drawer.BuildHierarchy(dudero, panelElement);
    const auto sprite = icons.Find("Stone");
    // Two independent rules are crossed here. Stacking alone switches the quantity text on or off,
    // and selection alone picks the border and the background, orange when selected and gray on
    // black otherwise.
    const struct {
        bool selected;
        bool stackable;
        const char* text;
        ETextType border;
        bool orange;
    } rows[] = {{false, true, "7", ETextType::Gray727272, false},
                {true, true, "7", ETextType::Orange, true},
                {true, false, "7", ETextType::Orange, true},
                {false, false, "7", ETextType::Gray727272, false}};
    // The text is emptied first, so the "7" in the first row can only have been written by that
    // row's refresh.
    view.QuantityText.Get()->Text("");
    for (const auto& row : rows) {
        // A stackable refresh writes 7; a later non-stackable one with 3 leaves the text alone.
        view.Refresh(sprite, row.selected, row.stackable, row.stackable ? 7 : 3, 2);
        EXPECT_TRUE(view.IsActive());
        EXPECT_EQ(view.QuantityText.Get()->Enabled(), row.stackable);
        EXPECT_EQ(view.QuantityText.Get()->Text(), row.text);
        EXPECT_EQ(view.BorderColor->Type, row.border);
        EXPECT_EQ(view.Background.Get()->GetColor(), row.orange ? view.Orange : view.Black);
        EXPECT_EQ(element->isSelected(), row.selected);
        EXPECT_EQ(view.Icon.Get()->GetSprite(), sprite);
        EXPECT_TRUE(view.Icon.Get()->Enabled());
    }
    view.Clear();
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(view.QuantityText.Get()->Enabled());
    EXPECT_EQ(view.BorderColor->Type, ETextType::Gray727272);
    EXPECT_EQ(view.Background.Get()->GetColor(), view.Black);
    EXPECT_FALSE(element->isSelected());
    EXPECT_EQ(view.Icon.Get()->GetSprite(), nullptr);
    EXPECT_FALSE(view.Icon.Get()->Enabled());
}

TEST_F(CellDrawersTest, ALabelSlotKeepsItsIconHiddenUntilCleared) {
    StorekeeperEntity& chest = Chest(1);
    CellSlotDrawer& slot = slots->GetDrawer();
    CellSlotDrawerView& view = ViewOf(slot);
    // The slot is built from a trade item's id and not from an item in the cell. The cell stays
    // empty, and the icon is looked up in the icon database by that id.
    slot.Build(CellOf(chest, 0), Trade::TradeItemId("Item.Rope"), 3, false);
    slot.Refresh();
    EXPECT_TRUE(view.Icon.Get()->Enabled());
    EXPECT_EQ(view.Icon.Get()->GetSprite(), icons.Find("Item.Rope"));
    EXPECT_FALSE(view.Bar.Get()->Owner().ActiveSelf()) << "a possible content has no durability";

    slot.SetLabel(8);
    EXPECT_TRUE(view.IsLabel());
    EXPECT_EQ(view.QuantityOther.Get()->Text(), "+8");
    EXPECT_TRUE(view.QuantityOther.Get()->Enabled());
    // The refresh after the label is the point of this step: drawing the slot again must not bring
    // the icon back while the view is a label.
    slot.Refresh();
    EXPECT_FALSE(view.Icon.Get()->Enabled()) << "a label keeps its icon hidden";

    // Only the view is cleared here. The drawer keeps its trade item, so the next refresh can show
    // the icon again now that the label flag is gone.
    view.Clear();
    EXPECT_FALSE(view.IsLabel());
    EXPECT_FALSE(view.QuantityOther.Get()->Enabled());
    slot.Refresh();
    EXPECT_TRUE(view.Icon.Get()->Enabled());
}

TEST_F(CellDrawersTest, LevelStarsAndTheUpgradeMark) {
    CellDrawerView& view = ViewOf(Drawer());
    // The last argument is the level, here 2, and one star lights up per level: children 0 and 1
    // are on, child 2 stays off.
    view.Refresh(icons.Find("Axe"), false, false, 1, 2);
    auto& stars = view.Stars->Owner();
    EXPECT_TRUE(stars.Child(0).ActiveSelf());
    EXPECT_TRUE(stars.Child(1).ActiveSelf());
    EXPECT_FALSE(stars.Child(2).ActiveSelf());
    view.SetCanUpgrade(true);
    EXPECT_TRUE(view.CanUpgradeIcon.Get()->ActiveSelf());
    // Clear must also take away the mark and the stars, because a pooled view would otherwise
    // carry them over to the next item it draws.
    view.Clear();
    EXPECT_FALSE(view.CanUpgradeIcon.Get()->ActiveSelf());
    EXPECT_FALSE(stars.Child(0).ActiveSelf());
}

// ---- Drawers over containers

TEST_F(CellDrawersTest, AnItemCellDrawsTheItemTheCellHolds) {
    StorekeeperEntity& chest = Chest(2);
    ItemsEntity& axe = world.Put(chest, 0, "Axe", 1);
    axe.AddIconSprite(icons.Find("Axe"));
    axe.AddLevel(3);
    // The bar shows current over maximum: 3 of 4 gives the 0.75 expected below.
    axe.AddDurability(3.0f, 4.0f);
    // The stones get no icon sprite and no durability. Refresh has to cope with both and still
    // draw the quantity and the selection.
    ItemsEntity& stones = world.Put(chest, 1, "Stone", 5);
    stones.isStackable(true);
    CellOf(chest, 1)->IsSelected(true);

    CellDrawer& first = Drawer();
    first.Build(CellOf(chest, 0));
    first.Refresh();
    CellDrawer& second = Drawer();
    second.Build(CellOf(chest, 1));
    second.Refresh();

    EXPECT_EQ(first.Id(), CellOf(chest, 0)->Id());
    EXPECT_TRUE(first.IsFor(CellOf(chest, 0)->Id()));
    EXPECT_EQ(ViewOf(first).CellId(), CellOf(chest, 0)->Id());
    EXPECT_EQ(ViewOf(first).Icon.Get()->GetSprite(), icons.Find("Axe"));
    // The axe was not marked as stackable, so its quantity of 1 is not shown.
    EXPECT_FALSE(ViewOf(first).QuantityText.Get()->Enabled());
    EXPECT_FLOAT_EQ(ViewOf(first).Bar.Get()->Value(), 0.75f);
    // Level 3 lights the third star, which is child 2.
    EXPECT_TRUE(ViewOf(first).Stars->Owner().Child(2).ActiveSelf());
    EXPECT_TRUE(ViewOf(second).IsSelected());
    EXPECT_EQ(ViewOf(second).QuantityText.Get()->Text(), "5");
    EXPECT_FALSE(ViewOf(second).Bar.Get()->Owner().ActiveSelf()) << "no durability, no bar";

    // The stones leave: the cell clears; a blocked empty cell shows the lock.
    CellOf(chest, 1)->Reset();
    // The drawer reads the cell again when it is refreshed, so both changes are made before that
    // call. Without an item it clears the view, and blocked together with empty then shows the
    // lock.
    CellOf(chest, 1)->IsBlocked(true);
    second.Refresh();
    EXPECT_FALSE(ViewOf(second).IsActive());
    EXPECT_TRUE(ViewOf(second).Block.Get()->ActiveSelf());
}

// ---- Pools

TEST_F(CellDrawersTest, PoolsMakeOnDemandAndHandOutTheLastReturnedFirst) {
    const auto* holder = pool->Holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "CellDrawerPool");
    // The holder is kept switched off, as it is only a parking place for the views of free
    // drawers.
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(holder->GetScene(), host.FindLoadedScene("Main"));

    CellDrawer& a = Drawer();
    CellDrawer& b = Drawer();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(pool->MadeCount(), 2u);
    pool->Return(a);
    pool->Return(b);
    // The free drawers work as a stack: a went in first and b second, so b comes out before a. The
    // count of drawers made stays at 2, since it grows only when the pool has none left to give.
    EXPECT_EQ(&Drawer(), &b);
    EXPECT_EQ(&Drawer(), &a);
    EXPECT_EQ(pool->MadeCount(), 2u) << "reuse makes nothing";
}

TEST_F(CellDrawersTest, AReturnedDrawerSitsClearedUnderTheHolder) {
    StorekeeperEntity& chest = Chest(1);
    world.Put(chest, 0, "Axe", 1).AddIconSprite(icons.Find("Axe"));
    SceneObject& grid = host.CreateObject("Grid");
    CellDrawer& drawer = Drawer();
    drawer.Attach(&grid);
    EXPECT_EQ(ViewOf(drawer).Owner().Parent(), &grid);
    drawer.Build(CellOf(chest, 0));
    drawer.Refresh();
    // The drawer is given everything a return has to undo: a parent, a cell, a drawn item and an
    // element.
    drawer.BuildHierarchy(dudero, panelElement);
    ASSERT_TRUE(ViewOf(drawer).IsActive());

    pool->Return(drawer);
    // The second return must be ignored. If the drawer were listed as free twice, two later
    // requests would get the same one and draw over each other.
    pool->Return(drawer);
    EXPECT_EQ(pool->FreeCount(), 1u) << "a drawer returned twice is free once";
    // The drawer drops its cell and its id falls back to none, unlike the id kept by the view.
    EXPECT_EQ(drawer.Id(), CellId::None());
    EXPECT_EQ(drawer.Cell(), nullptr);
    EXPECT_EQ(ViewOf(drawer).CellId(), CellOf(chest, 0)->Id()) << "the view keeps the last id";
    EXPECT_FALSE(ViewOf(drawer).IsActive());
    EXPECT_EQ(ViewOf(drawer).Icon.Get()->GetSprite(), nullptr);
    EXPECT_EQ(ViewOf(drawer).Owner().Parent(), pool->Holder());
    EXPECT_EQ(ViewOf(drawer).UiElement(), nullptr);
}

TEST_F(CellDrawersTest, ADrawerOfAnotherPoolIsNotTaken) {
    CellSlotDrawer& slot = slots->GetDrawer();
    // The pool accepts the slot drawer as an argument, so the refusal happens at run time: it is
    // not added to the free list, where it could be handed out later as the wrong type.
    pool->Return(slot);
    EXPECT_EQ(pool->FreeCount(), 0u);
}

// ---- Handles

TEST_F(CellDrawersTest, ADestroyedViewOrElementIsNotDrawnInto) {
    StorekeeperEntity& chest = Chest(1);
    world.Put(chest, 0, "Axe", 1);
    CellDrawer& drawer = Drawer();
    drawer.Build(CellOf(chest, 0));
    DuderoEntity* element = drawer.BuildHierarchy(dudero, panelElement);
    // The view does not own the element. Once that is destroyed the view's handle reads as null,
    // and the refresh below still draws the view itself.
    element->Destroy();
    EXPECT_EQ(ViewOf(drawer).UiElement(), nullptr);
    drawer.Refresh();
    EXPECT_TRUE(ViewOf(drawer).IsActive());

    ViewOf(drawer).Owner().Destroy();
    host.CollectDestroyed();
    // From here on ViewOf must not be called, as there is no view to refer to. Refresh and Return
    // have to pass over the missing view instead of touching it.
    EXPECT_EQ(drawer.View(), nullptr);
    drawer.Refresh();
    pool->Return(drawer);
    // The return dropped the cell, so the name has no digits again. The element is made even
    // though the drawer has no view left to link it to.
    EXPECT_EQ(drawer.BuildHierarchy(dudero, panelElement)->name().Value, "Root.Panel.Cell");
}

} // namespace

} // namespace CellDrawersTest
