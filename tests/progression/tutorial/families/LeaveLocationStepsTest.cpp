// The step families that leave a gameplay location and the result screen's: the map button, the
// walk to the exit (pressed for the player on a tap of the message), leaving allowed for good, the
// arrow at the first exit, and what each Exit takes back.

#include "progression/tutorial/families/MapTutorialSteps.h"

#include "MapFamilyWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LeaveLocationStepsTest {
namespace {

using namespace Tests::TutorialFamilies;
using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::AGotoMapPressTutorialStep;
using Ecs::Duderos::Tutorial::AGotoMapTutorialStep;
using Ecs::Duderos::Tutorial::ALocationResultPressBaseButtonTutorialStep;
using Ecs::Duderos::Tutorial::APressAutoGotoMapTutorialStep;

// The fixture is itself a world, so test bodies call its helpers directly. GoogleTest builds a new
// fixture for each test, so no elements, exits or arrows carry over.
class LeaveLocationStepsTest : public MapFamilyWorld, public ::testing::Test {};

// The rows fix the precedence: a held button wins even during a walk, a walk alone keeps waiting,
// and with neither the step fails. Button and selected are separate so that a missing button and
// one that is let go are both covered.
TEST_F(LeaveLocationStepsTest, GoingToTheMapSucceedsOnTheButtonWaitsOnTheWalkAndOtherwiseGoesBack) {
    struct Case {
        const char* name;
        bool button;
        bool selected;
        bool walking;
        EPathProcessResult result;
    };
    const Case cases[] = {
        {"button held", true, true, false, EPathProcessResult::Success},
        {"button held while walking", true, true, true, EPathProcessResult::Success},
        {"walking", true, false, true, EPathProcessResult::InProgress},
        {"walking without the button", false, false, true, EPathProcessResult::InProgress},
        {"neither", true, false, false, EPathProcessResult::Failed},
        {"no button, no walk", false, false, false, EPathProcessResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own world instead of the fixture's. Otherwise a walk begun in the
        // second row would still be going in "neither" and turn its expected Failed into
        // InProgress.
        MapFamilyWorld world;
        // Without a button the element is never made, and the row's selected value goes unread.
        if (c.button) world.Element(GoToMapButton).isSelected(c.selected);
        if (c.walking) world.WalkToExit();
        GotoMap step{{world.dudero, world.commands}};
        EXPECT_EQ(world.Play(step), c.result);
    }
}

TEST_F(LeaveLocationStepsTest, GoingToTheMapShowsTheHudAndItsExitTakesThePathAndTheArrowBack) {
    StructureEntity& exit = Exit("Exit.North", Platform::Vector3(3, 0, 0));
    GotoMap step{{dudero, commands}};
    step.Enter();
    EXPECT_EQ(UiPath(), (std::vector<std::string>{Hud}));
    // The walk's own guidance aims the arrow meanwhile.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(dudero, exit);
    // Confirms that the arrow is on before Exit; without this, the last check would also pass for
    // an arrow that had never started.
    ASSERT_TRUE(ArrowOn());
    step.Exit();
    EXPECT_TRUE(UiPath().empty());
    EXPECT_FALSE(ArrowOn());
}

TEST_F(LeaveLocationStepsTest, PressingTheMapButtonAllowsLeavingForGoodAndNeverSucceedsByItself) {
    DuderoEntity& button = Element(GoToMapButton);
    button.isSelected(true);
    GotoMapPress step{{dudero, tutorialProvider}};
    // Leaving must be barred at first, or the later checks could not show that Enter is what
    // allows it.
    ASSERT_FALSE(CanExit());
    step.Enter();
    EXPECT_EQ(UiPath(), (std::vector<std::string>{GoToMapButton}));
    EXPECT_TRUE(CanExit());
    // A held button, which is Success for the going-to-the-map step, only keeps this one waiting;
    // letting go makes it fail.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    button.isSelected(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    step.Exit();
    EXPECT_TRUE(UiPath().empty());
    // Exit clears the UI path but leaves the permission standing.
    EXPECT_TRUE(CanExit());
}

// The HUD makes no map button yet: the step reads it as let go.
TEST_F(LeaveLocationStepsTest, PressingTheMapButtonOfAHudWithoutItFailsAtOnce) {
    GotoMapPress step{{dudero, tutorialProvider}};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
}

TEST_F(LeaveLocationStepsTest, TheWalkToExitStepEntersInOrderAndAimsAtTheFirstExit) {
    Element(GoToExitButton);
    DuderoEntity& mapButton = Element(GoToMapButton);
    // Held before Enter on purpose. A selected map button counts as success for this step, so
    // Enter has to let it go, or an old press would finish the step at once.
    mapButton.isSelected(true);
    // Both exits lie 5 units from the origin (9 + 16 = 25), so distance from there cannot choose
    // between them; the first one made is expected.
    Exit("Exit.North", Platform::Vector3(3, 0, 4));
    Exit("Exit.South", Platform::Vector3(-3, 0, -4));
    PressAutoGotoMap step{{dudero, commands, tutorialProvider, structures}};
    step.Enter();
    // The comparison includes order: the exit button comes before the HUD.
    EXPECT_EQ(UiPath(), (std::vector<std::string>{GoToExitButton, Hud}));
    EXPECT_TRUE(PointedAt(GoToExitButton));
    EXPECT_TRUE(CanExit());
    EXPECT_FALSE(mapButton.isSelected());
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowTarget(), "Exit.North");
    EXPECT_EQ(ArrowPosition(), Platform::Vector3(3, 0, 4));
    // The map button let go is no success.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);

    step.Exit();
    EXPECT_TRUE(UiPath().empty());
    EXPECT_FALSE(ArrowOn());
    EXPECT_FALSE(PointedAt(GoToExitButton));
    EXPECT_TRUE(CanExit());
}

TEST_F(LeaveLocationStepsTest, TheWalkToExitStepInALocationWithoutAnExitShowsNoArrowAndStillWaits) {
    Element(GoToExitButton);
    DuderoEntity& mapButton = Element(GoToMapButton);
    PressAutoGotoMap step{{dudero, commands, tutorialProvider, structures}};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // Pressed only after Enter, because Enter clears an earlier press. This time the selection is
    // new and ends the step, though no exit exists.
    mapButton.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST_F(LeaveLocationStepsTest, TheWalkToExitStepAimsAtNothingForAnExitWithoutAPlace) {
    // The exit remains but has no position. Neither button is made here either, so Enter also has
    // to cope with missing elements.
    Exit("Exit.Broken", Platform::Vector3(1, 0, 1)).RemovePosition();
    PressAutoGotoMap step{{dudero, commands, tutorialProvider, structures}};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
}

TEST_F(LeaveLocationStepsTest, ATapOnTheMessageClicksTheExitButtonAndTheWalkSucceeds) {
    DuderoEntity& button = Element(GoToExitButton);
    PressAutoGotoMap step{{dudero, commands, tutorialProvider, structures}};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.OnClicked();
    EXPECT_TRUE(button.isClicked());
    // The click alone is not success: the step goes on waiting until a walk is under way, which
    // the test starts by hand below.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // The button's press starts the walk to the exit.
    WalkToExit();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST_F(LeaveLocationStepsTest, ATapWithoutTheExitButtonDoesNothing) {
    PressAutoGotoMap step{{dudero, commands, tutorialProvider, structures}};
    step.Enter();
    step.OnClicked();
    // The tap must not create the missing button as a side effect of looking for it.
    EXPECT_EQ(Find(GoToExitButton), nullptr);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
}

TEST_F(LeaveLocationStepsTest, TheResultScreensBaseButtonWaitsWhileHeldAndGoesBackOtherwise) {
    ResultBaseButton step{{dudero}};
    step.Enter();
    EXPECT_EQ(UiPath(), (std::vector<std::string>{GoBaseButton}));
    // No button exists yet, and that reads the same as one let go.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    // Made after Enter, yet the next Execute sees it, so the step must not settle on the button's
    // absence when it enters.
    DuderoEntity& button = Element(GoBaseButton);
    button.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    button.isSelected(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    step.Exit();
    EXPECT_TRUE(UiPath().empty());
}

} // namespace

} // namespace LeaveLocationStepsTest
