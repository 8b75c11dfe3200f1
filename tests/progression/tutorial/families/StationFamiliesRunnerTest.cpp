/*
 * Plays the station steps through the tutorial runner, where a step's result decides which record
 * becomes current. A test changes the window, the tile, the queue or the goods, plays one frame,
 * and reads the id the runner now stands on. Success moves forward and failure moves back, one
 * active record at a time, and a new step usually needs a second frame before it points at
 * anything. The last test leaves the runner out and has a container build the steps from their
 * collaborators.
 */
#include "StationFamilyWorld.h"
#include "StationTestSteps.h"

#include "platform/di/Container.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialFamilies {
namespace {

using Tests::Tutorial::NotStarted;
using Tests::Tutorial::TutorialChapter;

// A test base's workbench chapter through the landed runner: open the built station, choose the
// nails, craft them and take them; an inactive record between choosing and crafting is skipped.
struct WorkbenchChapter : RecipeWorldBase {
    WorkbenchChapter() {
        // The base world starts with the station window showing. It has to be hidden here, or the
        // open step would pass on the first frame.
        Find("Root.Station")->isActive(false);
        Element(PrimaryButton);
        // The order of the records is the order of play. SelectRopeRecipe is inactive and has no
        // step bound, so the runner must pass it by in both directions.
        chapter.Records({{"BaseOpenWorkbench"},
                         {"BaseSelectRecipe"},
                         {"SelectRopeRecipe", false},
                         {"BaseCraftNailsRecipe"},
                         {"BaseTakeNails"},
                         {"BaseAfterNails"},
                         {"CompleteTutorial"}},
                        "Location.Base");
        // The steps under test are bound by hand, the two closing records through plain Bind. All
        // of them must be in place before the chapter is entered and started.
        chapter.BindExtra(open);
        chapter.BindExtra(select);
        chapter.BindExtra(craft);
        chapter.BindExtra(take);
        chapter.Bind("BaseAfterNails");
        chapter.Bind("CompleteTutorial");
        chapter.Enter({}, NotStarted, NotStarted, "Location.Base", "Base");
        chapter.Start();
    }
    // Returns the id that is current after the frame, so a step that passes already shows its
    // successor's id.
    std::string Frame() {
        chapter.Frames(1);
        return chapter.CurrentId();
    }

    // The chapter is given the world's shared contexts, so the runner, the steps and the test all
    // act on the same elements.
    TutorialChapter chapter{contexts.shared()};
    OpenBuildingStation open{dudero, structures, navigator};
    SelectRecipe select{dudero, structures, statistics, navigator};
    CraftRecipe craft{dudero, structures, statistics, navigator};
    TakeRecipe take{{goods, structures, dudero, statistics, navigator}};
};

// Every change is followed by one frame, and each step must clear its pointer as it is left, which
// the checks for a tile or button no longer pointed at confirm.
TEST(StationFamiliesRunnerTest, OpensSelectsCraftsAndTakesARecipe) {
    WorkbenchChapter base;
    EXPECT_EQ(base.Frame(), "BaseOpenWorkbench");
    base.OpenWindow("Root.Station", base.bench);
    EXPECT_EQ(base.Frame(), "BaseSelectRecipe");
    // The frame before only moved the runner onto this step. It takes this further frame for the
    // pointer to reach the tile.
    EXPECT_EQ(base.Frame(), "BaseSelectRecipe");
    EXPECT_TRUE(base.Pointed(NailsTile));
    base.Find(NailsTile)->isSelected(true);
    EXPECT_EQ(base.Frame(), "BaseCraftNailsRecipe");
    EXPECT_FALSE(base.Pointed(NailsTile));
    EXPECT_EQ(base.Frame(), "BaseCraftNailsRecipe");
    EXPECT_TRUE(base.Pointed(CraftButton));
    // One queued craft is what passes the craft step, with no press of the button simulated.
    RecipeWorldBase::Queue(base.bench, 1);
    EXPECT_EQ(base.Frame(), "BaseTakeNails");
    EXPECT_FALSE(base.Pointed(CraftButton));
    EXPECT_EQ(base.Frame(), "BaseTakeNails");
    EXPECT_EQ(base.UiPath(), std::vector<std::string>{QueueFirst});
    // The nails leave the queue and appear among the goods before the same frame, as taking them
    // would do.
    RecipeWorldBase::Queue(base.bench, 0);
    base.goods.held["Nails"] = ItemInstanceId(ItemId("Nails"), 3);
    EXPECT_EQ(base.Frame(), "BaseAfterNails");
    EXPECT_FALSE(base.dudero.hasUiPath());
    EXPECT_EQ(base.chapter.tutorial->tutorial().Step, "BaseAfterNails");
}

TEST(StationFamiliesRunnerTest, AClosedWindowStepsBackOneActiveStepAtATime) {
    WorkbenchChapter base;
    // Everything needed to reach the take step is set before the first frame, yet the runner still
    // advances by only one step a frame.
    base.OpenWindow("Root.Station", base.bench);
    base.Find(NailsTile)->isSelected(true);
    RecipeWorldBase::Queue(base.bench, 1);
    // The queued craft carries the chapter to the take step; the queue button has the finger.
    EXPECT_EQ(base.Frame(), "BaseSelectRecipe");
    EXPECT_EQ(base.Frame(), "BaseCraftNailsRecipe");
    EXPECT_EQ(base.Frame(), "BaseTakeNails");
    EXPECT_EQ(base.Frame(), "BaseTakeNails");

    // Closing the window fails each station step in turn. From craft the runner goes straight to
    // select, over the inactive record between them, and comes to rest on the open step.
    base.Find("Root.Station")->isActive(false);
    EXPECT_EQ(base.Frame(), "BaseCraftNailsRecipe");
    EXPECT_EQ(base.Frame(), "BaseSelectRecipe");
    EXPECT_EQ(base.Frame(), "BaseOpenWorkbench");
    // At the station with its window closed, the open step waits.
    EXPECT_EQ(base.Frame(), "BaseOpenWorkbench");
    EXPECT_EQ(base.UiPath(), std::vector<std::string>{"Root.Station"});
    EXPECT_TRUE(base.Pointed(PrimaryButton));

    // Showing the window again is enough to pass the open step, and the finger must leave its
    // button in that same frame.
    base.Find("Root.Station")->isActive(true);
    EXPECT_EQ(base.Frame(), "BaseSelectRecipe");
    EXPECT_FALSE(base.Pointed(PrimaryButton));
}

// The chapters bind their concrete steps in a scene container, which builds each family from its
// collaborators.
TEST(StationFamiliesRunnerTest, ASceneContainerBuildsTheFamiliesSteps) {
    RecipeWorldBase world;
    Platform::Di::Container container{"Base"};
    container.BindInstance(world.dudero);
    container.BindInstance(world.structures);
    container.BindInstance(world.navigator);
    // The goods and statistics are bound under the interfaces that the steps' constructors ask
    // for, since the container looks collaborators up by type.
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.goods).As<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    container.Bind<OpenBuildingStation>();
    container.Bind<SelectRecipe>();
    container.Bind<TakeRecipe>();

    // The window is showing from the start in this world, so the open step passes on its first
    // run.
    EXPECT_EQ(StationFamilyWorld::Run(container.Resolve<OpenBuildingStation>()), EPathProcessResult::Success);
    EXPECT_EQ(StationFamilyWorld::Run(container.Resolve<SelectRecipe>()), EPathProcessResult::InProgress);
    EXPECT_TRUE(world.Pointed(NailsTile));
    // The take step passes on the held nails alone; nothing has been queued or selected in this
    // test.
    world.goods.held["Nails"] = ItemInstanceId(ItemId("Nails"), 3);
    EXPECT_EQ(StationFamilyWorld::Run(container.Resolve<TakeRecipe>()), EPathProcessResult::Success);
}

} // namespace
} // namespace Tests::TutorialFamilies
