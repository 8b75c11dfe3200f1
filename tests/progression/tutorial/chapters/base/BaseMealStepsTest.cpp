// The first meal: the inventory opened, the grilled meat given when none is held and chosen with the
// item menu's equip area hidden, eaten, and the inventory closed, which lifts the meat's protection
// that a save resumed before it brings back.

#include "CampfireWorld.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/tasks/Scheduler.h"
#include "progression/tutorial/chapters/base/BaseMealTutorialSteps.h"
#include "progression/tutorial/initializers/ChapterTutorialInitializers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseMealStepsTest {
namespace {

using namespace Ecs::Tutorial::Base;

const std::string InventoryButton = "Root.Hud.OrganizersPanel.Inventory";

// The four steps share one world, and with it the same inventory panel, item menu and items. Tests
// can therefore play them in turn and see what one step leaves for the next, such as the equip
// area that select hides and use shows again.
struct MealSteps {
    explicit MealSteps(CampfireWorld& world)
        : open{{world.dudero, world.inventoryPanel, world.statistics}}, select{{world.dudero, world.pantry,
                                                                                world.inventoryPanel, world.contextMenu,
                                                                                world.items},
                                                                               {world.statistics}},
          use{{world.dudero, world.statistics, world.contextMenu}}, close{{world.dudero, world.items}} {}

    BaseOpenInventoryWindowTutorialStep open;
    BaseSelectGrilledMeatTutorialStep select;
    BaseUseGrilledMeatTutorialStep use;
    BaseInventoryCloseTutorialStep close;
};

TEST(BaseMeal, AfterEatingTheFirstThreePassAtTheirFirstExecute) {
    CampfireWorld world;
    // Meat is in stock so that entering the select step has no cause to give any; the test is
    // about the statistic alone.
    world.pantry.counts["Food.GrilledMeat"] = 1;
    world.Eat();
    MealSteps steps(world);
    // Nothing of the interface is there: only the statistic can pass them.
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&steps.open, &steps.select, &steps.use}) {
        step->Enter();
        EXPECT_EQ(step->Execute(), EPathProcessResult::Success) << step->Id();
        step->Exit();
    }
}

// --- 6010 ---

struct OpenInventoryRow {
    const char* name;
    // This is the name the panel model holds, kept apart from whether an element of that name
    // exists. A name without an element and no name at all are therefore separate rows.
    std::string panelName;
    bool panel;
    bool panelActive;
    bool button;
    EPathProcessResult expected;
    // The path as it stands after one Execute, not after Enter.
    std::vector<std::string> path;
};

class OpenInventoryTest : public ::testing::TestWithParam<OpenInventoryRow> {};

TEST_P(OpenInventoryTest, TheOpenWindowPassesAndThePathIsKeptOnTheButton) {
    const OpenInventoryRow& row = GetParam();
    CampfireWorld world;
    // The step learns which window to look for from this model, so the name is set whether or not
    // the row builds the element.
    world.inventoryPanel.PanelName.Value(row.panelName);
    if (row.panel) world.Element(CampfireWorld::InventoryPanel, row.panelActive);
    if (row.button) world.Element(InventoryButton);
    MealSteps steps(world);

    steps.open.Enter();
    EXPECT_EQ(steps.open.Execute(), row.expected);
    EXPECT_EQ(world.UiPath(), row.path);
    steps.open.Exit();
    EXPECT_TRUE(world.UiPath().empty());
}

// In the Open row the button exists too, so its empty path comes from the open window and not from
// a missing target. In NoButton the path is empty because there is nothing to point at, and the
// step still waits instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Frames, OpenInventoryTest,
    ::testing::Values(
        OpenInventoryRow{"Open", CampfireWorld::InventoryPanel, true, true, true, EPathProcessResult::Success, {}},
        OpenInventoryRow{"Closed",
                         CampfireWorld::InventoryPanel,
                         true,
                         false,
                         true,
                         EPathProcessResult::InProgress,
                         {InventoryButton}},
        OpenInventoryRow{"NamedButNotBuilt",
                         CampfireWorld::InventoryPanel,
                         false,
                         false,
                         true,
                         EPathProcessResult::InProgress,
                         {InventoryButton}},
        OpenInventoryRow{"NeverOpened", "", false, false, true, EPathProcessResult::InProgress, {InventoryButton}},
        OpenInventoryRow{"NoButton", "", false, false, false, EPathProcessResult::InProgress, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- 6020 ---

struct GiveMeatRow {
    const char* name;
    // How many grilled meats the player has on entering; any number above zero is enough to stop
    // the gift.
    std::int32_t held;
    std::vector<std::string> added;
};

class GiveMeatTest : public ::testing::TestWithParam<GiveMeatRow> {};

TEST_P(GiveMeatTest, EnteringGivesOneMeatOnlyWhenNoneIsHeld) {
    const GiveMeatRow& row = GetParam();
    CampfireWorld world;
    // Zero leaves the item without an entry in the pantry, instead of an entry that holds 0. The
    // test with repeated entries covers the explicit 0.
    if (row.held > 0) world.pantry.counts["Food.GrilledMeat"] = row.held;
    // Raw meat must not be taken for the grilled one: with two raw and no grilled, a meat is still
    // given.
    world.pantry.counts["Food.RawMeat"] = 2;
    MealSteps steps(world);

    steps.select.Enter();
    EXPECT_EQ(world.pantry.added, row.added);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Inventory"});
    steps.select.Exit();
}

INSTANTIATE_TEST_SUITE_P(Held, GiveMeatTest,
                         ::testing::Values(GiveMeatRow{"None", 0, {"Food.GrilledMeat x1"}}, GiveMeatRow{"One", 1, {}},
                                           GiveMeatRow{"Several", 3, {}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Giving depends on what is held at each Enter and not on a memory of having given. The first
// entry gives one, the count is then set to 0 so the second gives another, and the third finds
// that one still held: three entries, two gifts.
TEST(BaseSelectGrilledMeat, EachEntryWithoutMeatGivesOneAgain) {
    CampfireWorld world;
    MealSteps steps(world);
    steps.select.Enter();
    steps.select.Exit();
    world.pantry.counts["Food.GrilledMeat"] = 0; // lost or dropped meanwhile
    steps.select.Enter();
    steps.select.Exit();
    steps.select.Enter();
    steps.select.Exit();
    EXPECT_EQ(world.pantry.added, (std::vector<std::string>{"Food.GrilledMeat x1", "Food.GrilledMeat x1"}));
}

TEST(BaseSelectGrilledMeat, NoRoomGivesNothingAndTheStepWaitsForTheMeat) {
    CampfireWorld world;
    // Without room the gift comes to nothing, so Enter must cope with a pantry that takes no item.
    world.pantry.room = 0;
    world.OpenItemMenu("");
    MealSteps steps(world);
    steps.select.Enter();
    EXPECT_TRUE(world.pantry.added.empty());
    // No meat to point at: the family steps back.
    EXPECT_EQ(steps.select.Execute(), EPathProcessResult::Failed);
    steps.select.Exit();
}

TEST(BaseSelectGrilledMeat, TheEquipAreaIsHiddenWhileChoosingAndTheMeatShownPasses) {
    CampfireWorld world;
    world.OpenItemMenu("");
    MealSteps steps(world);

    steps.select.Enter();
    // Enter hides the area already, before any Execute.
    EXPECT_FALSE(world.EquipAreaVisible());
    // Showing the meat in the item menu is what counts as choosing it; nothing has been eaten at
    // this point.
    world.Show("Food.GrilledMeat");
    EXPECT_EQ(steps.select.Execute(), EPathProcessResult::Success);
    steps.select.Exit();
    // Still hidden: the player goes on to eat it.
    EXPECT_FALSE(world.EquipAreaVisible());
}

TEST(BaseSelectGrilledMeat, TheInventoryClosedFailsWithTheEquipAreaShownAgain) {
    CampfireWorld world;
    world.OpenItemMenu("");
    MealSteps steps(world);
    steps.select.Enter();
    ASSERT_FALSE(world.EquipAreaVisible());

    // Only the inventory is closed here, which is enough to fail the step.
    world.Find(CampfireWorld::InventoryPanel)->isActive(false);
    EXPECT_EQ(steps.select.Execute(), EPathProcessResult::Failed);
    // On failure the area is back already after Execute, before Exit. The use step will not be
    // entered after a failure, so select has to undo its own hiding.
    EXPECT_TRUE(world.EquipAreaVisible());
    steps.select.Exit();
}

TEST(BaseSelectGrilledMeat, AMenuNeverShownHidesNothing) {
    CampfireWorld world;
    // The area exists and is visible, but no menu was opened that would lead the step to it. Enter
    // must then leave it as it is and not search for it under some other name.
    world.Element(CampfireWorld::EquipArea).isVisible(true);
    MealSteps steps(world);
    steps.select.Enter();
    EXPECT_TRUE(world.EquipAreaVisible());
    steps.select.Exit();
}

// --- 6030 ---

struct UseMeatRow {
    const char* name;
    // Run between two Execute calls, so that a changed result can only come from this change.
    std::function<void(CampfireWorld&)> change;
    EPathProcessResult expected;
    // A menu that lost its name leaves no element to show the area on.
    bool areaShownAfter = true;
};

class UseMeatTest : public ::testing::TestWithParam<UseMeatRow> {};

TEST_P(UseMeatTest, OnlyTheMeatInTheOpenMenuKeepsTheStepAndLeavingShowsTheEquipArea) {
    const UseMeatRow& row = GetParam();
    CampfireWorld world;
    world.OpenItemMenu("Food.GrilledMeat");
    MealSteps steps(world);
    // The select step is played first because it is the one that hides the area. Without it the
    // area would be visible all along and the check after Exit would prove nothing.
    steps.select.Enter();
    ASSERT_EQ(steps.select.Execute(), EPathProcessResult::Success);
    steps.select.Exit();

    steps.use.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{CampfireWorld::ItemMenu + ".UseButton"});
    EXPECT_EQ(steps.use.Execute(), EPathProcessResult::InProgress);
    row.change(world);
    EXPECT_EQ(steps.use.Execute(), row.expected);
    // Whatever the result, Execute leaves the area hidden here and Exit alone shows it. This
    // differs from the select step, which shows it within a failing Execute.
    EXPECT_FALSE(world.EquipAreaVisible());
    steps.use.Exit();
    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_EQ(world.EquipAreaVisible(), row.areaShownAfter);
}

// Eaten is the only change that succeeds; another item, no item and a menu closed, destroyed or
// nameless all fail. MenuGone still ends with the area shown, because the name in the menu model
// is enough to reach it, whereas NoMenuName loses that way and the area stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Frames, UseMeatTest,
    ::testing::Values(
        UseMeatRow{"StillTheMeat", [](CampfireWorld&) {}, EPathProcessResult::InProgress},
        UseMeatRow{"Eaten", [](CampfireWorld& world) { world.Eat(); }, EPathProcessResult::Success},
        UseMeatRow{"AnotherItem", [](CampfireWorld& world) { world.Show("Food.RawMeat"); }, EPathProcessResult::Failed},
        UseMeatRow{"NoItem", [](CampfireWorld& world) { world.Show(""); }, EPathProcessResult::Failed},
        UseMeatRow{"MenuClosed", [](CampfireWorld& world) { world.Find(CampfireWorld::ItemMenu)->isActive(false); },
                   EPathProcessResult::Failed},
        UseMeatRow{"MenuGone", [](CampfireWorld& world) { world.Find(CampfireWorld::ItemMenu)->Destroy(); },
                   EPathProcessResult::Failed},
        UseMeatRow{"NoMenuName", [](CampfireWorld& world) { world.contextMenu.PanelName.Value(""); },
                   EPathProcessResult::Failed, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BaseUseGrilledMeat, WithoutAMenuNameNoPathIsLaidAndNothingIsShown) {
    CampfireWorld world;
    // Hidden by hand, so that an Exit that showed the area without knowing the menu's name would
    // be noticed.
    world.Element(CampfireWorld::EquipArea).isVisible(false);
    MealSteps steps(world);
    steps.use.Enter();
    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_EQ(steps.use.Execute(), EPathProcessResult::Failed);
    steps.use.Exit();
    EXPECT_FALSE(world.EquipAreaVisible());
}

// --- 6040 and the resumed save ---

// The chapter's initializer of a Base resumed at the saved index.
struct ResumedBase {
    // The world may already hold the chapter, for one from an earlier ResumedBase, so the entity
    // is looked up by name first. A second one of the same name would leave it open which of the
    // two a lookup finds.
    ResumedBase(CampfireWorld& world, std::int32_t index) : scheduler(world.time) {
        SharedEntity* chapter = GetEntityWithName(world.shared, "Tutorial.Location.Base");
        if (chapter == nullptr) {
            chapter = world.shared.CreateEntity();
            chapter->AddName("Tutorial.Location.Base");
        }
        // The saved index has to be in place before Initialize runs, since what the initializer
        // protects depends on it.
        chapter->ReplaceTutorial(index, index, "Step", false);
        chapter->isActive(true);
        initializer = std::make_unique<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer>(
            Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializerNeeds{
                world.sharedProvider, world.contexts.umpire(), world.items, world.navigator, world.tutorialProvider,
                world.organizer, scheduler});
        initializer->Initialize();
    }
    // Unload runs in the destructor's body, while the scheduler and the initializer are both still
    // whole.
    ~ResumedBase() { initializer->Unload(); }

    // Declared before the initializer that is built with it: members end in reverse order, so the
    // scheduler outlives it.
    Platform::Tasks::MainThreadScheduler scheduler;
    std::unique_ptr<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer> initializer;
};

TEST(BaseInventoryClose, TheShownHudPassesAndLeavingLiftsTheMeatsProtection) {
    CampfireWorld world;
    // 6030 lies before 6040, the end of the meal, so the resumed chapter protects the meat. The
    // assertions below make sure there is something to lift.
    ResumedBase resumed(world, 6030);
    ASSERT_TRUE(world.BlockedUse("Food.RawMeat"));
    ASSERT_TRUE(world.Unbreakable("Food.RawMeat"));
    ASSERT_TRUE(world.Unbreakable("Food.GrilledMeat"));
    // The HUD exists but is inactive, so the step has to look at its state and not merely at its
    // presence.
    DuderoEntity& hud = world.Element("Root.Hud", false);
    MealSteps steps(world);

    steps.close.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud"});
    EXPECT_EQ(steps.close.Execute(), EPathProcessResult::InProgress);
    // Waiting lifts nothing, and neither does the Execute that succeeds: the protection is taken
    // off in Exit.
    EXPECT_TRUE(world.BlockedUse("Food.RawMeat"));
    hud.isActive(true);
    EXPECT_EQ(steps.close.Execute(), EPathProcessResult::Success);
    steps.close.Exit();

    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_FALSE(world.BlockedUse("Food.RawMeat"));
    EXPECT_FALSE(world.Unbreakable("Food.RawMeat"));
    EXPECT_FALSE(world.Unbreakable("Food.GrilledMeat"));
    // The start's other protections are not the meal's to lift.
    EXPECT_TRUE(world.Unbreakable("Resource.Cloth"));
}

TEST(BaseInventoryClose, NoHudWaits) {
    CampfireWorld world;
    MealSteps steps(world);
    steps.close.Enter();
    // A HUD element that does not exist counts as one not shown: the step keeps waiting and does
    // not fail.
    EXPECT_EQ(steps.close.Execute(), EPathProcessResult::InProgress);
    steps.close.Exit();
}

// The edges the initializer's own table leaves out: the first index past the Building button's
// step, and the last index before the meal's end and the first after it.
struct ResumeRow {
    std::int32_t index;
    bool buildingShown;
    bool meatProtected;
};

class ResumeTest : public ::testing::TestWithParam<ResumeRow> {};

TEST_P(ResumeTest, ASaveResumedBeforeTheMealsEndProtectsTheMeatAgain) {
    const ResumeRow row = GetParam();
    CampfireWorld world;
    // As a game past the campfire left it: the button shown, the meat's protection lifted.
    Ui::Hud::OrganizerButtonElements buttons = world.organizer.Buttons.Value();
    // The button set is a local copy that is changed and then put back without a notification, so
    // the initializer meets it as a state that was there before and not as a change.
    buttons.Find(Ecs::Shared::EHudOrganizerButton::Building)->Visible = true;
    world.organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
    ResumedBase resumed(world, row.index);

    // The Building button was shown before resuming, and at these indexes the initializer must
    // leave it so.
    EXPECT_EQ(world.BuildingButtonVisible(), row.buildingShown);
    EXPECT_EQ(world.BlockedUse("Food.RawMeat"), row.meatProtected);
    EXPECT_EQ(world.Unbreakable("Food.RawMeat"), row.meatProtected);
    EXPECT_EQ(world.Unbreakable("Food.GrilledMeat"), row.meatProtected);
    // The two kinds of protection differ: raw meat can be neither used nor worn out, while grilled
    // meat is only kept from wearing out, since the player has to be able to eat it.
    EXPECT_FALSE(world.BlockedUse("Food.GrilledMeat"));
}

// 6039 and 6040 are the two sides of one limit: the meat is protected at indexes below 6040 and
// free from 6040 on.
INSTANTIATE_TEST_SUITE_P(Indexes, ResumeTest,
                         ::testing::Values(ResumeRow{4010, true, true}, ResumeRow{6039, true, true},
                                           ResumeRow{6040, true, false}),
                         [](const auto& row) { return std::to_string(row.param.index); });

TEST(BaseMeal, EatingTheMeatThenResumingAt6039BlocksRawMeatAgain) {
    CampfireWorld world;
    {
        // The inner scope ends this first resume, Unload included, before the second one starts in
        // the same world.
        ResumedBase resumed(world, 6039);
        MealSteps steps(world);
        // The element is active when made, so the close step passes at its first Execute.
        world.Element("Root.Hud");
        steps.close.Enter();
        ASSERT_EQ(steps.close.Execute(), EPathProcessResult::Success);
        steps.close.Exit();
        EXPECT_FALSE(world.BlockedUse("Food.RawMeat"));
    }
    // The protection was lifted a moment ago, but the index is still before 6040. Resuming goes by
    // the index alone and puts the protection back.
    ResumedBase again(world, 6039);
    EXPECT_TRUE(world.BlockedUse("Food.RawMeat"));
    EXPECT_TRUE(world.Unbreakable("Food.GrilledMeat"));
}

} // namespace
} // namespace Tests::TutorialBase::BaseMealStepsTest
