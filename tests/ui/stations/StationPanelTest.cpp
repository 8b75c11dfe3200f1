/*
 * Checks the station panel's behaviour through a real open and close of its window. A test makes a
 * station with Workbench, opens it, then acts through the listener or a button click and reads the
 * outcome from the views, the station's queue, the deferred messages or the recorded saves and
 * statistics. State lasts between openings within a test, and several tests rely on that, such as
 * the one for the remembered recipe. Changes made to a station while its panel is open reach the
 * view only through an update or a listener call.
 */
#include "ui/stations/StationPanelScene.h"

#include "core/ids/InstanceId.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/services/SmallServices.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/ECanProduce.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace {

using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using StationTests::Definition;
using StationTests::Recipe;

// The station window's own panel alone, opened and closed through the window opener.
class StationPanelTest : public ::testing::Test, public StationUiTests::StationPanelScene {};

// The unfinished tutorial outranks everything, even the top level with a queue. After it, the top
// level shows its own mark, a queue makes the upgrade unavailable, and a failed check shows
// nothing at all.
TEST_F(StationPanelTest, TheUpgradeObjectsFollowTheFourRules) {
    // Each value other than None spoils one requirement of the upgrade, so that the check fails
    // for that reason alone.
    enum class Block { None, PlayerLevel, Quest, Tool };
    struct Case {
        const char* name;
        bool tutorial;
        bool topLevel;
        bool queued;
        Block block; // what keeps the upgrade from starting
        // Compared as a whole, so an extra object fails the case just as a missing one does.
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"top level", true, true, false, Block::None, {"StationMaxLevel"}},
        {"can upgrade", true, false, false, Block::None, {"UpgradeButton"}},
        {"a queue, whatever the check", true, false, true, Block::None, {"UpgradeUnavailable"}},
        {"player level too low", true, false, false, Block::PlayerLevel, {}},
        {"quest not complete", true, false, false, Block::Quest, {}},
        {"tool missing", true, false, false, Block::Tool, {}},
        {"before the tutorial", false, false, false, Block::None, {"StationCompleteTutorial"}},
        {"before the tutorial at the top", false, true, true, Block::None, {"StationCompleteTutorial"}},
    };
    // Gives every case a station id of its own, so stations left from earlier cases are not
    // mistaken for the current one.
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Tutorial(test.tutorial);
        StructureEntity& station =
            Workbench("Station." + std::to_string(index++), {Recipe("Axe", {"Axe"})}, test.topLevel);
        // A station at the top level has no upgrade, so there is nothing to spoil or check. The
        // entry is changed before the panel opens, so the opening already meets the failed
        // requirement.
        if (upgradeBlueprint) {
            Blueprints::BlueprintEntry& entry = upgradeBlueprint->Levels[0];
            if (test.block == Block::PlayerLevel) entry.RequiredPlayerLevel = 99;
            if (test.block == Block::Quest)
                entry.RequiredQuestId = Ecs::Quests::QuestId(std::string("Quest.Unfinished"));
            if (test.block == Block::Tool) entry.Tools = {StationTests::ItemId("Axe")};
            const ECanProduce expected = test.block == Block::PlayerLevel ? ECanProduce::FailedDuePlayerLevel
                                         : test.block == Block::Quest     ? ECanProduce::FailedQuestNotComplete
                                         : test.block == Block::Tool      ? ECanProduce::FailedDueTheTools
                                                                          : ECanProduce::Success;
            // The three blocked cases all expect an empty list, so the list can't tell them apart.
            // Asserting the controller's answer first proves that each is blocked for the intended
            // reason.
            ASSERT_EQ(upgradeController.CanCraft(station.id().Value), expected);
        }
        // Queued after the check above, which has just returned Success, so the unavailable mark
        // in that case comes from the queue and not from a failed requirement.
        if (test.queued)
            parts.Queue(station).push_back({BlueprintId("Axe"), static_cast<double>(parts.clock.now), 0, false});
        Open(station);
        EXPECT_EQ(UpgradeObjects(), test.shown);
        Back();
        // Cleared so that a following case without an upgrade skips the block above instead of
        // checking this station's blueprint.
        upgradeBlueprint = nullptr;
    }
}

// Opens and closes twice, so a count kept only for the first opening, or a save asked for on
// opening as well, would show up in the totals.
TEST_F(StationPanelTest, EveryOpeningCountsOnceAndHidingAsksForAPlainSave) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true);
    Open(station);
    Back();
    Open(station);
    Back();
    std::size_t opened = 0;
    // Other statistics may be recorded along the way, so only the key of this station's openings
    // is counted.
    for (const auto& key : parts.statistics.increments) opened += key == "Station.Workbench.Opened" ? 1 : 0;
    EXPECT_EQ(opened, 2u);
    // One request for each closing, both with false; the comparison covers the whole list, so any
    // further request fails it.
    EXPECT_EQ(parts.save.requests, (std::vector<bool>{false, false}));
    // The window is already closed here, so the element and its station id are expected to survive
    // the hiding.
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->stationId().Value, Stations::StationId("Station.Workbench"));
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel.QueueFirst"), nullptr);
}

// Saw is picked in the first station and is second in the other's list, so finding it selected
// there means the choice was kept and not that the first recipe was taken. The third station
// doesn't have it, and the selection falls back to its first recipe, Net.
TEST_F(StationPanelTest, TheRecipeIsKeptAcrossOpeningsAndStations) {
    StructureEntity& first = Workbench("Station.A", {Recipe("Axe", {"Axe"}), Recipe("Saw", {"Saw"})}, true);
    StructureEntity& second = Workbench("Station.B", {Recipe("Rope", {"Rope"}), Recipe("Saw", {"Saw"})}, true);
    StructureEntity& third = Workbench("Station.C", {Recipe("Net", {"Net"}), Recipe("Hook", {"Hook"})}, true);
    Open(first);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Axe")) << "the first active item recipe";
    listener.OnSelect(BlueprintId("Saw"), true);
    Back();
    Open(second);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Saw"));
    EXPECT_EQ(parts.queueView->RecipeName->Text(), "Saw.Name");
    Back();
    Open(third);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Net"));
}

// With a capacity of 1 and one item queued there is no room, so the craft button is hidden.
// Raising the capacity to 2 leaves a free place, and the next update shows it again.
TEST_F(StationPanelTest, ACapacityChangeReselectsOnlyWhileShown) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true, 1);
    parts.Queue(station).push_back({BlueprintId("Axe"), static_cast<double>(parts.clock.now), 0, false});
    // Updates are run by hand, so the test decides when the panel may notice a changed capacity.
    Ui::PanelUpdater updater({{&Panel()}});
    Open(station);
    EXPECT_FALSE(CraftShown()) << "the queue is full";

    station.ReplaceBlueprintQueueCapacity(2, 2);
    updater.Update();
    EXPECT_TRUE(CraftShown());

    Back();
    station.ReplaceBlueprintQueueCapacity(1, 1);
    // Turned on by hand as a marker: the queue is full again at capacity 1, so a reselection would
    // hide the button. It stays on only if the closed panel does nothing on update.
    parts.queueView->Craft.Get()->Owner().SetActive(true);
    updater.Update();
    EXPECT_TRUE(CraftShown()) << "a hidden panel is not asked";
}

// The second click finds the first click's message still waiting and must not add another. The
// message has to carry the station's id, so that the window it opens knows which station to
// extend.
TEST_F(StationPanelTest, UnlockTwiceEnqueuesOneMessage) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true, 1);
    Open(station);
    parts.Slot(3)._unlockButton.Get()->Click();
    parts.Slot(3)._unlockButton.Get()->Click();

    std::vector<DeferredMessageEntity*> found;
    // Entities without a type are passed over, so only actual messages are counted.
    for (DeferredMessageEntity* entity : deferred.GetEntities())
        if (entity->hasType()) found.push_back(entity);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->type().Value, Ecs::DeferredMessage::EDeferredMessageType::StationAdditionalSlotWindow);
    EXPECT_TRUE(found[0]->windowType().Value.Is<Stations::Ui::StationAdditionalSlotWindow>());
    EXPECT_EQ(found[0]->target().Id, station.id().Value);
    EXPECT_TRUE(found[0]->isSelfSufficient());
}

// Guards against a panel that holds on to a bare entity. Contexts may reuse a destroyed entity for
// the next one made, and a stale pointer would then quietly act on the wrong station.
TEST_F(StationPanelTest, AStationDestroyedWhileShownIsForgottenNotTakenForTheStationMadeInItsPlace) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true, 1);
    Open(station);
    station.Destroy();
    // Made after the destruction, so it can take over the freed entity. It has the same recipe and
    // capacity, so a craft sent to it by mistake would go through and be seen in its queue.
    StructureEntity& other = Workbench("Station.Other", {Recipe("Axe", {"Axe"})}, true, 1);

    // Each of these calls needs a station and must do nothing without one: the craft would fill
    // the other queue, and the unlock would leave a message with a type.
    listener.OnCraft();
    listener.OnClaim(0);
    listener.OnUnlock();
    listener.Reselect(true);
    listener.Refresh();
    EXPECT_TRUE(parts.Queue(other).empty());
    for (DeferredMessageEntity* entity : deferred.GetEntities()) EXPECT_FALSE(entity->hasType());
}

// The craft needs 2 Planks. The order of events matters: the view must already show the shortage
// when the exception leaves OnCraft, because nothing after the throw would run.
TEST_F(StationPanelTest, ACraftShortOfResourcesThrowsAfterTheReselection) {
    auto axe = Recipe("Axe", {"Axe"});
    axe->Levels[0].Ingredients = {StationTests::Item("Planks", 2)};
    StructureEntity& station = Workbench("Station.Workbench", {axe}, true);
    parts.inventory.held["Planks"] = 2;
    Open(station);
    ASSERT_TRUE(CraftShown());
    // Lowered while the panel is open and without a refresh, so the craft button is still shown
    // and OnCraft itself has to discover that 1 of 2 is left.
    parts.inventory.held["Planks"] = 1;
    try {
        listener.OnCraft();
        FAIL() << "no exception";
    } catch (const std::exception& failure) {
        // Compares the text byte for byte, so this file and the source of the message must keep
        // the same encoding.
        EXPECT_STREQ(failure.what(), "Окно ResourcePurchasingWindow удалено!");
    }
    // The button is gone and the shortage label is up although the call threw, and the queue shows
    // that nothing was started.
    EXPECT_FALSE(CraftShown());
    EXPECT_TRUE(parts.queueView->NotEnoughResources->Owner().ActiveSelf());
    EXPECT_TRUE(parts.Queue(station).empty());

    // With 2 held again the same call succeeds without reopening the window, so the failed attempt
    // left the selection usable. The first slot then shows the item in use.
    parts.inventory.held["Planks"] = 2;
    listener.OnCraft();
    EXPECT_EQ(parts.Queue(station).size(), 1u);
    EXPECT_TRUE(Shown(parts.Slot(0)._inUse));
}

} // namespace
