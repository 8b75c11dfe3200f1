/*
 * Plays the station window through real frames and checks both sides of it: what the slots and
 * elements show, and what the queue and the inventory hold behind them. The fixture joins gtest's
 * Test with the scene, so each test starts on a newly built one. A test makes its station first,
 * opens the window with a pointer to it, and runs frames before it reads the window, because
 * opening only asks for the show. Craft time is moved by hand through the clock.
 */
#include "ui/stations/StationWindowScene.h"

#include "core/ids/InstanceId.h"
#include "core/text/TimeFormatExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/core/ManualTime.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationWindow.h"
#include "world/stations/StationFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Blueprints::BlueprintId;
using StationTests::Definition;
using StationTests::Recipe;

// The station window with every panel it lists, opened through the window opener on a station of
// the base, driven by its elements and buttons as the player drives it.
class StationWindowTest : public ::testing::Test, public StationUiTests::StationWindowScene {};

TEST_F(StationWindowTest, ThePlayerCraftsWaitsAndClaimsThroughTheWindow) {
    auto axe = Recipe("Axe", {"Axe"});
    auto saw = Recipe("Saw", {"Saw"});
    // The 30 seconds are counted against the clock steps below: 10 leaves 20 on the slot, and 21
    // more makes 31, past the end.
    saw->Levels[0].Duration = 30;
    saw->Levels[0].Ingredients = {StationTests::Item("Planks", 2)};
    StructureEntity& station = parts.Station(Definition("Station.Workbench", {axe, saw}), 2, 1);
    station.AddId(InstanceId(500));
    station.AddName("Base.Workbench");
    // One more plank than the saw costs, so the rest can be checked: 3 - 2 = 1.
    parts.inventory.held["Planks"] = 3;
    parts.items.Define("Saw", Zelk::Storekeeper::EItemType::Tool);

    Opener().OpenWindow<Stations::Ui::StationWindow, StructureEntity*>(&station,
                                                                       Tarvesk::Windows::EOpenWindowType::Default);
    // The window is not on the stack until frames have run; the name and the link are read only
    // after that.
    Frame(20);
    ASSERT_EQ(Top(), "Station");
    EXPECT_EQ(titleView->Label->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text(), "Ui.TopPanel.Station");
    DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(500));
    EXPECT_EQ(window->linkStructure().Name, "Base.Workbench");
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel")->stationId().Value,
              Stations::StationId("Station.Workbench"));
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Axe"));

    // The axe, first in the definition, is selected by the opening itself, so picking the saw
    // proves that the tile changes the selection.
    Tile("Saw")->Button.Get()->Click();
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Saw"));
    Click("Root.Station.Panel.CraftButton");
    ASSERT_EQ(parts.Queue(station).size(), 1u);
    EXPECT_EQ(parts.inventory.held["Planks"], 1);
    EXPECT_TRUE(parts.Slot(0)._inQueue.Get()->ActiveSelf()) << "its first second has not passed";

    parts.clock.now += 10;
    Frame();
    EXPECT_TRUE(parts.Slot(0)._progressBarRoot.Get()->ActiveSelf());
    EXPECT_EQ(parts.Slot(0)._timeRemain->Text(), Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                                                     20, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));

    // The clock and the real-time source are separate and both are moved here. The queue entry
    // must read as complete before the slot can offer its claim button.
    parts.clock.now += 21;
    parts.realTime.SetRealtimeSinceStartup(1.0);
    Frame(2);
    ASSERT_TRUE(parts.Queue(station).front().IsComplete);
    EXPECT_TRUE(parts.Slot(0)._getButton.Get()->ActiveSelf());

    // The claim acts at once on the queue and the inventory, but the slot shows itself empty only
    // after the next frame.
    parts.Slot(0)._claimButton.Get()->Click();
    EXPECT_TRUE(parts.Queue(station).empty());
    EXPECT_EQ(parts.inventory.held["Saw"], 1);
    Frame();
    EXPECT_TRUE(parts.Slot(0)._empty.Get()->ActiveSelf()) << "the slots are redrawn every frame";

    // The root button closes the window, asking for a save first (the panel asks again as it hides).
    ASSERT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.ClosePanel.CloseButton"),
              nullptr);
    // Calls made while crafting and claiming are dropped, so that front() below is the first call
    // the closing makes.
    saves.calls.clear();
    rootButtonView->RootButton.Get()->Click();
    Frame(60);
    EXPECT_EQ(Top(), "Hud");
    ASSERT_FALSE(saves.calls.empty());
    EXPECT_EQ(saves.calls.front(), "save");
}

// A station destroyed between the window's opening and its showing leaves the element unlinked
// with a warning; the show itself goes on.
TEST_F(StationWindowTest, AStationGoneBeforeTheShowLeavesTheWindowUnlinked) {
    StructureEntity& station = parts.Station(Definition("Station.Workbench", {Recipe("Axe", {"Axe"})}), 2, 1);
    station.AddId(InstanceId(501));
    station.AddName("Base.Workbench");
    // Capturing starts before the opening, so a warning from any moment of the show is counted.
    Platform::LogCapture log;
    Opener().OpenWindow<Stations::Ui::StationWindow, StructureEntity*>(&station,
                                                                       Tarvesk::Windows::EOpenWindowType::Default);
    // The pointer has already been handed to the opener, and no frame has run yet: the show finds
    // the station gone.
    station.Destroy();
    Frame(20);

    ASSERT_EQ(Top(), "Station");
    DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->hasLinkStructure());
    // The whole text is compared and the count must be exactly one, so a warning repeated on each
    // of the 20 frames would fail.
    std::size_t warned = 0;
    for (const auto& line : log.Lines()) warned += line.text == "[StationWindow] the structure to link is gone" ? 1 : 0;
    EXPECT_EQ(warned, 1u);
}

} // namespace
