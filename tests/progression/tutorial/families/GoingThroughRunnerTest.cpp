// Three going steps as a chapter of a test location, played by the step runner while the test plays
// the player: hold the joystick, walk to a shelf, walk to an NPC. Each step's Exit takes its path and
// arrow away before the next step's Enter lays its own.

#include "GoingWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialFamilies {
namespace {

// A step that notes, as it is entered, which marks the step before it left behind.
template <typename TStep>
class Noting final : public TStep {
public:
    Noting(FamilyWorld& world, std::vector<std::string>& notes, std::int32_t stepIndex, std::string stepId)
        : TStep(world), _world(world), _notes(notes) {
        this->index = stepIndex;
        this->id = std::move(stepId);
    }

    void Enter() override {
        const std::vector<std::string> path = _world.UiPath();
        _notes.push_back("Enter " + this->id + (path.empty() ? "" : " over a path") +
                         (_world.ArrowOn() ? " over an arrow" : ""));
        TStep::Enter();
    }

private:
    FamilyWorld& _world;
    std::vector<std::string>& _notes;
};

TEST(GoingThroughRunner, TheChapterWalksForwardAndEachStepClearsItsMarksBeforeTheNextEnters) {
    FamilyWorld world;
    DuderoEntity& joystick = world.Element("Root.Hud.MoveJoystickPanel.Joystick");
    StructureEntity& shelf = world.Structure("House.Shelf", {6.0f, 0.0f, 0.0f});
    shelf.isBlocked(true);
    ActionsEntity& search = world.Action("House.Shelf#Search", shelf);
    world.Creature(Ecs::Npc::NpcId("Dider"), {0.0f, 0.0f, 12.0f});

    Tests::Tutorial::TutorialChapter chapter{world.shared};
    chapter.Records({{"HoldJoystick"}, {"GoToShelf"}, {"GoToDider"}, {"CompleteTutorial"}});
    std::vector<std::string> notes;
    Noting<HoldJoystickStep> hold{world, notes, 1010, "HoldJoystick"};
    Noting<GotoStep> toShelf{world, notes, 1020, "GoToShelf"};
    Noting<GotoNpcStep> toDider{world, notes, 1030, "GoToDider"};
    Ecs::Duderos::Tutorial::TutorialLastStep last{chapter.provider};
    for (ITutorialStep* step : std::initializer_list<ITutorialStep*>{&hold, &toShelf, &toDider, &last})
        chapter.BindExtra(*step);
    SharedEntity& tutorial = chapter.Enter();
    chapter.Start();

    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "HoldJoystick");
    EXPECT_TRUE(joystick.isPointAt());
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud.MoveJoystickPanel.Joystick"});

    joystick.isSelected(true); // the player holds the joystick
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "GoToShelf");
    EXPECT_FALSE(joystick.isPointAt());
    EXPECT_FALSE(shelf.isBlocked());
    EXPECT_EQ(world.ArrowTarget(), "House.Shelf");
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud"});

    world.MovePlayer({5.0f, 0.0f, 0.0f}); // the shelf's icon comes on screen
    search.AddOnScreen(Ecs::Structures::EActionPriority::Primary);
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "GoToDider");
    EXPECT_EQ(world.ArrowTarget(), "Dider");

    world.MovePlayer({0.0f, 0.0f, 10.0f}); // 2 from Dider
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "CompleteTutorial");
    EXPECT_EQ(notes, (std::vector<std::string>{"Enter HoldJoystick", "Enter GoToShelf", "Enter GoToDider"}));
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_EQ(tutorial.tutorial().Index, Tests::Tutorial::Complete);
    EXPECT_EQ(tutorial.tutorial().HighestIndex, 1040);
}

} // namespace
} // namespace Tests::TutorialFamilies
