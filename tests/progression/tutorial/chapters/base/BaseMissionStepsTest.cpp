// The first mission's steps over the Base world: the accepted mission, the wave from the three spawn
// points, the recipes window's steps up to the craft of the basic backpack, and what follows it.

#include "MissionWorld.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tests::TutorialBase {
namespace BaseMissionStepsTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Mission = Ecs::Tutorial::Base::BaseMission;
using Elements = Ecs::Duderos::DuderoContextExtensions;

// The wave's steps know their points by exactly these names; a creature or structure under another
// name, such as Outdoor.SpawnPoint, is none of their business.
const std::string Point1 = "Outdoor.TutorialSpawnPoint1";
const std::string Point2 = "Outdoor.TutorialSpawnPoint2";
const std::string Point3 = "Outdoor.TutorialSpawnPoint3";

// --- 2010 ---

TEST(BaseMissionSteps, AcceptingTheMissionWaitsForTheHudAndTakesDidersQuestMarkOnLeaving) {
    using Ecs::Games::EGameOperate;
    MissionWorld world;
    // The flags are joined through their integer values because a scoped enum has no bitwise
    // operators of its own. Dider starts with both Quest and Idle, so that the test can tell
    // clearing one flag from clearing all of them.
    world.dider->AddOperate(static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::Quest) |
                                                      static_cast<std::int32_t>(EGameOperate::Idle)));
    DuderoEntity& hud = world.Element("Root.Hud", false);

    world.acceptMission.Enter();
    EXPECT_TRUE(world.UiPath().empty()) << "no close button to point at";
    EXPECT_EQ(world.acceptMission.Execute(), EPathProcessResult::InProgress);
    // Only the Quest bit is tested while waiting; after Exit the whole value is compared, which
    // proves that Idle and nothing else is left.
    EXPECT_NE(static_cast<std::int32_t>(world.dider->operate().Type) & static_cast<std::int32_t>(EGameOperate::Quest),
              0)
        << "the mark stays while waiting";
    // Making the HUD active is the only change between the two Execute calls, so it alone turns
    // waiting into success.
    hud.isActive(true);
    EXPECT_EQ(world.acceptMission.Execute(), EPathProcessResult::Success);
    world.acceptMission.Exit();
    // The mark goes; he stays idle, so his talk is still offered.
    EXPECT_EQ(world.dider->operate().Type, EGameOperate::Idle);

    // A Base without Dider leaves nothing to clear.
    world.RemoveDider();
    // Exit runs again with Dider gone, so it has to look him up each time and accept finding
    // nobody.
    world.acceptMission.Exit();
}

TEST(BaseMissionSteps, UnlockingTheWaveSwitchesOnEverySpawnPointItFinds) {
    MissionWorld world;
    // Points 1 and 3 exist and point 2 does not. A search that stopped at the first missing name
    // would leave the third without its signal.
    StructureEntity& first = world.Named(Point1);
    StructureEntity& third = world.Named(Point3);
    StructureEntity& other = world.Named("Outdoor.SpawnPoint");

    EXPECT_EQ(world.Play(world.unlockSpawn), EPathProcessResult::Success) << "the second point is missing";
    ASSERT_TRUE(first.hasSignal());
    EXPECT_TRUE(first.signal().IsActive());
    ASSERT_TRUE(third.hasSignal());
    EXPECT_TRUE(third.signal().IsActive());
    // The signal goes to the named points alone, not to every spawn point in the world.
    EXPECT_FALSE(other.hasSignal());
}

// --- 2020, 2030 ---

struct WaveCase {
    const char* name;
    // The dead flag matters because the two steps count differently: the wait counts dead mutants
    // as spawned, while the kill looks for living ones only.
    std::vector<std::pair<std::string, bool>> mutants; // spawn point, dead
    EPathProcessResult wait;
    EPathProcessResult kill;
};

// The wait passes once any creature of the three points exists, and the kill passes when none of
// them lives. With nothing spawned the kill would therefore pass at once, which is why the wait
// has to come before it.
TEST(BaseMissionSteps, TheWaveIsWaitedForAndKilledAcrossTheThreeSpawnPoints) {
    const WaveCase cases[] = {
        {"nothing spawned yet", {}, EPathProcessResult::InProgress, EPathProcessResult::Success},
        {"one living mutant of point 1",
         {{Point1, false}},
         EPathProcessResult::Success,
         EPathProcessResult::InProgress},
        {"points 1 and 2 dead, one of point 3 alive",
         {{Point1, true}, {Point2, true}, {Point3, true}, {Point3, false}},
         EPathProcessResult::Success,
         EPathProcessResult::InProgress},
        {"only point 3 spawned", {{Point3, true}}, EPathProcessResult::Success, EPathProcessResult::Success},
        {"everything dead", {{Point1, true}, {Point2, true}}, EPathProcessResult::Success, EPathProcessResult::Success},
        {"a living creature of another point",
         {{"Outdoor.SpawnPoint", false}},
         EPathProcessResult::InProgress,
         EPathProcessResult::Success},
    };
    for (const WaveCase& c : cases) {
        MissionWorld world;
        // Mutants are added one by one, so a point can have several: in the third case point 3 has
        // one dead and one alive, and the living one keeps the kill step going.
        for (const auto& [point, dead] : c.mutants) world.Mutant(point, dead);
        EXPECT_EQ(world.Play(world.waitSpawn), c.wait) << c.name;
        EXPECT_EQ(world.Play(world.killAll), c.kill) << c.name;
    }
}

TEST(BaseMissionSteps, TheWaitEndsWithTheFirstSpawnAndTheKillWithTheLastDeath) {
    MissionWorld world;
    GameEntity* mutant = nullptr;
    // The world starts without mutants, so success can only come after the one made in frame 1; a
    // single creature from one point is enough.
    EXPECT_EQ(world.Play(world.waitSpawn, 3,
                         [&](int frame) {
                             if (frame == 1) mutant = &world.Mutant(Point2);
                         }),
              EPathProcessResult::Success);
    ASSERT_NE(mutant, nullptr);
    EXPECT_EQ(world.Play(world.killAll, 3,
                         [&](int frame) {
                             // The mutant is marked dead but stays in the world: the step goes by
                             // the flag and does not wait for the body to be removed.
                             if (frame == 1) mutant->isDead(true);
                         }),
              EPathProcessResult::Success);
}

// --- 3010: the recipes window ---

struct OpenRecipesCase {
    const char* name;
    bool crafted;
    int window; // -1 missing, 0 closed, 1 open
    EPathProcessResult result;
};

TEST(BaseMissionSteps, OpeningTheRecipesPassesOnTheOpenWindowOrACraftedBackpack) {
    const OpenRecipesCase cases[] = {
        {"no window", false, -1, EPathProcessResult::InProgress},
        {"window closed", false, 0, EPathProcessResult::InProgress},
        {"window open", false, 1, EPathProcessResult::Success},
        {"crafted before, no window", true, -1, EPathProcessResult::Success},
    };
    for (const OpenRecipesCase& c : cases) {
        MissionWorld world;
        if (c.crafted) world.BackpackCrafted();
        if (c.window >= 0) world.Recipes(c.window == 1);
        world.openRecipes.Enter();
        // Enter lays the same two-part path in all four cases, also with no window or with the
        // backpack already crafted. The result is decided in Execute.
        EXPECT_EQ(world.UiPath(),
                  (std::vector<std::string>{Mission::BackpackBlueprint, "Root.Blueprints.CraftPanel.CraftButton"}))
            << c.name;
        EXPECT_EQ(world.openRecipes.Execute(), c.result) << c.name;
        world.openRecipes.Exit();
        EXPECT_TRUE(world.UiPath().empty()) << c.name;
    }
}

// --- 3020 ---

struct FilterCase {
    const char* name;
    bool crafted;
    int window; // -1 missing, 0 closed, 1 open
    // The position of the chosen filter: 0 is the first, and -1 stands for none highlighted, which
    // must not pass for the first.
    std::int32_t selected;
    EPathProcessResult result;
};

// The order of the checks shows in the rows. A crafted backpack passes even with the window closed
// and filter 2 chosen; after that a closed window fails even with filter 0 chosen; only then does
// the selection decide between success and waiting.
TEST(BaseMissionSteps, ChoosingTheAllFilterPassesOnTheFirstFilterAndFailsWithTheWindowClosed) {
    const FilterCase cases[] = {
        {"All chosen", false, 1, 0, EPathProcessResult::Success},
        {"another filter", false, 1, 2, EPathProcessResult::InProgress},
        {"no filter highlighted", false, 1, -1, EPathProcessResult::InProgress},
        {"window closed", false, 0, 0, EPathProcessResult::Failed},
        {"no window", false, -1, 0, EPathProcessResult::Failed},
        {"crafted before, window closed", true, 0, 2, EPathProcessResult::Success},
    };
    for (const FilterCase& c : cases) {
        MissionWorld world;
        if (c.crafted) world.BackpackCrafted();
        if (c.window >= 0) world.Recipes(c.window == 1);
        // The filter's element name is made from this panel name plus ".Filter0", so the expected
        // path below follows from it.
        world.filters.PanelName.Value("Root.Blueprints.FilterPanel");
        world.filters.Selected.Value(c.selected);
        world.chooseFilter.Enter();
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Blueprints.FilterPanel.Filter0"}) << c.name;
        EXPECT_EQ(world.chooseFilter.Execute(), c.result) << c.name;
        world.chooseFilter.Exit();
        EXPECT_TRUE(world.UiPath().empty()) << c.name;
    }
}

TEST(BaseMissionSteps, TheFilterElementFollowsThePanelThatBuiltTheTabsLast) {
    MissionWorld world;
    world.filters.PanelName.Value("Root.Shop.FilterPanel");
    world.filters.PanelName.Value("Root.Blueprints.Filters");
    // The name is put together when asked for, from the panel's present value. A step that stored
    // it when built would still point into an earlier panel.
    EXPECT_EQ(world.chooseFilter.FilterElement(), "Root.Blueprints.Filters.Filter0");
}

// --- 3030 ---

struct SelectCase {
    const char* name;
    bool crafted;
    bool windowOpen;
    int entry; // -1 missing, 0 hidden, 1 shown, 2 shown and selected
    EPathProcessResult result;
};

// An entry that is shown but not selected is waited for, since the player can still choose it. A
// hidden or missing one fails, because there is nothing to press. A closed window fails even when
// the entry counts as selected.
TEST(BaseMissionSteps, SelectingTheBackpackWantsItsEntryShownAndSelected) {
    const SelectCase cases[] = {
        {"selected", false, true, 2, EPathProcessResult::Success},
        {"shown, not selected", false, true, 1, EPathProcessResult::InProgress},
        {"hidden", false, true, 0, EPathProcessResult::Failed},
        {"missing", false, true, -1, EPathProcessResult::Failed},
        {"window closed", false, false, 2, EPathProcessResult::Failed},
        {"crafted before, window closed", true, false, -1, EPathProcessResult::Success},
    };
    for (const SelectCase& c : cases) {
        MissionWorld world;
        if (c.crafted) world.BackpackCrafted();
        world.Recipes(c.windowOpen);
        // For -1 no entry is made at all, while 0 makes one that is not shown; both must come out
        // the same.
        if (c.entry >= 0) world.BackpackEntry(c.entry >= 1, c.entry == 2);
        world.selectBackpack.Enter();
        EXPECT_EQ(world.selectBackpack.Execute(), c.result) << c.name;
        world.selectBackpack.Exit();
    }
}

TEST(BaseMissionSteps, TheFingerStaysOnTheBackpackEntryUntilTheStepEnds) {
    MissionWorld world;
    world.Recipes();
    DuderoEntity& entry = world.BackpackEntry(true, false);
    const std::string path[] = {Mission::BackpackBlueprint};
    // A path is laid by hand beforehand so that the empty path at the end means something.
    Elements::ReplaceUiPath(world.dudero, path);

    world.selectBackpack.Enter();
    EXPECT_TRUE(entry.isPointAt());
    entry.isPointAt(false); // the list rebuilt its entry
    // The flag was dropped from outside, and Execute sets it again. Setting it only in Enter would
    // lose the finger as soon as the list rebuilds its entry.
    EXPECT_EQ(world.selectBackpack.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(entry.isPointAt());
    world.selectBackpack.Exit();
    // Exit has to take the finger off the entry itself, for clearing the path does not stand for
    // that: the flag sits on the entry.
    EXPECT_FALSE(entry.isPointAt());
    EXPECT_TRUE(world.UiPath().empty());
}

// --- 3040 ---

struct CraftCase {
    const char* name;
    bool crafted;
    bool windowOpen;
    const char* inPockets;            // null: no pockets container; "" an empty one
    const char* inBackpack;           // null: no backpack container
    std::optional<std::string> shown; // the craft panel's blueprint's result ("" a blueprint without a level)
    int entry;                        // 0 none, 1 shown, 2 shown and selected
    EPathProcessResult result;
};

// The rows fix the order of the checks: crafted before, then the window, then what the player
// holds, then the blueprint or the entry. A closed window thus fails even with a backpack in the
// pockets, and a held backpack succeeds with nothing on show.
TEST(BaseMissionSteps, CraftingTheBackpackEndsOnceThePlayerHoldsOneAndWaitsOnlyOnItsBlueprint) {
    const char* backpack = "Cloth.Backpack.Basic";
    // An empty optional means that no blueprint is shown at all, which is not the same as the
    // empty string, a blueprint without a level.
    const std::optional<std::string> none;
    const CraftCase cases[] = {
        {"crafted before", true, false, nullptr, nullptr, none, 0, EPathProcessResult::Success},
        {"window closed", false, false, backpack, nullptr, none, 0, EPathProcessResult::Failed},
        {"a backpack in the pockets at statistic 0", false, true, backpack, nullptr, none, 0,
         EPathProcessResult::Success},
        {"a backpack in the backpack", false, true, "", backpack, none, 0, EPathProcessResult::Success},
        {"no pockets: the backpack container is not looked at", false, true, nullptr, backpack, backpack, 0,
         EPathProcessResult::InProgress},
        {"the backpack's blueprint on show", false, true, "", nullptr, backpack, 0, EPathProcessResult::InProgress},
        {"another blueprint on show", false, true, "", nullptr, "Cloth.Hat", 0, EPathProcessResult::Failed},
        {"another blueprint, the backpack's entry selected", false, true, "", nullptr, "Cloth.Hat", 2,
         EPathProcessResult::InProgress},
        {"a blueprint without a level, the entry only shown", false, true, "", nullptr, "", 1,
         EPathProcessResult::Failed},
        {"nothing on show", false, true, "", nullptr, none, 0, EPathProcessResult::Failed},
        {"no blueprint, the entry selected", false, true, nullptr, nullptr, none, 2, EPathProcessResult::InProgress},
        {"another item in the pockets", false, true, "Cloth.Hat", nullptr, none, 0, EPathProcessResult::Failed},
    };

    for (const CraftCase& c : cases) {
        MissionWorld world;
        if (c.crafted) world.BackpackCrafted();
        world.Recipes(c.windowOpen);
        // A null pointer makes no container, while "" makes an empty one. The difference counts:
        // without pockets the step does not look into the backpack container, so a backpack lying
        // there goes unseen.
        if (c.inPockets != nullptr) world.PlayerContainer(EContainerType::Pockets, c.inPockets);
        if (c.inBackpack != nullptr) world.PlayerContainer(EContainerType::Backpack, c.inBackpack);
        // The test is whether the optional has a value and not whether the text is empty, so ""
        // still puts a blueprint on show.
        if (c.shown) world.ShowBlueprint(*c.shown);
        // An entry made here is always shown; only 2 also selects it. Selection is what keeps the
        // step waiting when another blueprint or none is on show.
        if (c.entry > 0) world.BackpackEntry(true, c.entry == 2);
        world.craftBackpack.Enter();
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Blueprints.BlueprintCraftPanel.CraftButton"})
            << c.name;
        EXPECT_EQ(world.craftBackpack.Execute(), c.result) << c.name;
        world.craftBackpack.Exit();
        EXPECT_TRUE(world.UiPath().empty()) << c.name;
    }
}

TEST(BaseMissionSteps, ACraftedBackpackReachingThePocketsEndsTheCraft) {
    MissionWorld world;
    world.Recipes();
    const Zelk::Storekeeper::ContainerId pockets = world.PlayerContainer(EContainerType::Pockets);
    // The blueprint on show keeps the step waiting through the first frames. With empty pockets
    // and nothing on show it would fail before the backpack arrives.
    world.ShowBlueprint("Cloth.Backpack.Basic");
    EXPECT_EQ(world.Play(world.craftBackpack, 4,
                         [&](int frame) {
                             // The backpack is put into the pockets directly and the crafting
                             // statistic is left alone, so holding the item is enough to end the
                             // step.
                             if (frame == 2) world.stacks.held.insert({pockets.Value(), "Cloth.Backpack.Basic"});
                         }),
              EPathProcessResult::Success);
}

// --- 3050 ---

TEST(BaseMissionSteps, AfterTheCraftFernRopeAndClothWearOutAndTheRestStaysProtected) {
    MissionWorld world;
    using Items = Ecs::Storekeeper::ItemsContextExtension;
    // The log is protected as well, so that a step that cleared the whole list, instead of the
    // three materials by name, would be caught.
    for (const char* item : {"Resource.Fern", "Resource.Rope", "Resource.Cloth", "Resource.Log"})
        Items::AddInUnbreakableItems(world.items, Zelk::Storekeeper::ItemId(item));

    EXPECT_EQ(world.Play(world.lift), EPathProcessResult::Success);
    for (const char* item : {"Resource.Fern", "Resource.Rope", "Resource.Cloth"})
        EXPECT_FALSE(Items::HasInUnbreakableItems(world.items, Zelk::Storekeeper::ItemId(item))) << item;
    EXPECT_TRUE(Items::HasInUnbreakableItems(world.items, Zelk::Storekeeper::ItemId("Resource.Log")));

    // Entered again with nothing left to lift.
    EXPECT_EQ(world.Play(world.lift), EPathProcessResult::Success);
}

// --- 3055, 3060 ---

TEST(BaseMissionSteps, TheWaitForTheHudLeavesThePathAndTheArrowAsTheyWere) {
    MissionWorld world;
    DuderoEntity& hud = world.Element("Root.Hud", false);
    const std::string path[] = {"Root.Blueprints.ClosePanel.CloseButton"};
    // Path and arrow are set by hand before Enter, because this step sets neither; the checks are
    // that Enter, Execute and Exit all leave them alone.
    Elements::ReplaceUiPath(world.dudero, path);
    Elements::StartArrow(world.dudero, *world.dider);

    world.waitHud.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Blueprints.ClosePanel.CloseButton"});
    EXPECT_EQ(world.waitHud.Execute(), EPathProcessResult::InProgress);
    hud.isActive(true);
    EXPECT_EQ(world.waitHud.Execute(), EPathProcessResult::Success);
    world.waitHud.Exit();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Blueprints.ClosePanel.CloseButton"});
    // Unlike most steps here, this one must not clear on Exit what it did not set.
    EXPECT_TRUE(world.ArrowOn());
}

TEST(BaseMissionSteps, ClosingTheRecipesKeepsTheFingerOnTheCloseButtonUntilTheHudIsBack) {
    MissionWorld world;
    DuderoEntity& hud = world.Element("Root.Hud", false);
    const std::vector<std::string> close{"Root.Blueprints.ClosePanel.CloseButton"};

    world.closeRecipes.Enter();
    EXPECT_EQ(world.UiPath(), close);
    // The path is moved elsewhere from outside, and the next Execute has to bring it back to the
    // close button. Laying it in Enter alone would not be enough.
    const std::string elsewhere[] = {"Root.Blueprints.CraftPanel.CraftButton"};
    Elements::ReplaceUiPath(world.dudero, elsewhere);
    EXPECT_EQ(world.closeRecipes.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), close);
    hud.isActive(true);
    // The HUD being active again is taken as the sign that the recipes window is closed; the
    // window itself is not set up in this test.
    EXPECT_EQ(world.closeRecipes.Execute(), EPathProcessResult::Success);
    world.closeRecipes.Exit();
    // The path goes in Exit, so the finger does not stay on a close button that is no longer
    // needed.
    EXPECT_TRUE(world.UiPath().empty());
}

} // namespace

} // namespace BaseMissionStepsTest
} // namespace Tests::TutorialBase
