// The motorcycle's screen: its panels and title, its element linked to the motorcycle, the panel
// element built once with its cell widgets made anew at each opening, the locked cells after the
// usable ones with the chest icon, put all and take all, and the container
// out of take-all once the screen has closed.

#include "CrateScreenFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/stations/MotorcycleStationWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CrateScreens::CrateScreen;
using CrateScreens::EContainerType;
using Ecs::ContainerCell;
using Ui::Organizers::EContainerCellType;
using Zelk::Storekeeper::ETossSide;

// The fixture joins gtest with the crate screen scene. A test makes a motorcycle first, since that
// also creates the container, then opens the window on it and reads the outcome from the
// presenter, the elements and the container's flags.
class MotorcycleStationWindowTest : public ::testing::Test, public CrateScreen {
protected:
    // Coins is the one locked kind that Motorcycle() creates, so it is the one given a product
    // alias here.
    MotorcycleStationWindowTest() {
        Inventory().cellProducts.Add(EContainerCellType::Coins, Trade::ProductAliasId("Alias.Coins"));
    }

    // A motorcycle whose container has three cells and, when asked, two locked ones.
    StructureEntity& Motorcycle(bool locked = false) {
        StructureEntity& motorcycle = *structures.CreateEntity();
        motorcycle.AddId(InstanceId(700));
        motorcycle.AddName("Station.Motorcycle");
        // The container takes the same id as the structure, 700, and the pointer is kept so that
        // tests can change it before opening and check its flags after closing.
        container = &Container(InstanceId(700), 3, EContainerType::Motorcycle);
        std::vector<ContainerCell> settings;
        // One entry stands for a number of cells: this single entry of count 2 becomes two locked
        // widgets on the screen.
        if (locked) settings.emplace_back(EContainerCellType::Coins, 2);
        // The settings are put in place even when the list is empty. A container with an empty
        // list still shows its three cells, while one with no settings shows none, as the last
        // test checks.
        container->ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>(std::move(settings)));
        return motorcycle;
    }
    Ui::Inventory::MotorcycleStationPresenter& Presenter() {
        return scene.container.Resolve<Ui::Inventory::MotorcycleStationPresenter>();
    }
    int PanelElements() {
        int count = 0;
        // Counts exact name matches over all entities, so a second panel built under the same name
        // would give 2.
        for (DuderoEntity* element : scene.dudero.GetEntities())
            if (element->hasName() && element->name().Value == Panel) ++count;
        return count;
    }
    // A tap as the element's click subscribers hear it.
    void Press(const std::string& name) {
        // A failed ASSERT here leaves only this helper, and the calling test carries on. The
        // subscribers are called directly, then two frames run before the caller checks anything.
        DuderoEntity* button = Element(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->hasOnClickedSubscribers()) << name;
        for (const auto& subscriber : button->onClickedSubscribers().List) subscriber(*button);
        scene.Frames(2);
    }

    const std::string Panel = "Root.Motorcycle.Panel";
    // Null until Motorcycle() has run.
    StorekeeperEntity* container = nullptr;
};

TEST_F(MotorcycleStationWindowTest, ShowsItsPanelsAndTitleAndLinksItsElement) {
    StructureEntity& motorcycle = Motorcycle();
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);

    ASSERT_EQ(Top(), "Motorcycle");
    EXPECT_EQ(TitleKey(), "Ui.TopPanel.Motorcycle");
    DuderoEntity* window = Element("Root.Motorcycle");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(700));
    EXPECT_EQ(window->linkStructure().Name, "Station.Motorcycle");
    for (const std::string suffix : {"", ".TakeAllButton", ".PutAllButton", ".ItemsContainer"})
        EXPECT_NE(Element(Panel + suffix), nullptr) << suffix;

    std::vector<std::string> panels;
    // The cast is to a reference, so a builder of another type throws std::bad_cast instead of
    // being skipped.
    for (auto* builder : scene.container.Resolve<Ui::Inventory::MotorcycleStationWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    // Comparing whole vectors checks the order of the panels as well as which ones there are.
    EXPECT_EQ(panels, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "Panel", "InventoryPanel",
                                                "TopBorderPanel", "TopLabelPanel", "CurrencyPanel",
                                                "StorageButtonPanel", "ContextMenu", "DraggablePanel", "ClosePanel"}));
}

TEST_F(MotorcycleStationWindowTest, OpenedTwiceBuildsThePanelOnceAndItsCellsAnew) {
    StructureEntity& motorcycle = Motorcycle();
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);
    ASSERT_EQ(Presenter().CellsList.Value().size(), 3u);
    // Copied, because the presenter's list is filled again by the second opening.
    const std::vector<InstanceId> first = Presenter().CellsList.Value();
    Close();
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);

    // Closing and opening again must reuse the panel's element, so the count stays 1, not 2.
    EXPECT_EQ(PanelElements(), 1);
    EXPECT_EQ(Presenter().CellsList.Value().size(), 3u);
    int cells = 0;
    // Counts enabled cell elements whose name starts with the panel's name. If the first opening's
    // three widgets had stayed enabled, the count would be 6.
    for (DuderoEntity* element : scene.dudero.GetEntities())
        if (element->hasContainerCellType() && element->hasName() && element->name().Value.rfind(Panel, 0) == 0 &&
            element->isEnabled())
            ++cells;
    EXPECT_EQ(cells, 3) << "the widgets of the first opening went back to their pool";
    // Closing clears both flags, so finding them set here shows that the second opening set them
    // again.
    EXPECT_TRUE(container->isOpened());
    EXPECT_TRUE(container->isTossOther());
    EXPECT_NE(first, std::vector<InstanceId>{});
}

TEST_F(MotorcycleStationWindowTest, LockedCellsComeAfterTheUsableOnesWithTheChestIcon) {
    StructureEntity& motorcycle = Motorcycle(true);
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);

    const std::vector<InstanceId>& widgets = Presenter().CellsList.Value();
    // Three usable cells and one locked entry of count 2 make five widgets.
    ASSERT_EQ(widgets.size(), 5u);
    std::vector<EContainerCellType> kinds;
    for (const InstanceId& id : widgets) {
        DuderoEntity* widget = GetEntityWithId(scene.dudero, id);
        ASSERT_NE(widget, nullptr);
        kinds.push_back(widget->containerCellType().Type);
        // The icon and the container id are checked on the locked widgets only.
        if (widget->containerCellType().Type != EContainerCellType::Cell) {
            ASSERT_TRUE(widget->hasIconId());
            EXPECT_EQ(widget->iconId().Value, "UiIcons.OpenCell.Chest");
            // The unlock its tap opens is for the motorcycle's own container.
            ASSERT_TRUE(widget->hasContainerId());
            EXPECT_EQ(widget->containerId().Id, container->container().Id);
        }
    }
    EXPECT_EQ(kinds, (std::vector<EContainerCellType>{EContainerCellType::Cell, EContainerCellType::Cell,
                                                      EContainerCellType::Cell, EContainerCellType::Coins,
                                                      EContainerCellType::Coins}));
}

TEST_F(MotorcycleStationWindowTest, PutAllAndTakeAllGoThroughTakeAllAndAClosedScreenLeavesTakeAll) {
    StructureEntity& motorcycle = Motorcycle();
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);
    Press(Panel + ".PutAllButton");
    Press(Panel + ".TakeAllButton");
    // The calls are compared in press order: put all asks for the Other side, take all for Self.
    EXPECT_EQ(takeAll.calls, (std::vector<ETossSide>{ETossSide::Other, ETossSide::Self}));

    Close();
    EXPECT_FALSE(container->isTossOther());
    EXPECT_FALSE(container->isOpened());
    // The presenter must let go of its container on closing, not just the container lose its
    // flags.
    EXPECT_EQ(Presenter().Container.Value(), Zelk::Storekeeper::ContainerId::None());
}

TEST_F(MotorcycleStationWindowTest, AMotorcycleWithoutAContainerToEnlargeShowsNoCells) {
    StructureEntity& motorcycle = Motorcycle();
    // Must come after Motorcycle(), which creates the container, and before the opening that reads
    // the settings.
    container->RemoveCellSettings();
    OpenOn<Ui::Inventory::MotorcycleStationWindow>(motorcycle);
    EXPECT_TRUE(Presenter().CellsList.Value().empty());
    // Checked while the screen is still open: a container without settings is not offered to take
    // all.
    EXPECT_FALSE(container->isTossOther());
    Close();
    EXPECT_FALSE(container->isOpened());
}

} // namespace
