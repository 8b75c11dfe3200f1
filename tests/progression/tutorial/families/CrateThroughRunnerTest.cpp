// The crate take-all family through the landed runner at a test location, over the shipped crate
// window: the names the step points at are the window's own.

#include "LootSteps.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"
#include "ui/inventory/crate/CrateScreenFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ui/Controls.h"
#include "support/items/ContainerWorld.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/stations/CrateWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Duderos::EPathProcessResult;

class CrateThroughRunnerTest : public ::testing::Test, public CrateScreens::CrateScreen {
protected:
    // The screen's windows keep no Active flag on their elements: the HUD is shown here while the
    // crate window is not, as the game's windows do.
    void OpenCrate(StructureEntity& crate) {
        OpenOn<Stations::Ui::CrateWindow>(crate);
        Element("Root.Hud")->isActive(false);
    }
    void CloseCrate() {
        Close();
        Element("Root.Hud")->isActive(true);
    }
    std::vector<std::string> Path() {
        return scene.dudero.hasUiPath() ? scene.dudero.uiPath().Value : std::vector<std::string>{};
    }

    Tests::Tutorial::IndexedSharedContext shared;
    Tests::Tutorial::TutorialChapter chapter{shared};
    Tests::TutorialFamilies::CratePickUpAll step{scene.dudero, world.storekeeper, world.containerManipulator,
                                                 structures,
                                                 scene.container.Resolve<Ui::Repair::OrganizerContextMenuPresenter>()};
};

TEST_F(CrateThroughRunnerTest, OpenACrateTakeAllAndClose) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    world.Put(OwnOf(crate), 0, "Wood", 2);
    OpenCrate(crate);
    ASSERT_NE(Element("Root.Crate"), nullptr);

    step.name = "Shelf.Base";
    step.id = "CityPickUpAllToolsHolder";
    // The runner keeps the last two records of a chapter for its end.
    chapter.Records({{"CityPickUpAllToolsHolder"}, {"After"}, {"End"}, {"Last"}});
    step.index = chapter.RecordIndex("CityPickUpAllToolsHolder");
    chapter.BindExtra(step);
    for (const char* id : {"After", "End", "Last"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CityPickUpAllToolsHolder");
    ASSERT_EQ(Path(), std::vector<std::string>{"Root.Crate.CratePanel.TakeAllButton"});
    EXPECT_NE(Element(Path()[0]), nullptr) << "the crate window names its take-all button so";

    CrateView().TakeAll.Get()->Click();
    scene.Frames(2);
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "CityPickUpAllToolsHolder") << "emptied, still open";
    ASSERT_EQ(Path(), std::vector<std::string>{"Root.Crate.ClosePanel.CloseButton"});
    EXPECT_NE(Element(Path()[0]), nullptr) << "the crate window names its close button so";

    CloseCrate();
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "After");
    EXPECT_FALSE(scene.dudero.hasUiPath()) << "the step's Exit removed its path";
}

// The item menu opened from the crate: the pointer goes to the menu's own close button and back to
// take-all once the menu closes.
TEST_F(CrateThroughRunnerTest, AnItemMenuOverTheCrateIsClosedFirst) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    ItemsEntity& wood = world.Put(OwnOf(crate), 0, "Wood", 2);
    OpenCrate(crate);
    step.name = "Shelf.Base";
    step.id = "CityPickUpAllToolsHolder";
    chapter.Records({{"CityPickUpAllToolsHolder"}, {"After"}, {"End"}, {"Last"}});
    step.index = chapter.RecordIndex("CityPickUpAllToolsHolder");
    chapter.BindExtra(step);
    for (const char* id : {"After", "End", "Last"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();
    chapter.Frames(2);

    wood.ReplaceContainerId(OwnOf(crate).container().Id);
    wood.isSelected(true);
    ContextMenu().OnSelect(wood);
    scene.Frames(2);
    chapter.Frames(1);
    const auto& menu = scene.container.Resolve<Ui::Repair::OrganizerContextMenuPresenter>();
    ASSERT_FALSE(menu.PanelName.Value().empty());
    ASSERT_EQ(Path(), std::vector<std::string>{menu.PanelName.Value() + ".CloseButton"});
    EXPECT_NE(Element(Path()[0]), nullptr) << "the item menu names its close button so";

    menu.View->CloseButton.Get()->Click();
    scene.Frames(2);
    chapter.Frames(1);
    EXPECT_EQ(Path(), std::vector<std::string>{"Root.Crate.CratePanel.TakeAllButton"});
    EXPECT_EQ(chapter.CurrentId(), "CityPickUpAllToolsHolder");
}

// Closed with items left, the runner goes back before the step.
TEST_F(CrateThroughRunnerTest, ClosingWithItemsLeftFails) {
    StructureEntity& crate = Structure(300, "Shelf.Base");
    world.Put(OwnOf(crate), 0, "Wood", 2);
    OpenCrate(crate);

    step.name = "Shelf.Base";
    step.id = "CityPickUpAllToolsHolder";
    chapter.Records({{"Before"}, {"CityPickUpAllToolsHolder"}, {"After"}, {"End"}});
    step.index = chapter.RecordIndex("CityPickUpAllToolsHolder");
    Tests::Tutorial::FakeStep& before = chapter.Bind("Before");
    before.result = EPathProcessResult::Success;
    chapter.BindExtra(step);
    for (const char* id : {"After", "End"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();
    chapter.Frames(3);
    ASSERT_EQ(chapter.CurrentId(), "CityPickUpAllToolsHolder");
    before.result = EPathProcessResult::InProgress;

    CloseCrate();
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "Before");
}

} // namespace
