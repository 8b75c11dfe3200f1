// The chest window over the crate screens' scene: its panels in order, its title, the element
// linked through the chest container's owner, its cells, take all and put all through its
// elements, and a chest with no container.

#include "CrateScreenFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CrateScreens::CrateScreen;
using Zelk::Storekeeper::ETossSide;

class ChestWindowTest : public ::testing::Test, public CrateScreen {
protected:
    // A chest station with four cells, its container owned by the station.
    StructureEntity& Chest(std::int32_t id, const std::string& name) {
        StructureEntity* chest = structures.CreateEntity();
        chest->AddId(InstanceId(id));
        chest->AddName(name);
        chest->AddStation(Stations::StationId(std::string("Station.Chest")));
        chest->AddStage(Ecs::Structures::EStructureStage::Default);
        chest->AddOfferShow(0);
        StorekeeperEntity& own = Container(InstanceId(id), 4, CrateScreens::EContainerType::Chest);
        own.AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>());
        chest->AddContainer(own.container().Id);
        return *chest;
    }
    // A tap on the element, handed to its click subscribers as the scene's subscriber system does.
    void Tap(const std::string& name) {
        DuderoEntity* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        ASSERT_TRUE(element->hasOnClickedSubscribers()) << name;
        const auto callbacks = element->onClickedSubscribers().List;
        for (const auto& callback : callbacks) callback(*element);
    }
    // A scroll of the list to y, reported by the scroll view's element as the scene reports it.
    void Scroll(const std::string& name, float y) {
        DuderoEntity* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        element->ReplaceVector({0.0f, y, 0.0f});
        const auto subscribers = element->onVectorSubscribers().List;
        for (const auto& subscriber : subscribers) subscriber(*element);
    }
    Ui::Organizers::ChestStationPresenter& Station() {
        return scene.container.Resolve<Ui::Organizers::ChestStationPresenter>();
    }
};

TEST_F(ChestWindowTest, TheChestWindowShowsTheChestWithItsPanelsInOrderAndLinksItsOwner) {
    StructureEntity& chest = Chest(500, "Outdoor.Chest");
    OpenOn<Stations::Ui::ChestStationWindow>(chest);
    ASSERT_EQ(Top(), "Chest");
    // The chest's title is the crate's text under the chest's icon.
    EXPECT_EQ(TitleKey(), "Ui.TopPanel.Crate");
    EXPECT_STREQ(Stations::Ui::ChestStationWindow::TopIcon, "UiIcons.Chest");
    DuderoEntity* window = Element("Root.Chest");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(500));
    EXPECT_EQ(window->linkStructure().Name, "Outdoor.Chest");

    std::vector<std::string> panels;
    for (auto* builder : scene.container.Resolve<Stations::Ui::ChestStationWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    EXPECT_EQ(panels, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "ChestPanel",
                                                "InventoryPanel", "TopBorderPanel", "TopLabelPanel", "CurrencyPanel",
                                                "StorageButtonPanel", "ContextMenu", "DraggablePanel", "ClosePanel"}));
    for (const char* name : {"Root.Chest.ChestPanel.TakeAllButton", "Root.Chest.ChestPanel.PutAllButton",
                             "Root.Chest.ChestPanel.ItemsContainer", "Root.Chest.ChestPanel.ScrollView",
                             "Root.Chest.ChestPanel.ChestIcon", "Root.Chest.ChestPanel.Group"})
        EXPECT_NE(Element(name), nullptr) << name;
    // The chest's four cells are drawn, its description filled.
    EXPECT_EQ(scene.container.Resolve<Ui::Organizers::ChestItemsPresenter>().CellsList.Value().size(), 4u);
    EXPECT_EQ(Element("Root.Chest.ChestPanel.ChestIcon")->iconId().Value, "Station.Chest.Default");
    StorekeeperEntity& own = *GetEntityWithContainer(world.storekeeper, chest.container().Id);
    EXPECT_TRUE(own.isOpened());
    EXPECT_TRUE(own.isTossOther());

    Tap("Root.Chest.ChestPanel.TakeAllButton");
    Tap("Root.Chest.ChestPanel.PutAllButton");
    EXPECT_EQ(takeAll.calls, (std::vector<ETossSide>{ETossSide::Self, ETossSide::Other}));

    // A second chest relinks the element that exists by now, at once.
    Close();
    EXPECT_FALSE(own.isTossOther());
    EXPECT_EQ(Station().Container.Value(), Zelk::Storekeeper::ContainerId::None());
    StructureEntity& other = Chest(501, "Outdoor.Chest2");
    OpenOn<Stations::Ui::ChestStationWindow>(other);
    EXPECT_EQ(Element("Root.Chest")->linkStructure().Id, InstanceId(501));
    EXPECT_EQ(Element("Root.Chest")->linkStructure().Name, "Outdoor.Chest2");
}

TEST_F(ChestWindowTest, AChestWithoutAContainerLinksNothingAndWarns) {
    StructureEntity& first = Chest(500, "Outdoor.Chest");
    OpenOn<Stations::Ui::ChestStationWindow>(first);
    Close();
    StructureEntity* bare = structures.CreateEntity();
    bare->AddId(InstanceId(502));
    bare->AddName("Outdoor.Empty");
    bare->AddStation(Stations::StationId(std::string("Station.Chest")));
    Platform::LogCapture log;
    OpenOn<Stations::Ui::ChestStationWindow>(*bare);
    EXPECT_EQ(Top(), "Chest");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_EQ(Element("Root.Chest")->linkStructure().Id, InstanceId(500));
    EXPECT_EQ(Station().Container.Value(), Zelk::Storekeeper::ContainerId::None());
    EXPECT_TRUE(scene.container.Resolve<Ui::Organizers::ChestItemsPresenter>().CellsList.Value().empty());
}

// Scrolled into the upper half the button points down and jumps to the bottom; at the middle or
// below it points up and jumps to the top.
TEST_F(ChestWindowTest, TheScrollButtonPointsAndJumpsToTheOtherEndOfTheList) {
    OpenOn<Stations::Ui::ChestStationWindow>(Chest(500, "Outdoor.Chest"));
    const std::string panel = "Root.Chest.ChestPanel";
    const struct {
        float y;
        const char* icon;
        float jumpedTo;
    } cases[] = {{0.6f, "UiIcons.ArrowDown", 0.0f}, {0.5f, "UiIcons.ArrowUp", 1.0f}, {0.0f, "UiIcons.ArrowUp", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Scroll(panel + ".ScrollView", c.y);
        EXPECT_EQ(Element(panel + ".ScrollButtonIcon")->iconId().Value, c.icon);
        Tap(panel + ".ScrollButton");
        EXPECT_EQ(Element(panel + ".ScrollView")->vector().Value, (Platform::Vector3{0.0f, c.jumpedTo, 0.0f}));
    }
}

// The chest's locked cells come after its real ones as unlock widgets with the chest's own icon;
// the real cells keep theirs.
TEST_F(ChestWindowTest, TheChestsUnlockCellsShowTheChestsOpenCellIcon) {
    Inventory().cellProducts.Add(Ui::Organizers::EContainerCellType::ChestLockedCell,
                                 Trade::ProductAliasId("Alias.ChestCells"));
    StructureEntity& chest = Chest(500, "Outdoor.Chest");
    GetEntityWithContainer(world.storekeeper, chest.container().Id)
        ->ReplaceCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>(
            std::vector<Ecs::ContainerCell>{{Ui::Organizers::EContainerCellType::ChestLockedCell, 2}}));
    OpenOn<Stations::Ui::ChestStationWindow>(chest);
    std::vector<std::string> kinds;
    for (const InstanceId& id : scene.container.Resolve<Ui::Organizers::ChestItemsPresenter>().CellsList.Value()) {
        DuderoEntity* cell = GetEntityWithId(scene.dudero, id);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->hasContainerCellType());
        const bool unlock = cell->containerCellType().Type != Ui::Organizers::EContainerCellType::Cell;
        kinds.push_back(unlock ? "unlock" : "cell");
        if (unlock)
            EXPECT_EQ(cell->iconId().Value, "UiIcons.OpenCell.Chest");
        else
            EXPECT_NE(cell->hasIconId() ? cell->iconId().Value : std::string(), "UiIcons.OpenCell.Chest");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"cell", "cell", "cell", "cell", "unlock", "unlock"}));
}

// The crate and body windows gain the organizer, context menu and drag panels; a body whose
// structure is gone before its element is built is not linked, with one warning.
TEST_F(ChestWindowTest, TheCorpseWindowListsTheOrganizerPanelsAndWarnsOnceForAGoneBody) {
    StructureEntity& body = Structure(400, "Npc.Mutant.Body");
    OpenOn<Stations::Ui::CorpseLootWindow>(body);
    std::vector<std::string> panels;
    for (auto* builder : scene.container.Resolve<Stations::Ui::CorpseLootWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    EXPECT_EQ(panels, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "InventoryPanel",
                                                "CorpseLootPanel", "TopBorderPanel", "TopLabelPanel", "CurrencyPanel",
                                                "StorageButtonPanel", "ContextMenu", "DraggablePanel", "ClosePanel"}));
    Close();

    Stations::Ui::StructureLink link("Test");
    StructureEntity* gone = structures.CreateEntity();
    gone->AddId(InstanceId(401));
    link.Keep(*gone);
    gone->Destroy();
    Platform::LogCapture log;
    DuderoEntity* window = Element("Root.CorpseLoot");
    ASSERT_NE(window, nullptr);
    link.LinkTo(window);
    link.LinkTo(window);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_EQ(window->linkStructure().Id, InstanceId(400));
}

} // namespace
