// The talks with Dider, the building window and the way to the campfire: the joystick steps that
// pass near Dider, his dialogue's target, the Building button shown and led to, the way back to the
// HUD, and the joystick walk with the arrow on the campfire's first action.

#include "CampfireWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "world/structures/keys/EActionPriority.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseCampfireStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Base;

// Both groups of joystick tests use this path twice over: to get the element whose selected flag
// stands for a held joystick, and as the single entry expected in the UI path after Enter.
const std::string Joystick = "Root.Hud.MoveJoystickPanel.Joystick";

// --- 4010 and 4210: the joystick towards Dider ---

struct DiderRow {
    // Becomes the suffix of the generated test's name, so googletest requires it to be unique
    // within the suite and made of letters, digits or underscores, without spaces.
    const char* name;
    float distance; // from Dider, along the line to him
    bool held;      // the joystick
    bool withDider;
    EPathProcessResult expected;
};

class DiderJoystickTest : public ::testing::TestWithParam<DiderRow> {};

// The two steps share one world and run one after the other. The first has to clear the UI path in
// Exit, otherwise the second would start with a path left behind; the check after Exit guards
// that.
TEST_P(DiderJoystickTest, DiderWithinReachOrTheHeldJoystickPasses) {
    const DiderRow row = GetParam();
    CampfireWorld world;
    // The player is moved only along x, so the row's distance is the whole distance: with 2.5 the
    // player stands at DiderAt.x - 2.5.
    world.MovePlayer({BaseWorld::DiderAt.x - row.distance, 0.0f, 0.0f});
    world.Element(Joystick).isSelected(row.held);
    if (!row.withDider) world.RemoveDider();

    BaseGoToDiderHoldJoystickTutorialStep first{{world.dudero}, world.game, world.navigator};
    BaseGoToDiderHoldJoystick2TutorialStep second{{world.dudero}, world.game, world.navigator};
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&first, &second}) {
        step->Enter();
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{Joystick}) << step->Id();
        EXPECT_EQ(step->Execute(), row.expected) << step->Id();
        step->Exit();
        EXPECT_TRUE(world.UiPath().empty()) << step->Id();
    }
}

// The reach includes its edge: 2.5 passes and 2.51 waits. A held joystick passes at 8 just as
// well, so either condition is enough. In the NoDider rows the player stands where Dider was, at
// distance 0, yet the step waits unless the joystick is held: a missing Dider does not count as
// one within reach.
INSTANTIATE_TEST_SUITE_P(Reach, DiderJoystickTest,
                         ::testing::Values(DiderRow{"AtTheRadius", 2.5f, false, true, EPathProcessResult::Success},
                                           DiderRow{"Nearer", 1.0f, false, true, EPathProcessResult::Success},
                                           DiderRow{"JustFarther", 2.51f, false, true, EPathProcessResult::InProgress},
                                           DiderRow{"FartherHeld", 8.0f, true, true, EPathProcessResult::Success},
                                           DiderRow{"NoDider", 0.0f, false, false, EPathProcessResult::InProgress},
                                           DiderRow{"NoDiderHeld", 0.0f, true, false, EPathProcessResult::Success}),
                         [](const auto& row) { return std::string(row.param.name); });

// Target is asked without Enter, and the same two step objects answer differently before and after
// Dider is removed. The id is therefore looked up on each call and not kept from construction.
TEST(BaseDiderDialogue, TheTargetIsDidersCreatureAndNoneWithoutHim) {
    CampfireWorld world;
    BaseOpenDiderDialogueTutorialStep first{{world.dudero, world.navigator}, world.game};
    BaseOpenDiderDialogue2TutorialStep second{{world.dudero, world.navigator}, world.game};
    EXPECT_EQ(first.Target(), world.dider->id().Value);
    EXPECT_EQ(second.Target(), world.dider->id().Value);
    EXPECT_EQ(first.Window(), "Root.Dialogue");

    world.RemoveDider();
    EXPECT_EQ(first.Target(), InstanceId::None());
    EXPECT_EQ(second.Target(), InstanceId::None());
}

// --- 4110: the Building button ---

TEST(BaseBuildingOpen, EnteringShowsTheBuildingButtonFiresTheButtonsAndLeadsToIt) {
    CampfireWorld world;
    int fired = 0;
    // The counter reads 1 after a single Enter, so it counts only the step's own notification, and
    // subscribing added none. The listener's inner check fixes the order inside Enter: the button
    // is made visible first and the listeners are told afterwards.
    world.organizer.Buttons.Subscribe(Dudero::Delegate<void(const Ui::Hud::OrganizerButtonElements&)>::Of(
                                          fired,
                                          [&fired](const Ui::Hud::OrganizerButtonElements& buttons) {
                                              ++fired;
                                              // Listeners see the button shown already.
                                              EXPECT_TRUE(
                                                  buttons.Find(Ecs::Shared::EHudOrganizerButton::Building)->Visible);
                                          }),
                                      false);
    BaseBuildingOpenTutorialStep step{{world.dudero, world.organizer}};

    step.Enter();
    EXPECT_TRUE(world.BuildingButtonVisible());
    EXPECT_EQ(fired, 1);
    // Showing the Building button must leave the other organizer entries in place; a step that
    // replaced the whole set with its own button would fail here.
    EXPECT_TRUE(world.organizer.Buttons.Value().Find(Ecs::Shared::EHudOrganizerButton::Inventory)->Visible);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{BaseBuildingOpenTutorialStep::Button});

    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
    // The button stays: only a resumed save from before the step hides it again.
    EXPECT_TRUE(world.BuildingButtonVisible());
}

struct BuildingOpenRow {
    const char* name;
    bool button;
    bool window;
    // Read only when window is true, since the element is not created otherwise. Keeping the two
    // flags apart lets a row tell a window that exists but is hidden from one that does not exist.
    bool windowActive;
    EPathProcessResult expected;
    std::vector<std::string> path; // after the frame, the path first moved elsewhere
};

class BuildingOpenTest : public ::testing::TestWithParam<BuildingOpenRow> {};

// Enter sets the path, then the test moves it elsewhere, so the path found after Execute shows
// whether the frame put it back or left it alone.
TEST_P(BuildingOpenTest, TheOpenWindowPassesAndThePathIsKeptOnTheButton) {
    const BuildingOpenRow& row = GetParam();
    CampfireWorld world;
    if (row.button) world.Element(BaseBuildingOpenTutorialStep::Button);
    if (row.window) world.Element(BaseBuildingOpenTutorialStep::Window, row.windowActive);
    BaseBuildingOpenTutorialStep step{{world.dudero, world.organizer}};
    step.Enter();
    const std::string elsewhere = "Root.Hud.Elsewhere";
    // The span refers to the local string itself, which is why the path is a named variable and
    // not a temporary.
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(world.dudero, std::span(&elsewhere, 1));

    EXPECT_EQ(step.Execute(), row.expected);
    EXPECT_EQ(world.UiPath(), row.path);
}

// Success leaves the path untouched, so both WindowOpen rows keep "Elsewhere". While the step
// waits, the path returns to the button only if the button's element exists: NoButton also waits
// but keeps "Elsewhere". A window that exists and is inactive counts as closed.
INSTANTIATE_TEST_SUITE_P(
    Frames, BuildingOpenTest,
    ::testing::Values(
        BuildingOpenRow{"WindowOpen", true, true, true, EPathProcessResult::Success, {"Root.Hud.Elsewhere"}},
        BuildingOpenRow{"WindowOpenNoButton", false, true, true, EPathProcessResult::Success, {"Root.Hud.Elsewhere"}},
        BuildingOpenRow{
            "WindowClosed", true, true, false, EPathProcessResult::InProgress, {"Root.Hud.OrganizersPanel.Building"}},
        BuildingOpenRow{
            "NoWindow", true, false, false, EPathProcessResult::InProgress, {"Root.Hud.OrganizersPanel.Building"}},
        BuildingOpenRow{"NoButton", false, false, false, EPathProcessResult::InProgress, {"Root.Hud.Elsewhere"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The button set is emptied, so there is no Building entry to show and Enter has to cope with
// that. Enter sets the path without needing the button's element, unlike Execute, which restores
// it only when the element is there.
TEST(BaseBuildingOpen, AnOrganizerWithoutTheBuildingButtonStillLeadsToItsElement) {
    CampfireWorld world;
    world.organizer.Buttons.SetValueWithoutNotify({});
    BaseBuildingOpenTutorialStep step{{world.dudero, world.organizer}};
    step.Enter();
    EXPECT_FALSE(world.BuildingButtonVisible());
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{BaseBuildingOpenTutorialStep::Button});
}

// --- 4150: back to the HUD ---

struct BuildingCloseRow {
    const char* name;
    bool hud;
    bool hudActive;
    EPathProcessResult expected;
    std::vector<std::string> path;
};

class BuildingCloseTest : public ::testing::TestWithParam<BuildingCloseRow> {};

// The path is on "Root.Hud" after Enter in every row, even where no such element exists. Moving it
// to the window's close button then shows what Execute does with it, and Exit has to empty it
// whichever path is left.
TEST_P(BuildingCloseTest, TheShownHudPassesAndThePathIsKeptOnIt) {
    const BuildingCloseRow& row = GetParam();
    CampfireWorld world;
    if (row.hud) world.Element("Root.Hud", row.hudActive);
    BaseBuildingCloseTutorialStep step{{world.dudero}};
    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud"});
    const std::string elsewhere = "Root.BuildingWindow.Close";
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(world.dudero, std::span(&elsewhere, 1));

    EXPECT_EQ(step.Execute(), row.expected);
    EXPECT_EQ(world.UiPath(), row.path);
    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
}

// The same pattern as for the Building button: HudShown passes and leaves the path alone,
// HudHidden waits and puts it back on the HUD, and NoHud waits without touching it because there
// is no element to lead to.
INSTANTIATE_TEST_SUITE_P(
    Frames, BuildingCloseTest,
    ::testing::Values(
        BuildingCloseRow{"HudShown", true, true, EPathProcessResult::Success, {"Root.BuildingWindow.Close"}},
        BuildingCloseRow{"HudHidden", true, false, EPathProcessResult::InProgress, {"Root.Hud"}},
        BuildingCloseRow{"NoHud", false, false, EPathProcessResult::InProgress, {"Root.BuildingWindow.Close"}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- 5010: the joystick towards the campfire ---

struct CampfireSite {
    // Adds a campfire with a station and an open action to the world. The site holds only
    // references, so it must not be used after the world has gone.
    explicit CampfireSite(CampfireWorld& world)
        : campfire(world.Named("Base.Campfire", {4.0f, 0.0f, 3.0f})),
          action(world.Action("Base.Campfire#Open", campfire)) {
        campfire.AddStation(Stations::StationId("Station.Campfire"));
    }
    // Must stay declared before action: members are initialised in declaration order, and action's
    // initialiser already uses campfire.
    StructureEntity& campfire;
    ActionsEntity& action;
};

TEST(BaseGoToCampfireHoldJoystick, TheArrowIsOnTheCampfiresActionUntilItComesOnScreen) {
    CampfireWorld world;
    CampfireSite site(world);
    world.Element(Joystick);
    BaseGoToCampfireHoldJoystickTutorialStep step{{world.dudero}, {world.actions, world.navigator}};

    // Enter picks up the campfire's action and holds it until Exit, after which Action reads None
    // although the entity still exists. The arrow takes its position from the campfire and its
    // target from the action.
    step.Enter();
    EXPECT_EQ(step.Action(), site.action.id().Value);
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), site.campfire.position().Vector);
    EXPECT_EQ(world.ArrowTarget(), "Base.Campfire#Open");
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Joystick});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);

    // The joystick is not selected anywhere in this test, so the action coming on screen is by
    // itself what turns InProgress into Success.
    site.action.AddOnScreen(static_cast<Ecs::Structures::EActionPriority>(0));
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);

    step.Exit();
    EXPECT_EQ(step.Action(), InstanceId::None());
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_TRUE(world.UiPath().empty());
}

TEST(BaseGoToCampfireHoldJoystick, WithoutTheCampfireOrItsActionTheJoystickDecides) {
    CampfireWorld world;
    DuderoEntity& joystick = world.Element(Joystick);
    BaseGoToCampfireHoldJoystickTutorialStep step{{world.dudero}, {world.actions, world.navigator}};

    // With no action to find, Enter still succeeds: the arrow stays off and only the held joystick
    // can pass the step.
    step.Enter();
    EXPECT_EQ(step.Action(), InstanceId::None());
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();

    // The action taken away while the step is current reads as none, not as a stale entity.
    joystick.isSelected(false);
    // The site is added between Exit and the next Enter because the action is taken up on
    // entering. It also shows that one step object can be entered again and finds what has
    // appeared since.
    CampfireSite site(world);
    step.Enter();
    ASSERT_EQ(step.Action(), site.action.id().Value);
    site.action.Destroy();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

} // namespace
} // namespace Tests::TutorialBase::BaseCampfireStepsTest
