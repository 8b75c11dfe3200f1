// A chapter of the three leaving steps in a test location, played through the step runner: the
// walk-to-exit button pressed by a tap on the message, the walk to the exit, the map button. Each
// step's Exit takes its path, finger and arrow away before the next one's Enter lays its own.

#include "progression/tutorial/families/MapTutorialSteps.h"

#include "../runner/TutorialChapterFixture.h"
#include "MapFamilyWorld.h"

#include "ui/elements/subscribers/SubscriberSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MapChapterRunnerTest {
namespace {

using namespace Tests::TutorialFamilies;
using Path = std::vector<std::string>;

class MapChapterRunnerTest : public MapFamilyWorld, public ::testing::Test {
protected:
    MapChapterRunnerTest() {
        chapter.Records({{pressExit.id}, {leave.id}, {pressMap.id}});
        chapter.BindExtra(pressExit);
        chapter.BindExtra(leave);
        chapter.BindExtra(pressMap);
    }

    PressAutoGotoMap pressExit{{dudero, commands, tutorialProvider, structures}};
    GotoMap leave{{dudero, commands}};
    GotoMapPress pressMap{{dudero, tutorialProvider}};
    Tests::Tutorial::TutorialChapter chapter{shared};
};

TEST_F(MapChapterRunnerTest, TheChapterWalksForwardAsThePlayerLeavesAndBackWhenTheWalkStops) {
    // The walk-to-exit panel's button: its press sends the player to the nearest exit.
    DuderoEntity& exitButton = Element(GoToExitButton);
    exitButton.AddOnClickedSubscribers({});
    Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(exitButton, [this](DuderoEntity&) { WalkToExit(); });
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{dudero};
    DuderoEntity& mapButton = Element(GoToMapButton);
    Exit("Exit.North", Vector3(5, 0, 0));
    chapter.Enter();
    chapter.Start();
    chapter.Frames();
    ASSERT_EQ(chapter.CurrentId(), pressExit.id);
    EXPECT_EQ(UiPath(), (Path{GoToExitButton, Hud}));
    EXPECT_TRUE(PointedAt(GoToExitButton));
    EXPECT_EQ(ArrowTarget(), "Exit.North");
    EXPECT_TRUE(CanExit());
    chapter.Frames(3);
    EXPECT_EQ(chapter.CurrentId(), pressExit.id);

    // The player taps the message: the button is clicked for them, and the interface's click
    // systems press it, which starts the walk.
    EXPECT_TRUE(chapter.panel.Clickable.Value());
    chapter.panel.Callback.Value()();
    EXPECT_TRUE(exitButton.isClicked());
    clicks.Execute();
    EXPECT_FALSE(exitButton.isClicked());
    ASSERT_EQ(commands.GetGroup(CommandMatcher::PlayerGoToExit()).count(), 1);
    chapter.Frames();
    ASSERT_EQ(chapter.CurrentId(), leave.id);
    EXPECT_EQ(UiPath(), Path{Hud});
    EXPECT_FALSE(ArrowOn());
    EXPECT_FALSE(PointedAt(GoToExitButton));
    chapter.Frames(3);
    EXPECT_EQ(chapter.CurrentId(), leave.id);

    // The walk stopped short: back to the button, which is pointed at again.
    for (CommandEntity* walk : commands.GetGroup(CommandMatcher::PlayerGoToExit()).GetEntities())
        walk->isPlayerGoToExit(false);
    chapter.Frames();
    ASSERT_EQ(chapter.CurrentId(), pressExit.id);
    chapter.Frames();
    EXPECT_EQ(UiPath(), (Path{GoToExitButton, Hud}));
    EXPECT_TRUE(PointedAt(GoToExitButton));
    EXPECT_TRUE(ArrowOn());

    // The map button held leaves by the map.
    mapButton.isSelected(true);
    chapter.Frames();
    ASSERT_EQ(chapter.CurrentId(), leave.id);
    chapter.Frames();
    ASSERT_EQ(chapter.CurrentId(), pressMap.id);
    EXPECT_EQ(UiPath(), Path{GoToMapButton});
    EXPECT_FALSE(ArrowOn());
    chapter.Frames(3);
    EXPECT_EQ(chapter.CurrentId(), pressMap.id);
    EXPECT_TRUE(CanExit());
}

} // namespace

} // namespace MapChapterRunnerTest
