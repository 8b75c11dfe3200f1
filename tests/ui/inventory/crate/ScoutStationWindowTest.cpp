// The scout's screen: its panels and title, its element linked to the scout, the scout panel in the
// right column taking the inventory's selections while it shows (and the item context menu taking
// them again once it hides), and with no scout state the panel's static view only.

#include "CrateScreenFixture.h"

#include "ContextMenuParts.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "support/items/ContainerWorld.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/cells/CellPressAndSelection.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/stations/ScoutStationPanel.h"
#include "ui/stations/ScoutStationWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CrateScreens::CrateScreen;

class ScoutStationWindowTest : public ::testing::Test, public CrateScreen {
protected:
    StructureEntity& Scout() {
        StructureEntity& scout = *structures.CreateEntity();
        scout.AddId(InstanceId(800));
        scout.AddName("Station.Scout.Dog");
        return scout;
    }
    Stations::Ui::ScoutStationWindow& Window() { return scene.container.Resolve<Stations::Ui::ScoutStationWindow>(); }
    Stations::Ui::ScoutStationPanel& Panel() { return scene.container.Resolve<Stations::Ui::ScoutStationPanel>(); }
    ItemsEntity& Item(std::int32_t id) {
        ItemsEntity& item = *world.items.CreateEntity();
        item.AddItemInstanceId(id, Zelk::Storekeeper::ItemId("Bone"));
        return item;
    }
};

TEST_F(ScoutStationWindowTest, ShowsItsPanelsAndTitleAndLinksItsElementToTheScout) {
    StructureEntity& scout = Scout();
    OpenOn<Stations::Ui::ScoutStationWindow>(scout);

    ASSERT_EQ(Top(), "Scout");
    EXPECT_EQ(TitleKey(), "Ui.TopPanel.Dog");
    DuderoEntity* window = Element("Root.Scout");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(800));
    EXPECT_EQ(window->linkStructure().Name, "Station.Scout.Dog");
    EXPECT_EQ(Panel().Station(), &scout);
    for (const char* name : {"Root.Scout.Panel.SearchSlot0", "Root.Scout.Panel.SearchSlot3", "Root.Scout.Panel.Accept",
                             "Root.Scout.Panel.AdButton"})
        EXPECT_NE(Element(name), nullptr) << name;

    std::vector<std::string> panels;
    for (auto* builder : Window().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    EXPECT_EQ(panels, (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "Panel", "InventoryPanel",
                                                "TopBorderPanel", "TopLabelPanel", "CurrencyPanel",
                                                "StorageButtonPanel", "DraggablePanel", "ClosePanel"}));
    // The scout panel is the right column's panel while the screen shows; hiding lets it go.
    auto& flipper = scene.container.Resolve<Ui::Organizers::ContextMenuFlipper>();
    EXPECT_EQ(flipper.Registered(), &Panel());
    Close();
    EXPECT_EQ(flipper.Registered(), nullptr);
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(ScoutStationWindowTest, WhileShownTheScoutPanelTakesTheSelectionsAndTheContextMenuAfter) {
    Ui::InventoryUi::SelectItemMenusSystem menus{{{&ContextMenu(), &Panel()}}, world.items};
    OpenOn<Stations::Ui::ScoutStationWindow>(Scout());
    ASSERT_TRUE(Panel().Available());
    // No scout state is registered: the panel shows its static view and the pick goes nowhere.
    EXPECT_EQ(Panel().CurrentState(), nullptr);
    Item(31).isSelected(true);
    menus.Execute();
    EXPECT_NE(Menu().presenter.CurrentItem.Value().Id, 31)
        << "the context menu took a pick made while the scout showed";

    Close();
    EXPECT_FALSE(Panel().Available());
    Item(32).isSelected(true);
    menus.Execute();
    EXPECT_EQ(Menu().presenter.CurrentItem.Value().Id, 32);
}

TEST_F(ScoutStationWindowTest, OpeningWithNoScoutIsRefused) {
    EXPECT_THROW(Window().Open(nullptr), Platform::Exception);
}

} // namespace
