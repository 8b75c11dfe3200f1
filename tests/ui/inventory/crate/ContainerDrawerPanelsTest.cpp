// Container drawer panels over the real drawers and pools: refreshing in place, rebuilding for
// another container or a changed cell count, giving the drawers back, their elements, the loot-box
// slots with their label cell, and containers or boxes that are gone or empty.

#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SeededRandom.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/CellTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Ui::InventoryUi::AContainerEntityDrawerPanel;
using Ui::InventoryUi::CellSlotDrawer;
using Ui::InventoryUi::CellSlotDrawerView;
using Ui::InventoryUi::ICellDrawer;
using Zelk::Storekeeper::ContainerId;

using Icons = Support::Ui::SpriteOnAskIcons;

// Hands out the given indices in turn, then 0.
class ScriptedRandom final : public Platform::IRandom {
public:
    // Once the script runs out it returns min, so a test with no script gets the same pick again
    // and again, which is how a one-item box reaches its limit of draws.
    int Range(int min, int max) override {
        // Counted before the script is looked at, so draws past its end count too; the tests read
        // this to see how often a box was picked from, or that it was not.
        ++draws;
        if (next >= script.size()) return min;
        const int value = script[next++];
        // max is exclusive as for an index, so a scripted value at or past it becomes max - 1: a
        // scripted 4 with max 2 gives 1. min is not applied to scripted values.
        return value < max ? value : max - 1;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }

    std::vector<int> script;
    std::size_t next = 0;
    int draws = 0;
};

// The indices are set up in the constructor, so they exist before the fixture creates the first
// element in this context.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// Real pools, factories and provider run over one scene host; icons, random numbers and loot boxes
// are supplied by the fixture. Tests add boxes and set the random script after the container is
// built, so the bindings have to reach these very members rather than copies of them.
class ContainerDrawerPanelsTest : public ::testing::Test {
protected:
    // The order matters: the scene is added before objects are created in it, the bindings come
    // before Build, and panels are resolved only afterwards, through Provider().
    ContainerDrawerPanelsTest() {
        host.AddScene("Main");
        container.BindInstance(host);
        container.BindInstance(world.items);
        // Bound under its interface, as is the random source below, while the fixture keeps the
        // concrete object so that tests can script it and read its count.
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Platform::IRandom>(random);
        container.BindInstance(lootBoxes);
        container.BindInstance(refreshes);
        container.Bind<Zelk::Extensions::SceneObjectExtensions>();
        // Views are transient, so that drawers do not share one. The factories and pools are bound
        // without that: Cells() must resolve the same pool the panels draw from, or its counts
        // would say nothing about them.
        Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::CellDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellDrawerView);
        Platform::Di::FromComponentInNewTemplate(container.Bind<CellSlotDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellSlotDrawerView);
        container.Bind<Ui::InventoryUi::CellDrawerFactory>();
        container.Bind<Ui::InventoryUi::CellDrawerPool>();
        Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::ClothCellDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildClothCellDrawerView);
        container.Bind<Ui::InventoryUi::ClothCellDrawerFactory>();
        container.Bind<Ui::InventoryUi::ClothCellDrawerPool>();
        container.Bind<Ui::InventoryUi::CellSlotDrawerFactory>();
        container.Bind<Ui::InventoryUi::CellSlotDrawerPool>();
        container.Bind<Ui::InventoryUi::ContainerDrawerPanelProvider>();
        container.Build();
        // The parent element for BuildHierarchy; its name is the prefix of the names looked up
        // later, such as Root.Container.Cell00.
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        grid = &host.CreateObject("Grid").AddBehaviour<Platform::Ui::RectTransform>();
    }

    // Resolved by interface; the provider makes both the plain panels, through Create, and the
    // loot-box ones, through CreateSlots.
    Ui::InventoryUi::IContainerDrawerPanelProvider& Provider() {
        return container.Resolve<Ui::InventoryUi::IContainerDrawerPanelProvider>();
    }
    Ui::InventoryUi::CellDrawerPool& Cells() { return container.Resolve<Ui::InventoryUi::CellDrawerPool>(); }
    Ui::InventoryUi::CellSlotDrawerPool& Slots() { return container.Resolve<Ui::InventoryUi::CellSlotDrawerPool>(); }
    // Each call makes a separate container with its own id and this many cells; the world's
    // factory creates it and the test only borrows the reference.
    StorekeeperEntity& Chest(std::int32_t cells) {
        return *world.factory.Create(cells, Ecs::Storekeeper::EContainerType::Chest);
    }
    // The caller owns the panel, and the provider's refresh calls to it end when it is destroyed.
    // Attach comes before the first SetContainer so that the views land under the grid.
    std::unique_ptr<AContainerEntityDrawerPanel> Panel() {
        auto panel = Provider().Create();
        panel->Attach(grid);
        return panel;
    }
    // The order of the items is the order the random indices refer to. The 2 is the quantity that
    // a slot drawer later reports for an item.
    void Box(const std::string& id, std::vector<std::string> items) {
        Trade::LootBoxEntry entry;
        entry.Id = Ecs::Lootbox::LootBoxId(id);
        for (const std::string& item : items) entry.Items.push_back({Trade::TradeItemId(item), 2, 1.0f});
        lootBoxes.Add(std::move(entry));
    }
    // Replaces the whole list of boxes. Their order counts, since the random script is used up box
    // by box in that order.
    static void Slotted(StorekeeperEntity& container, std::vector<std::string> boxes) {
        auto list = std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>();
        for (const std::string& box : boxes) list->emplace_back(box);
        container.ReplaceSlots(list);
    }
    // Gives the item id for a normal slot and the label's text, a slash and the item id for a
    // label cell, as in "+8/A1". The casts are unchecked, so pass only panels made by CreateSlots,
    // whose drawers are slot drawers.
    static std::vector<std::string> Shown(const AContainerEntityDrawerPanel& panel) {
        std::vector<std::string> shown;
        for (ICellDrawer* drawer : panel.Drawers()) {
            auto& slot = static_cast<CellSlotDrawer&>(*drawer);
            auto& view = *static_cast<CellSlotDrawerView*>(slot.View());
            shown.push_back(view.IsLabel() ? view.QuantityOther->Text() + "/" + slot.ItemId().Value()
                                           : slot.ItemId().Value());
        }
        return shown;
    }

    Support::Items::EntityContainerWorld world;
    Platform::Engine::SceneHost host;
    Platform::Di::Container container{"Gameplay"};
    Icons icons;
    ScriptedRandom random;
    Trade::LootBoxDatabase lootBoxes;
    Zelk::Storekeeper::ContainerRefreshSignalHandler refreshes{{}};
    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
    Platform::Ui::RectTransform* grid = nullptr;
};

TEST_F(ContainerDrawerPanelsTest, KeepsTheShownContainerAndItsElement) {
    auto panel = Panel();
    EXPECT_EQ(panel->Id(), ContainerId::None());
    int calls = 0;
    // Subscribed before a container is set, so the refresh done by SetContainer itself is counted
    // as well.
    panel->SubscribeTo([&] { ++calls; });

    StorekeeperEntity& first = Chest(2);
    StorekeeperEntity& second = Chest(2);
    panel->SetContainer(&first);
    EXPECT_EQ(panel->Id(), first.container().Id);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel->OnContainerRefreshIsActual(first.container().Id));
    EXPECT_FALSE(panel->OnContainerRefreshIsActual(second.container().Id));

    DuderoEntity* element = panel->BuildHierarchy(dudero, root);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name().Value, "Root.Container");
    EXPECT_EQ(element->uiType().Value, EUiType::Container);
    EXPECT_EQ(panel->BuildHierarchy(dudero, root), element) << "one element per parent";
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.Container.Cell00"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.Container.Cell01"), nullptr);

    // Setting the same container again still refreshes and calls the subscribers, but does not
    // rebuild, so the element survives.
    panel->SetContainer(&first);
    EXPECT_EQ(panel->UiElement(), element) << "the same container keeps its element";
    EXPECT_EQ(calls, 2);
    // Both containers have two cells, so it is the change of container alone that drops the
    // element here. This call brings the count to three.
    panel->SetContainer(&second);
    EXPECT_EQ(panel->UiElement(), nullptr);
    panel->SetContainer(nullptr);
    EXPECT_EQ(panel->Id(), ContainerId::None());
    EXPECT_EQ(calls, 3) << "no container, no refresh";
}

TEST_F(ContainerDrawerPanelsTest, TheSameContainerRefreshesInPlaceAndAnotherIsRebuilt) {
    StorekeeperEntity& first = Chest(3);
    StorekeeperEntity& second = Chest(3);
    world.Put(first, 1, "Axe", 1);
    auto panel = Panel();
    panel->SetContainer(&first);
    ASSERT_EQ(panel->Drawers().size(), 3u);
    // A copy, not a reference: otherwise the check after the refresh would compare the panel's
    // list with itself.
    const std::vector<ICellDrawer*> before = panel->Drawers();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(before[i]->Id(), (*first.cells().Array)[i]->Id()) << i;
    auto* view = static_cast<Ui::InventoryUi::ACellDrawer*>(before[0])->View();
    EXPECT_EQ(view->Owner().Parent(), &grid->Owner()) << "drawn under the panel's cells";

    world.Put(first, 0, "Stone", 4);
    // Called directly on the panel, without the refresh handler. The content changed but not the
    // container or its cell count, so the same drawers stay in the same order.
    panel->OnContainerRefresh(first.container().Id);
    EXPECT_EQ(panel->Drawers(), before) << "in place";
    EXPECT_TRUE(view->IsActive());

    panel->SetContainer(&second);
    ASSERT_EQ(panel->Drawers().size(), 3u);
    EXPECT_EQ(panel->Drawers()[0]->Id(), (*second.cells().Array)[0]->Id());
    // Three drawers went back to the pool and three were taken, so the number made stays at three
    // instead of rising to six.
    EXPECT_EQ(Cells().MadeCount(), 3u) << "the drawers given back are taken again";
    // Returned and taken again last in, first out: the order is reversed.
    EXPECT_EQ(panel->Drawers()[0], before[2]);
}

TEST_F(ContainerDrawerPanelsTest, AGrownContainerGainsADrawerAndNoneGivesAllBack) {
    StorekeeperEntity& chest = Chest(2);
    auto panel = Panel();
    panel->SetContainer(&chest);
    panel->BuildHierarchy(dudero, root);
    // An unlocked cell: the container's list grows to three.
    chest.ReplaceCells(Chest(3).cells().Array);
    // The id is unchanged and only the count went from two to three, so this shows that a changed
    // cell count is enough to force a rebuild.
    panel->OnContainerRefresh(chest.container().Id);
    EXPECT_EQ(panel->Drawers().size(), 3u);
    EXPECT_EQ(panel->UiElement(), nullptr) << "a rebuild drops the element until the next build";
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Container.Cell02"), nullptr);
    // The rebuild left the new third cell without an element; building the hierarchy again under
    // the same parent creates it.
    panel->BuildHierarchy(dudero, root);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.Container.Cell02"), nullptr);

    panel->SetContainer(nullptr);
    EXPECT_TRUE(panel->Drawers().empty());
    // Free equal to made means that no drawer is still held, however many the rebuild needed.
    EXPECT_EQ(Cells().FreeCount(), Cells().MadeCount());
}

TEST_F(ContainerDrawerPanelsTest, BlockedContainersBlockTheirCells) {
    StorekeeperEntity& chest = Chest(2);
    // Set before the panel gets the container; the block is then read from the container's own
    // cells, not from the drawers.
    chest.isContainerBlocked(true);
    auto panel = Panel();
    panel->SetContainer(&chest);
    for (const auto& cell : *chest.cells().Array) EXPECT_TRUE(cell->IsBlocked());
}

TEST_F(ContainerDrawerPanelsTest, AContainerDestroyedMeanwhileCountsAsNone) {
    StorekeeperEntity& chest = Chest(2);
    auto panel = Panel();
    panel->SetContainer(&chest);
    chest.Destroy();
    // The panel must notice that the entity is gone instead of handing out the pointer it was
    // given.
    EXPECT_EQ(panel->Container(), nullptr);
    // With nothing shown, the None id must not count as a match, or a refresh for no container
    // would be taken as this panel's own.
    EXPECT_FALSE(panel->OnContainerRefreshIsActual(ContainerId::None()));
    // Refreshing with the container gone takes the path of no container: both drawers return to
    // the pool.
    panel->Refresh();
    EXPECT_TRUE(panel->Drawers().empty());
    EXPECT_EQ(Cells().FreeCount(), 2u);
}

TEST_F(ContainerDrawerPanelsTest, TheProviderSubscribesEachPanelUntilItGoes) {
    StorekeeperEntity& chest = Chest(1);
    int refreshed = 0;
    {
        auto panel = Panel();
        panel->SetContainer(&chest);
        // Subscribed after SetContainer, so the refresh that call makes is not counted and the 1
        // below comes from the handler alone.
        panel->SubscribeTo([&] { ++refreshed; });
        StorekeeperEntity* changed[] = {&chest};
        refreshes.OnRefresh(changed);
        EXPECT_EQ(refreshed, 1);
    }
    StorekeeperEntity* changed[] = {&chest};
    // The panel was destroyed at the end of the block above; the handler outlives it and must no
    // longer reach it.
    refreshes.OnRefresh(changed);
    EXPECT_EQ(refreshed, 1) << "a panel gone is no longer called";
}

// ---- Slots

TEST_F(ContainerDrawerPanelsTest, BoxesThatDoNotFitEndInALabelCell) {
    Box("Box.A", {"A1", "A2", "A3", "A4", "A5"});
    Box("Box.B", {"B1", "B2", "B3", "B4", "B5"});
    StorekeeperEntity& slots = Chest(3);
    Slotted(slots, {"Box.A", "Box.B"});
    // Box A: 0, then 0 again (taken), then 3; box B: 1, 4.
    random.script = {0, 0, 3, 1, 4};
    auto panel = Provider().CreateSlots();
    panel->Attach(grid);
    panel->SetContainer(&slots);
    // The script picks A1 and A4, then B2 and B5: four choices for three cells. The last cell
    // becomes the label, leaving two for items. The boxes hold ten items and two are shown, hence
    // +8. The label cell carries the item id of the first choice, A1.
    EXPECT_EQ(Shown(*panel), (std::vector<std::string>{"A1", "A4", "+8/A1"}));
    auto& first = static_cast<CellSlotDrawer&>(*panel->Drawers()[0]);
    EXPECT_TRUE(first.IsStackable());
    EXPECT_FALSE(static_cast<CellSlotDrawer&>(*panel->Drawers()[2]).IsStackable());
    EXPECT_EQ(first.Quantity(), 2);

    // Built into the context, the slots are the container element's cells.
    panel->BuildHierarchy(dudero, root);
    for (const char* name : {"Root.Container.Cell00", "Root.Container.Cell01", "Root.Container.Cell02"})
        EXPECT_NE(DuderoContextExtensions::Find(dudero, name), nullptr) << name;
}

TEST_F(ContainerDrawerPanelsTest, ChosenItemsThatFitTakeTheFirstCells) {
    Box("Box.A", {"A1", "A2"});
    StorekeeperEntity& slots = Chest(3);
    Slotted(slots, {"Box.A"});
    // Index 1 is drawn first, so A2 comes before A1: the cells follow the order of the draws, not
    // that of the box. Two choices in three cells need no label, and the spare cell gets no
    // drawer.
    random.script = {1, 0};
    auto panel = Provider().CreateSlots();
    panel->SetContainer(&slots);
    EXPECT_EQ(Shown(*panel), (std::vector<std::string>{"A2", "A1"}));
}

TEST_F(ContainerDrawerPanelsTest, ASingleItemBoxGivesOneChoiceAfterThirtyPicks) {
    Box("Box.One", {"Only"});
    StorekeeperEntity& slots = Chest(2);
    Slotted(slots, {"Box.One"});
    auto panel = Provider().CreateSlots();
    panel->SetContainer(&slots);
    EXPECT_EQ(Shown(*panel), (std::vector<std::string>{"Only"}));
    // A second, different item can never turn up, so the limit on draws is what ends the loop; the
    // repeats are dropped and one choice is left.
    EXPECT_EQ(random.draws, 30);
}

TEST_F(ContainerDrawerPanelsTest, MissingOrEmptyBoxesAndCelllessContainersShowNothing) {
    Box("Box.Empty", {});
    StorekeeperEntity& slots = Chest(2);
    Slotted(slots, {"Box.Missing", "Box.Empty"});
    auto panel = Provider().CreateSlots();
    {
        Platform::LogCapture log;
        // Both ids are reported in slot order, one warning each, and the panel carries on past the
        // missing box to the empty one.
        panel->SetContainer(&slots);
        EXPECT_TRUE(panel->Drawers().empty());
        ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 2u);
        EXPECT_NE(log.Lines()[0].text.find("Box.Missing"), std::string::npos);
        EXPECT_NE(log.Lines()[1].text.find("Box.Empty"), std::string::npos);
    }
    EXPECT_EQ(random.draws, 0) << "an empty box is never indexed";

    Box("Box.A", {"A1", "A2"});
    // Two choices and no cells is the overflow case, where the label would go to the last cell, at
    // index 0 - 1. The panel has to stop before that and show nothing.
    StorekeeperEntity& cellless = Chest(0);
    Slotted(cellless, {"Box.A"});
    panel->SetContainer(&cellless);
    EXPECT_TRUE(panel->Drawers().empty()) << "no cell, so no label cell -1";
}

} // namespace
