/*
 * Runs the station and recipe tutorial steps against an in-memory world and checks what Execute
 * answers together with the marks a step leaves: the interface path, the finger on an element, the
 * scene arrow. A test arranges the world, builds the step on references into it, enters it, and
 * often changes one condition between frames to see the answer move. StationFamilyWorld::Run
 * enters and executes one frame by default but never exits, so marks stay readable after it and
 * clean-up tests call Exit themselves. Where conditions compete, table rows combine them to pin
 * which check comes first.
 */
#include "StationFamilyWorld.h"
#include "StationTestSteps.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialFamilies {
namespace {

// --- Stations ---

TEST(StationFamiliesTest, OpenStationAnswersFromRadiusBuiltStateAndTheWindowOpenForIt) {
    // The rows fill these fields by position, so two neighbouring bools swapped by mistake would
    // still compile and test a different case.
    struct Case {
        const char* name;
        bool built;
        bool atStation;
        const char* window; // opened for the station; null opens none
        bool forAnother;
        EPathProcessResult expected;
    };
    // The same window is Success for one built state and InProgress for the other:
    // Root.BuildStation counts before the turret is built, Root.TurretWindow after. The last row
    // has the right window open and still expects Failed, which puts the radius check ahead of the
    // window check.
    const Case cases[] = {
        {"not built opens on the build window", false, true, "Root.BuildStation", false, EPathProcessResult::Success},
        {"not built ignores its type's window", false, true, "Root.TurretWindow", false,
         EPathProcessResult::InProgress},
        {"built opens on its type's window", true, true, "Root.TurretWindow", false, EPathProcessResult::Success},
        {"built ignores the build window", true, true, "Root.BuildStation", false, EPathProcessResult::InProgress},
        {"another structure's window waits", true, true, "Root.TurretWindow", true, EPathProcessResult::InProgress},
        {"no window element waits", true, true, nullptr, false, EPathProcessResult::InProgress},
        {"out of the radius fails before the window", true, false, "Root.TurretWindow", false,
         EPathProcessResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationFamilyWorld world;
        StructureEntity& turret = world.Built("Turret", c.built);
        // Out of the radius is modelled as an action that exists but is not highlighted, not as a
        // missing action.
        world.StandAt(turret, c.atStation);
        StructureEntity& other = world.Built("OtherTurret");
        // A null name creates no element at all, which is a different state from an inactive one.
        // With forAnother the window is active under the right name but linked to the other
        // structure's id, so the name alone must not satisfy the step.
        if (c.window != nullptr) world.OpenWindow(c.window, c.forAnother ? other : turret);
        OpenStation step{world.dudero, world.structures, world.navigator};
        // Target() reads this field, which starts as None, so it has to be set before Run enters
        // the step.
        step.target = turret.id().Value;
        EXPECT_EQ(StationFamilyWorld::Run(step), c.expected);
    }
}

TEST(StationFamiliesTest, OpenStationWaitsWhileTheWindowIsClosedAndGuidesToTheActionButton) {
    StationFamilyWorld world;
    StructureEntity& turret = world.Built("Turret");
    world.StandAt(turret);
    world.Element(PrimaryButton);
    // Linked by hand because OpenWindow would also activate the element. With the link present
    // from the start, the later isActive(true) is the one change that turns InProgress into
    // Success.
    world.Element("Root.TurretWindow", false).AddLinkStructure(turret.id().Value, "Turret");
    OpenStation step{world.dudero, world.structures, world.navigator};
    step.target = turret.id().Value;

    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Station"});
    EXPECT_TRUE(world.Pointed(PrimaryButton));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Find("Root.TurretWindow")->isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.dudero.hasUiPath());
    EXPECT_FALSE(world.Pointed(PrimaryButton));
}

TEST(StationFamiliesTest, GetStationTypeNamesEachWindowAndRefusesOtherValues) {
    using Open = AOpenStationTutorialStep::EStationType;
    using Built = AOpenBuildingStationTutorialStep::EStationType;
    // These are the element names Execute looks for. Turret is the one whose window name differs
    // from its enumerator, so the names cannot be derived by prefixing Root.
    const std::pair<Open, const char*> open[] = {{Open::Station, "Root.Station"},
                                                 {Open::UniqueStation, "Root.UniqueStation"},
                                                 {Open::Chest, "Root.Chest"},
                                                 {Open::Scout, "Root.Scout"},
                                                 {Open::Turret, "Root.TurretWindow"}};
    for (const auto& [type, window] : open) EXPECT_EQ(AOpenStationTutorialStep::GetStationType(type), window);
    const std::pair<Built, const char*> built[] = {{Built::Station, "Root.Station"},
                                                   {Built::UniqueStation, "Root.UniqueStation"},
                                                   {Built::Chest, "Root.Chest"},
                                                   {Built::Scout, "Root.Scout"}};
    for (const auto& [type, window] : built) EXPECT_EQ(AOpenBuildingStationTutorialStep::GetStationType(type), window);

    // Turns the exception into its text so that the wording can be compared. A call that returns
    // normally yields "no throw", which fails the comparison readably; an exception of another
    // type escapes the lambda and fails the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const Platform::Exception& error) {
            return std::string(error.what());
        }
        return std::string("no throw");
    };
    // Turret has the value 4, so 5 is the first value past it, and -1 covers the negative side.
    EXPECT_EQ(message([] { AOpenStationTutorialStep::GetStationType(static_cast<Open>(5)); }), "No type for 5");
    EXPECT_EQ(message([] { AOpenStationTutorialStep::GetStationType(static_cast<Open>(-1)); }), "No type for -1");
    // The building enumeration has no Turret: its value prints as the number.
    EXPECT_EQ(message([] { AOpenBuildingStationTutorialStep::GetStationType(static_cast<Built>(Open::Turret)); }),
              "No type for 4");
    // The same value 4 has a name here, so the bare number in the message above comes from the
    // building enumeration lacking that enumerator.
    EXPECT_EQ(Ecs::Duderos::Tutorial::ToString(Open::Turret), "Turret");
}

// The step knows a building id, not a structure: it gets from Workbench to the bench through the
// building that Station() links to it. Enter does that lookup, since the unblocking and the
// remembered id are both visible before the first Execute.
TEST(StationFamiliesTest, OpenBuildingStationUnblocksTheBuiltStationAndPassesOnItsWindow) {
    StationFamilyWorld world;
    StructureEntity& bench = world.Station(Workbench, "Workbench");
    bench.isBlocked(true);
    OpenBuildingStation step{world.dudero, world.structures, world.navigator};

    step.Enter();
    EXPECT_FALSE(bench.isBlocked());
    EXPECT_EQ(step.StationId(), bench.id().Value);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.OpenWindow("Root.Station", bench);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // Takes the front action to be the one Station() made for the bench, so another action created
    // earlier would break this step of the test. The window is still open, hence Failed shows that
    // leaving the radius outweighs it.
    world.actions.GetEntities().front()->isHighlighted(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
}

TEST(StationFamiliesTest, OpenBuildingStationWithoutItsStructureRemembersNoneAndFails) {
    StationFamilyWorld world;
    // The building has the right id but no structure target, so the lookup finds a building and
    // still has no station to give.
    world.Building(Workbench, nullptr);
    OpenBuildingStation step{world.dudero, world.structures, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
    EXPECT_EQ(step.StationId(), InstanceId::None());
}

TEST(StationFamiliesTest, UpgradeStationPassesAtTheLevelOfAnyStationOfTheIdAndFailsOnTheHud) {
    StationFamilyWorld world;
    StructureEntity& first = world.Built("Turret1");
    first.AddStation(Stations::StationId("Station.Turret"));
    first.AddStationLevel(1);
    // Shares the station id with the first turret but has no level component yet, so the step has
    // to get past a station without a level while it waits.
    StructureEntity& second = world.Built("Turret2");
    second.AddStation(Stations::StationId("Station.Turret"));
    world.Element("Root.TurretWindow.Repair");
    DuderoEntity& hud = world.Element("Root.Hud", false);
    UpgradeStation step{world.structures, world.dudero};

    step.Enter();
    // Enter lays two separate marks: the path names the window, while the finger goes to the
    // button inside it.
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.TurretWindow"});
    EXPECT_TRUE(world.Pointed("Root.TurretWindow.Repair"));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    hud.isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    // The HUD is still active, so Success here means the level is checked before the HUD. The
    // first turret stays at 1, below the required 2, so one station of the id at the level is
    // enough.
    second.AddStationLevel(2);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.Pointed("Root.TurretWindow.Repair"));
    EXPECT_FALSE(world.dudero.hasUiPath());
}

TEST(StationFamiliesTest, UpgradeStationWithoutAWindowLaysNoPath) {
    StationFamilyWorld world;
    UpgradeStation step{world.structures, world.dudero};
    // Window() returns this field and the path is laid on Enter, so it is cleared before Run.
    step.window.clear();
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    EXPECT_FALSE(world.dudero.hasUiPath());
}

// --- Recipes ---

using RecipeWorld = RecipeWorldBase;

TEST(StationFamiliesTest, SelectRecipeHasItsDefaults) {
    RecipeWorld world;
    // Overrides just Index and Blueprint, so the four answers checked below come from the base
    // class. SelectRecipe would not do here, as it supplies its own Key and Station.
    class Plain final : public ASelectRecipeTutorialStep {
    public:
        using ASelectRecipeTutorialStep::ASelectRecipeTutorialStep;
        std::int32_t Index() const override { return 355; }
        const Blueprints::BlueprintId& Blueprint() const override { return Nails; }
    } step{world.dudero, world.structures, world.statistics, world.navigator};
    EXPECT_EQ(step.Id(), "BaseSelectRecipe");
    EXPECT_EQ(step.QueueButton(), QueueFirst);
    EXPECT_EQ(step.Key(), "");
    EXPECT_TRUE(step.Station().IsNone());
}

TEST(StationFamiliesTest, SelectRecipeWithACraftQueuedPassesAtOnceWithTheFingerOnTheQueue) {
    RecipeWorld world;
    // The tile is left unselected, so Success can come only from the queue.
    RecipeWorld::Queue(world.bench, 1);
    SelectRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Success);
    EXPECT_TRUE(world.Pointed(QueueFirst));
    EXPECT_FALSE(world.Pointed(NailsTile));
    step.Exit();
    EXPECT_FALSE(world.Pointed(QueueFirst));
}

TEST(StationFamiliesTest, SelectRecipePointsAtTheTileUntilItIsSelected) {
    RecipeWorld world;
    SelectRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    EXPECT_TRUE(world.Pointed(NailsTile));
    // Selecting the tile is enough for Success; nothing has been queued and no statistic recorded.
    world.Find(NailsTile)->isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.Pointed(NailsTile));
}

TEST(StationFamiliesTest, SelectRecipeStepsBackWithoutTheWindowOrTheTile) {
    struct Case {
        const char* name;
        bool closeWindow;
        bool removeTile;
        bool otherStation;
        bool keyComplete;
        EPathProcessResult expected;
    };
    // The first three rows break one condition each. The last breaks both the window and the tile
    // and still passes, so the key is consulted before either of them.
    const Case cases[] = {
        {"window closed", true, false, false, false, EPathProcessResult::Failed},
        {"window open for another station", false, false, true, false, EPathProcessResult::Failed},
        {"tile missing", false, true, false, false, EPathProcessResult::Failed},
        {"the key complete wins over a closed window", true, true, false, true, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeWorld world;
        if (c.closeWindow) world.CloseWindow();
        if (c.removeTile) world.Find(NailsTile)->Destroy();
        // Relinks the same Root.Station element from the bench to the campfire: the window stays
        // active and just belongs to another station.
        if (c.otherStation) world.OpenWindow("Root.Station", world.Built("Campfire"));
        SelectRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
        // The key is empty by default, so the test names one that the statistics can record.
        step.key = "Select.Nails";
        if (c.keyComplete) world.statistics.IncrementValue(step.key, 1);
        EXPECT_EQ(StationFamilyWorld::Run(step), c.expected);
    }
}

TEST(StationFamiliesTest, SelectRecipeOfAStationWithoutItsStructureFails) {
    StationFamilyWorld world;
    world.Building(Workbench, nullptr);
    // The link is None on purpose: a station that was not found also has the id None, and the two
    // must not be taken for a match. The tile is present as well, so its absence cannot explain
    // the failure.
    world.Element("Root.Station").AddLinkStructure(InstanceId::None(), "");
    world.Element(NailsTile);
    SelectRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
}

TEST(StationFamiliesTest, CraftRecipeAnswersFromTheKeyTheWindowTheQueueAndTheTile) {
    struct Case {
        const char* name;
        bool keyComplete;
        bool closeWindow;
        bool queued;
        bool selected;
        bool craftButton;
        EPathProcessResult expected;
    };
    // Read together, the rows fix the order of the checks: key, window, queue, then tile and
    // button. For example, the queued craft passes with the tile deselected, yet the same queue
    // does not save a closed window.
    const Case cases[] = {
        {"the tile selected waits on the craft button", false, false, false, true, true,
         EPathProcessResult::InProgress},
        {"a deselected tile fails", false, false, false, false, true, EPathProcessResult::Failed},
        {"no craft button fails", false, false, false, true, false, EPathProcessResult::Failed},
        {"a queued craft passes", false, false, true, false, true, EPathProcessResult::Success},
        {"a closed window fails", false, true, true, true, true, EPathProcessResult::Failed},
        {"the key complete wins over a closed window", true, true, false, false, false, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeWorld world;
        CraftRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
        if (c.keyComplete) world.statistics.IncrementValue(step.key, 1);
        if (c.closeWindow) world.CloseWindow();
        if (c.queued) RecipeWorld::Queue(world.bench, 1);
        world.Find(NailsTile)->isSelected(c.selected);
        if (!c.craftButton) world.Find(CraftButton)->Destroy();
        EXPECT_EQ(StationFamilyWorld::Run(step), c.expected);
        // The finger is expected on the button exactly while the step waits. Pointed answers false
        // for a destroyed element, so the row without the button needs no special handling.
        EXPECT_EQ(world.Pointed(CraftButton), c.expected == EPathProcessResult::InProgress);
    }
}

TEST(StationFamiliesTest, CraftRecipeLeavesNoMarksBehind) {
    RecipeWorld world;
    world.Find(NailsTile)->isSelected(true);
    CraftRecipe step{world.dudero, world.structures, world.statistics, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    // The path and the arrow are put there by the test, after the step has run, to show that Exit
    // clears them whoever laid them.
    world.dudero.ReplaceUiPath({"Root.Station"});
    world.SwitchArrowOn();
    step.Exit();
    EXPECT_FALSE(world.Pointed(CraftButton));
    EXPECT_FALSE(world.dudero.hasUiPath());
    EXPECT_FALSE(world.ArrowOn());
}

TEST(StationFamiliesTest, TakeRecipeKeepsTheFingerOnTheQueueButtonAlone) {
    RecipeWorld world;
    RecipeWorld::Queue(world.bench, 1);
    TakeRecipe step{{world.goods, world.structures, world.dudero, world.statistics, world.navigator}};
    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Station"});
    // Marks three elements by hand, so that the next Execute has two stray fingers to lift and one
    // to keep.
    world.Find(NailsTile)->isPointAt(true);
    world.Find(CraftButton)->isPointAt(true);
    world.Find(QueueFirst)->isPointAt(true);

    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // Execute narrows the path from the window laid on Enter to the queue button itself.
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{QueueFirst});
    EXPECT_FALSE(world.Pointed(NailsTile));
    EXPECT_FALSE(world.Pointed(CraftButton));
    EXPECT_TRUE(world.Pointed(QueueFirst));
    // Something points elsewhere again: the next frame takes it off.
    world.Find(CraftButton)->isPointAt(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(world.Pointed(CraftButton));
    step.Exit();
    EXPECT_FALSE(world.Pointed(QueueFirst));
    EXPECT_FALSE(world.dudero.hasUiPath());
}

TEST(StationFamiliesTest, TakeRecipeWithTheResultInTheChestPassesOnceTheQueueIsEmpty) {
    RecipeWorld world;
    RecipeWorld::Queue(world.bench, 1);
    // The chest counts: the goods hold it though no pocket does.
    world.goods.held["Nails"] = ItemInstanceId(ItemId("Nails"), 7);
    TakeRecipe step{{world.goods, world.structures, world.dudero, world.statistics, world.navigator}};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    // Leaves an empty queue on the bench instead of removing the component. The nails were held
    // all along, so emptying the queue is what turns InProgress into Success.
    RecipeWorld::Queue(world.bench, 0);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST(StationFamiliesTest, TakeRecipeWaitsForTheResultAndStepsBackOnAClosedWindow) {
    RecipeWorld world;
    TakeRecipe step{{world.goods, world.structures, world.dudero, world.statistics, world.navigator}};
    // An empty queue alone is not enough: without the nails in the goods the step keeps waiting.
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    world.CloseWindow();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    // The window is still closed, so the recorded key wins over it, and the step recovers from
    // Failed without being entered again.
    world.statistics.IncrementValue(step.key, 1);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

} // namespace
} // namespace Tests::TutorialFamilies
