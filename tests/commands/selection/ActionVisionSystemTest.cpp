// Which action the player would use now: reach, the line half a unit behind the player, the close
// range behind it, hidden and inactive actions, and the flag moving only when the choice changes.

#include "SelectionWorld.h"

#include "combat/GizmosSettings.h"
#include "commands/selection/ActionVisionSystem.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "platform/engine/DebugRecorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace SelectionTest {
namespace {

using Ecs::Structures::ActionVisionSystem;
using Platform::Vector3;

// Places actions around a player, runs the vision system and checks which single action carries
// the highlight flag. A table of cases covers the choice within one frame; the later tests keep
// one system over several frames to see when the flag stays, moves or goes. The last test reads
// the editor drawing, which shows what the latest run found, so a run has to come before it.
// Distances in the notes are squared: the default reach of 2.5 is 6.25, and an action behind the
// line must be below 3.
struct Spot {
    Vector3 position;
    std::optional<float> radius = std::nullopt;
    std::int32_t hiddenBy = 0;
    bool active = true;
};

// The spots are created in list order, which matters when two are equally far. The name becomes
// the test's name and must be unique.
struct ChoiceCase {
    std::string name;
    float yaw;
    std::vector<Spot> spots;
    int expected; // index into spots, -1 for none
    // Off, distance is taken on the ground plane; on, height counts as well.
    bool in3D = false;

    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ActionChoice : public SelectionWorld, public ::testing::WithParamInterface<ChoiceCase> {};

// The player stands at the origin; at yaw 0 it faces +z and the line runs along z = -0.5.
TEST_P(ActionChoice, HighlightsTheActionTheRulesPick) {
    const ChoiceCase& c = GetParam();
    DistanceIn3D(c.in3D);
    Player({}, c.yaw);
    std::vector<ActionsEntity*> made;
    for (const Spot& spot : c.spots) {
        ActionsEntity& action = Offered(spot.position, Plan::EActionType::SearchShelf, spot.hiddenBy);
        // Without a radius of its own the action falls back to the default reach, so an absent
        // value differs from a radius of zero.
        if (spot.radius) action.AddActionRadius(*spot.radius);
        action.isActive(spot.active);
        made.push_back(&action);
    }
    ActionVisionSystem vision({game, actions, *database});
    vision.Execute();

    // The expected value -1 becomes null, which is also what the context returns when nothing is
    // highlighted, so one comparison serves both outcomes.
    ActionsEntity* expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(actions.highlightedEntity(), expected);
}

// Many rows sit on either side of a limit. Just in front of the line, 1.75² + 0.49² = 3.3026 is
// over 3 yet chosen, as the close range binds only what is behind. Of the two behind, 1 + 0.36 =
// 1.36 beats 1.44. At yaw 180 the line lies at z = 0.5, so the spot at z = 1 is behind and loses
// to the farther one at z = -2. A height of 5 gives 1 on the ground but 26 in space, well out of
// reach. In the last row both are at 2, and the first made wins.
INSTANTIATE_TEST_SUITE_P(
    Selection, ActionChoice,
    ::testing::Values(
        ChoiceCase{"NothingWithinReach", 0.0f, {{{0.0f, 0.0f, 3.0f}}}, -1},
        ChoiceCase{"TheDefaultReachCountsAtItsEdge", 0.0f, {{{0.0f, 0.0f, 2.5f}}}, 0},
        ChoiceCase{"TheNearestInFront", 0.0f, {{{0.0f, 0.0f, 2.0f}}, {{0.0f, 0.0f, 1.0f}}}, 1},
        ChoiceCase{"FrontBeatsANearerOneBehind", 0.0f, {{{0.0f, 0.0f, -0.7f}}, {{0.0f, 0.0f, 2.0f}}}, 1},
        ChoiceCase{"BehindWhenNothingIsInFront", 0.0f, {{{0.0f, 0.0f, -1.0f}}}, 0},
        ChoiceCase{"TheNearestBehind", 0.0f, {{{0.0f, 0.0f, -1.2f}}, {{1.0f, 0.0f, -0.6f}}}, 1},
        // d = 1 + 1 + 1 in space: inside the default reach, but not closer than 3.
        ChoiceCase{"BehindAtThreeNever", 0.0f, {{{1.0f, 1.0f, -1.0f}}}, -1, true},
        ChoiceCase{"BehindJustUnderThree", 0.0f, {{{1.0f, 1.0f, -0.99f}}}, 0, true},
        // On the line itself: behind, so at d = 3.3125 it is dropped, and near it is still chosen.
        ChoiceCase{"OnTheLineFarIsDropped", 0.0f, {{{1.75f, 0.0f, -0.5f}}}, -1},
        ChoiceCase{"OnTheLineNearCountsAsBehind", 0.0f, {{{1.0f, 0.0f, -0.5f}}}, 0},
        ChoiceCase{"OnTheLineLosesToFront", 0.0f, {{{1.0f, 0.0f, -0.5f}}, {{0.0f, 0.0f, 2.0f}}}, 1},
        ChoiceCase{"JustInFrontOfTheLine", 0.0f, {{{1.75f, 0.0f, -0.49f}}}, 0},
        ChoiceCase{"TurnedAroundTheFrontIsBehindThePlayer", 180.0f, {{{0.0f, 0.0f, 1.0f}}, {{0.0f, 0.0f, -2.0f}}}, 1},
        ChoiceCase{"HiddenByPointOfView", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 1}}, -1},
        ChoiceCase{"HiddenByRadius", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 2}}, -1},
        ChoiceCase{"HiddenByRoom", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 4}}, -1},
        ChoiceCase{"HiddenByInactive", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 8}}, -1},
        ChoiceCase{
            "AHiddenNearerOneLeavesTheNext", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 4}, {{0.0f, 0.0f, 2.0f}}}, 1},
        ChoiceCase{"WithoutActiveFlag", 0.0f, {{{0.0f, 0.0f, 1.0f}, std::nullopt, 0, false}}, -1},
        ChoiceCase{"ActionRadiusNarrowsTheReach", 0.0f, {{{0.0f, 0.0f, 2.0f}, 1.5f}}, -1},
        ChoiceCase{"ActionRadiusCountsAtItsEdge", 0.0f, {{{0.0f, 0.0f, 2.0f}, 2.0f}}, 0},
        ChoiceCase{"ActionRadiusWidensTheReach", 0.0f, {{{0.0f, 0.0f, 2.8f}, 3.0f}}, 0},
        ChoiceCase{"OnTheGroundPlaneHeightIsIgnored", 0.0f, {{{0.0f, 5.0f, 1.0f}}}, 0},
        ChoiceCase{"InSpaceHeightCounts", 0.0f, {{{0.0f, 5.0f, 1.0f}}}, -1, true},
        ChoiceCase{"EqualDistancesKeepTheGroupOrder", 0.0f, {{{1.0f, 0.0f, 1.0f}}, {{-1.0f, 0.0f, 1.0f}}}, 0}),
    [](const auto& param) { return param.param.name; });

// Counts every add and remove of the flag.
struct FlagWatch {
    // Collects from the moment it is built, so changes made before that are not seen.
    explicit FlagWatch(ActionsContext& actions)
        : collector(actions.CreateCollector(ActionsMatcher::Highlighted(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {
    }
    std::size_t Count() const { return static_cast<std::size_t>(collector->count()); }
    void Clear() { collector->ClearCollectedEntities(); }
    std::unique_ptr<Platform::Ecs::Collector<ActionsEntity>> collector;
};

class ActionVision : public SelectionWorld {
protected:
    ActionVisionSystem vision{{game, actions, *database}};
};

TEST_F(ActionVision, TheSameChoiceKeepsItsFlagWithoutAChange) {
    Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f});
    vision.Execute();
    ASSERT_TRUE(shelf.isHighlighted());

    // Built after the first run on purpose: the flag's first add must not count.
    FlagWatch watch(actions);
    vision.Execute();
    vision.Execute();
    EXPECT_TRUE(shelf.isHighlighted());
    EXPECT_EQ(watch.Count(), 0u) << "no remove-and-add while the choice stays";
}

// At the origin the first action is at 4 and the second at 9 + 1 = 10, out of reach. After the
// step to x = 3 they are at 13 and 1, so the flag has to move. At x = 20 both are out of reach and
// it has to go.
TEST_F(ActionVision, TheFlagMovesToTheNewChoiceAndGoesWhenNothingQualifies) {
    GameEntity& player = Player();
    ActionsEntity& far = Offered({0.0f, 0.0f, 2.0f});
    ActionsEntity& near = Offered({3.0f, 0.0f, 1.0f});
    vision.Execute();
    ASSERT_TRUE(far.isHighlighted());

    player.ReplacePosition({3.0f, 0.0f, 0.0f});
    vision.Execute();
    EXPECT_FALSE(far.isHighlighted());
    EXPECT_TRUE(near.isHighlighted());

    player.ReplacePosition({20.0f, 0.0f, 0.0f});
    vision.Execute();
    EXPECT_EQ(actions.highlightedEntity(), nullptr);
}

// Neither the player nor the shelf moves between the runs, so the new visibility bit alone takes
// the flag away.
TEST_F(ActionVision, AnActionThatGetsHiddenLosesTheFlag) {
    Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f});
    vision.Execute();
    shelf.ReplaceActionVisibility(EActionVisibility::Room);
    vision.Execute();
    EXPECT_FALSE(shelf.isHighlighted());
}

// The shelf is moved far out of reach so that a run with a player would clear the flag. That it
// stays shows the system leaves the old choice alone when there is no player.
TEST_F(ActionVision, WithoutAPlayerNothingChanges) {
    GameEntity& player = Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f});
    vision.Execute();
    player.isPlayer(false);
    shelf.ReplacePosition({50.0f, 0.0f, 0.0f});
    vision.Execute();
    EXPECT_TRUE(shelf.isHighlighted());
}

// At each step the shelf to pick is at 1 + 1 = 2. The one just passed is at 1 + 4 = 5, still
// within reach but behind the line and not under 3, so it drops out. The next one, at 1 + 16 = 17,
// is too far.
TEST_F(ActionVision, TheRunThatTheGameSeesStepByStep) {
    // A player walking along a corridor of shelves: each step the nearest one ahead lights up.
    GameEntity& player = Player();
    std::vector<ActionsEntity*> shelves;
    for (int i = 0; i < 5; ++i) shelves.push_back(&Offered({1.0f, 0.0f, 3.0f * static_cast<float>(i) + 1.0f}));
    for (int i = 0; i < 5; ++i) {
        player.ReplacePosition({0.0f, 0.0f, 3.0f * static_cast<float>(i)});
        vision.Execute();
        EXPECT_EQ(actions.highlightedEntity(), shelves[static_cast<std::size_t>(i)]) << "step " << i;
    }
}

// The other two switches are fixed to off, so the player's switch is the only one the test turns.
struct Switches final : Ecs::Combat::IGizmosSettings {
    bool player = true;
    bool IsAreaDamageEnabled() const override { return false; }
    bool IsPlayerVisionEnabled() const override { return player; }
    bool IsNpcVisionEnabled() const override { return false; }
};

TEST_F(ActionVision, TheEditorDrawingShowsTheLastChoiceWhileItsSwitchIsOn) {
    using Platform::Engine::EDebugShape;
    Player();
    Offered({0.0f, 0.0f, 1.0f});
    Offered({0.0f, 0.0f, -1.0f});
    Offered({0.0f, 0.0f, 10.0f});
    // Fills in what the drawing shows. The action at z = 10 is out of reach and so is not among
    // the candidates.
    vision.Execute();
    Switches switches;
    Platform::Engine::DebugDrawRecorder draw;

    // Checked first, while the recorder is still empty, so that everything counted later comes
    // from the second call.
    switches.player = false;
    vision.DrawGizmos(draw, switches);
    EXPECT_TRUE(draw.Commands().empty());

    switches.player = true;
    vision.DrawGizmos(draw, switches);
    // Radii are kept in drawing order, so the comparison below checks the order as well as the
    // sizes.
    std::vector<float> spheres;
    std::size_t lines = 0;
    for (const auto& command : draw.Commands()) {
        if (command.shape == EDebugShape::Sphere) spheres.push_back(command.radius);
        if (command.shape == EDebugShape::Line) ++lines;
    }
    // Two candidates, one behind, one in front; three circles of forty segments.
    EXPECT_EQ(spheres, (std::vector<float>{0.25f, 0.25f, 0.2f, 0.175f}));
    EXPECT_EQ(lines, 120u);
}

} // namespace
} // namespace SelectionTest
