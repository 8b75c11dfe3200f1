// The workbench and the water filler: the building steps passed at once once the station has been
// built, the top-up of what the station costs, the joystick walk to the station, the water steps
// over the filler's queue, window and count, and the windows closed.

#include "WorkshopWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/base/BaseWorkshopTutorialSteps.h"
#include "world/structures/keys/EActionPriority.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseWorkshopStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using Ecs::Duderos::Tutorial::WaterCatcher::CraftWater::BaseCraftWaterRecipeTutorialStep;
using Ecs::Duderos::Tutorial::WaterCatcher::CraftWater::BaseSelectWaterRecipeTutorialStep;
using Ecs::Duderos::Tutorial::WaterCatcher::CraftWater::BaseTakeWaterTutorialStep;

const std::string BuildingButton = "Root.Hud.OrganizersPanel.Building";
const std::string BuildingWindowName = "Root.BuildingWindow";

// --- the skip rule: 12010 to 12040, 15010 to 15040 ---

TEST(BaseBuildingSkip, AStationBuiltBeforePassesEveryBuildingStepWithoutWindowOrTopUp) {
    WorkshopWorld world;
    // Both stations are counted before any step is built, under separate keys. These two counts
    // are the only preparation, so each Success below has to come from them and not from an open
    // window.
    world.statistics.IncrementValue("Building.Create.Station.Workbench", 1.0);
    world.statistics.IncrementValue("Building.Create.Station.WaterFiller", 1.0);
    BaseBuildingOpenWorkbenchTutorialStep openWorkbench{world.dudero, world.statistics, world.filler};
    BuildingWorkbenchSelectFiltersTutorialStep workbenchFilter{{world.dudero}, world.statistics};
    BaseBuildingSelectWorkbenchTutorialStep selectWorkbench{{world.dudero, world.buildings}, world.statistics};
    BaseBuildingBuildWorkbenchTutorialStep buildWorkbench{{world.dudero, world.buildings}, world.statistics};
    BaseBuildingOpenWaterFillerTutorialStep openFiller{world.dudero, world.statistics, world.filler};
    BuildingWaterFillerSelectFiltersTutorialStep fillerFilter{{world.dudero}, world.statistics};
    BaseBuildingSelectWaterFillerTutorialStep selectFiller{{world.dudero, world.buildings}, world.statistics};
    BaseBuildingBuildWaterFillerTutorialStep buildFiller{{world.dudero, world.buildings}, world.statistics};
    // The steps share one world and are played in chapter order, workbench first. The step's id is
    // printed on failure, because the loop would otherwise not show which of the eight did not
    // pass.
    for (ITutorialStep* step :
         std::vector<ITutorialStep*>{&openWorkbench, &workbenchFilter, &selectWorkbench, &buildWorkbench, &openFiller,
                                     &fillerFilter, &selectFiller, &buildFiller})
        EXPECT_EQ(world.Play(*step), EPathProcessResult::Success) << step->Id();
    // The pantry records every addition, so an empty record after both open steps shows that the
    // skip is decided before any resource is given.
    EXPECT_TRUE(world.pantry.added.empty());
}

TEST(BaseBuildingSkip, OneStationBuiltDoesNotPassTheOthersSteps) {
    WorkshopWorld world;
    // Only the workbench is counted, so the filler's steps must read their own key. A step that
    // accepted any built station would pass here and leave the player without a filler.
    world.statistics.IncrementValue("Building.Create.Station.Workbench", 1.0);
    BuildingWaterFillerSelectFiltersTutorialStep fillerFilter{{world.dudero}, world.statistics};
    BaseBuildingSelectWaterFillerTutorialStep selectFiller{{world.dudero, world.buildings}, world.statistics};
    // Without the building window the families step back.
    EXPECT_NE(world.Play(fillerFilter), EPathProcessResult::Success);
    EXPECT_NE(world.Play(selectFiller), EPathProcessResult::Success);
}

// --- 12010: the top-up, every frame until the building window opens ---

TEST(BaseBuildingOpenWorkbench, TopsUpExactlyWhatIsMissingKeepsMoreAndRepeatsUntilTheWindowOpens) {
    WorkshopWorld world;
    // The step needs 4 logs and 2 rocks. Starting from 1 log and 5 rocks puts one resource below
    // its need and the other above it.
    world.pantry.counts["Resource.Log"] = 1;
    world.pantry.counts["Resource.Rocks"] = 5;
    BaseBuildingOpenWorkbenchTutorialStep step{world.dudero, world.statistics, world.filler};
    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{BuildingButton});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // 4 needed less 1 held gives "x3". The comparison covers the whole record, so an entry for
    // rocks, even one of zero, would fail it.
    EXPECT_EQ(world.pantry.added, std::vector<std::string>{"Resource.Log x3"});
    EXPECT_EQ(world.pantry.counts["Resource.Rocks"], 5) << "more than needed is kept";

    // What the player spent meanwhile is given again on the next frame.
    world.pantry.counts["Resource.Log"] = 0;
    // With both at zero the next Execute must give the full 4 and 2, which shows that the shortage
    // is worked out afresh from the current counts and not remembered from the first frame.
    world.pantry.counts["Resource.Rocks"] = 0;
    // The window element exists from here on but is inactive, so finding it by name is not enough
    // for the step to finish.
    world.Element(BuildingWindowName, false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "a hidden window is not open";
    EXPECT_EQ(world.pantry.counts["Resource.Log"], 4);
    EXPECT_EQ(world.pantry.counts["Resource.Rocks"], 2);

    // The active flag is the only thing changed since the last Execute, so the Success that
    // follows depends on it alone.
    world.Find(BuildingWindowName)->isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
}

// Both open steps are entered while Dider's dialogue runs; the quest he hands in there makes the
// quests refill the path, which takes the step's away (no quest left: the path goes) or lays a
// quest's own targets. The Building button must be pointed at again on the next frame.
TEST(BaseBuildingOpenStation, LaysThePathOnTheBuildingButtonAgainAfterTheQuestsTookIt) {
    WorkshopWorld world;
    Ecs::Building::BuildingItemEntry fillerBuilding;
    // Only the id is filled in. This test looks at the path and checks nothing about what the
    // filler's step gives.
    fillerBuilding.Id = WorkshopWorld::WaterFiller;
    world.catalogue.Buildings.push_back(fillerBuilding);
    BaseBuildingOpenWorkbenchTutorialStep workbench{world.dudero, world.statistics, world.filler};
    BaseBuildingOpenWaterFillerTutorialStep filler{world.dudero, world.statistics, world.filler};
    const std::vector<std::string> questTargets{"Root.Hud.QuestsPanel.Quest0"};
    // One way the quests can disturb the path between Enter and the next frame. The path pointer
    // is borrowed from questTargets, which has to outlive the loops.
    struct Refill {
        const char* name;
        const std::vector<std::string>* path; // none: the path goes
    };
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&workbench, &filler}) {
        for (const Refill& refill : {Refill{"path gone", nullptr}, Refill{"a quest's path", &questTargets}}) {
            SCOPED_TRACE(step->Id() + ": " + refill.name);
            step->Enter();
            if (refill.path == nullptr)
                Ecs::Duderos::DuderoContextExtensions::ResetUiPath(world.dudero);
            else
                Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(world.dudero, *refill.path);
            // A single Execute stands for the next frame. It must restore the path while still
            // waiting, since no building window was made in this world.
            EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress);
            // The path must hold the button and nothing else: a quest target has to be replaced,
            // not kept beside it.
            EXPECT_EQ(world.UiPath(), std::vector<std::string>{BuildingButton});
            // Exit ends each of the four rounds (two steps, two refills) with an empty path, so
            // the next Enter cannot pass on what an earlier round left.
            step->Exit();
            EXPECT_TRUE(world.UiPath().empty());
        }
    }
}

// --- 12050 and 15050 ---

TEST(BaseBuildingCloseStation, WaitsForTheHudWithThePathOnTheBuildingButton) {
    WorkshopWorld world;
    BaseBuildingCloseWorkbenchTutorialStep workbench{world.dudero};
    BaseBuildingCloseWaterFillerTutorialStep filler{world.dudero};
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&workbench, &filler}) {
        SCOPED_TRACE(step->Id());
        step->Enter();
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{BuildingButton});
        EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress) << "no HUD";
        // The HUD is made in the first round only. The second step finds the same element, hidden,
        // so the case of a missing HUD is covered by the workbench's step.
        if (world.Find("Root.Hud") == nullptr) world.Element("Root.Hud", false);
        EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress) << "HUD hidden";
        world.Find("Root.Hud")->isActive(true);
        EXPECT_EQ(step->Execute(), EPathProcessResult::Success);
        step->Exit();
        // Hidden again for the next step: left active, the HUD would let that step succeed at its
        // first Execute, where InProgress is expected.
        world.Find("Root.Hud")->isActive(false);
    }
}

// --- 13010 and 16010: the joystick towards the station ---

TEST(BaseStationHoldJoystick, TheStationsFirstActionOnScreenPassesAndIsForgottenOnExit) {
    WorkshopWorld world;
    StructureEntity& filler = world.Named("Base.Station.WaterFiller", {5.0f, 0.0f, 0.0f});
    filler.AddStation(Stations::StationId("Station.WaterFiller"));
    // The action belongs to the filler and has to exist before Enter, because the step's choice is
    // read right after it with no Execute in between.
    ActionsEntity& action = world.Action("Use", filler);
    WaterCatcher::GotoWaterCatcher::BaseGoToWaterFillerHoldJoystickTutorialStep step{
        {world.dudero}, world.actions, world.navigator};
    step.Enter();
    // An assertion that stops the test: the on-screen checks below mean nothing if the step holds
    // another action.
    ASSERT_EQ(step.Action(), action.id().Value);
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // Nothing here moves the joystick, so the change from InProgress to Success comes from the
    // action appearing on screen.
    action.AddOnScreen(Ecs::Structures::EActionPriority::Secondary);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_EQ(step.Action(), InstanceId::None());

    // The workbench's step has no action of its station: only the joystick decides.
    BuildWorkbench::BaseGoToWorkbenchHoldJoystickTutorialStep workbench{{world.dudero}, world.actions, world.navigator};
    // The filler and its action are still in the world, so an empty Action and InProgress also
    // show that the workbench's step does not take another station's action.
    workbench.Enter();
    EXPECT_EQ(workbench.Action(), InstanceId::None());
    EXPECT_EQ(workbench.Execute(), EPathProcessResult::InProgress);
    workbench.Exit();
}

// --- 16040 to 16060: the water over the queue, the window and the count ---

struct WaterRow {
    const char* name;
    bool queued;
    bool windowOpen;
    bool taken; // "Station.Crafted.Food.Water" counted
    // What playing each of the three steps must return in this row's state.
    EPathProcessResult select;
    EPathProcessResult craft;
    EPathProcessResult take;
};

// Runs the select, craft and take steps against the same state. A queued item passes select and
// craft; an open window without one keeps them waiting. Take waits only with both a queued item
// and the window, and passes once water is counted. The row "taken, window closed" separates the
// first two: craft accepts the counted water and succeeds, while select does not and fails.
TEST(BaseWater, EachStepReadsTheQueueTheWindowAndTheWaterTaken) {
    using R = EPathProcessResult;
    const WaterRow rows[] = {
        {"nothing", false, false, false, R::Failed, R::Failed, R::Failed},
        {"window open", false, true, false, R::InProgress, R::InProgress, R::Failed},
        {"queued, window closed", true, false, false, R::Success, R::Success, R::Failed},
        {"queued, window open", true, true, false, R::Success, R::Success, R::InProgress},
        {"taken, window closed", false, false, true, R::Failed, R::Success, R::Success},
        {"taken, queued again", true, true, true, R::Success, R::Success, R::Success},
    };
    for (const WaterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own world, because the counted water, the queue and the open window
        // would otherwise carry over into the next row.
        WorkshopWorld world;
        StructureEntity& filler = world.Station(WorkshopWorld::WaterFiller, "Base.Station.WaterFiller");
        WorkshopWorld::Queue(filler, row.queued ? 1 : 0);
        // The window is tied to the filler entity, so the station has to be made first.
        if (row.windowOpen) world.OpenWindow("Root.UniqueStation", filler);
        if (row.taken) world.Count("Station.Crafted.Food.Water");
        BaseSelectWaterRecipeTutorialStep select{{world.dudero, world.navigator, world.statistics}};
        BaseCraftWaterRecipeTutorialStep craft{{world.dudero, world.navigator, world.statistics}};
        BaseTakeWaterTutorialStep take{{world.dudero, world.navigator, world.statistics}};
        EXPECT_EQ(world.Play(select), row.select);
        EXPECT_EQ(world.Play(craft), row.craft);
        EXPECT_EQ(world.Play(take), row.take);
    }
}

TEST(BaseWater, AWindowOpenForAnotherStationIsNotTheWaterWindow) {
    WorkshopWorld world;
    StructureEntity& filler = world.Station(WorkshopWorld::WaterFiller, "Base.Station.WaterFiller");
    StructureEntity& still = world.Named("Base.Station.Still");
    WorkshopWorld::Queue(filler, 1);
    // The window has the same name as in the table but shows the still. With the filler in it, a
    // queued item gives InProgress for take; here the result must be Failed, so the step has to
    // compare the station too.
    world.OpenWindow("Root.UniqueStation", still);
    BaseTakeWaterTutorialStep take{{world.dudero, world.navigator, world.statistics}};
    EXPECT_EQ(world.Play(take), EPathProcessResult::Failed);
    // No water filler at all reads as no queue and no window.
    WorkshopWorld empty;
    BaseCraftWaterRecipeTutorialStep craft{{empty.dudero, empty.navigator, empty.statistics}};
    // The same result as the table's "nothing" row, reached without a filler entity to read.
    EXPECT_EQ(empty.Play(craft), EPathProcessResult::Failed);
}

TEST(BaseWater, TheStepsPointAtTheirButtonWhileCurrent) {
    WorkshopWorld world;
    BaseCraftWaterRecipeTutorialStep craft{{world.dudero, world.navigator, world.statistics}};
    BaseTakeWaterTutorialStep take{{world.dudero, world.navigator, world.statistics}};
    // The map is ordered by pointer, so either step may come first. Each round therefore has to
    // leave the path and the flags as it found them.
    const std::map<ITutorialStep*, std::string> buttons{{&craft, "Root.UniqueStation.Panel.CraftButton"},
                                                        {&take, "Root.UniqueStation.Panel.BlueprintQueueContainer.0"}};
    for (const auto& [step, button] : buttons) {
        SCOPED_TRACE(step->Id());
        // The button is made before Enter, as its flag is checked straight afterwards.
        DuderoEntity& element = world.Element(button);
        step->Enter();
        // The path names the window, while the button is marked by its own flag, so Exit has two
        // things to undo.
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.UniqueStation"});
        EXPECT_TRUE(element.isPointAt());
        step->Exit();
        EXPECT_FALSE(element.isPointAt());
        EXPECT_TRUE(world.UiPath().empty());
    }
}

} // namespace
} // namespace Tests::TutorialBase::BaseWorkshopStepsTest
