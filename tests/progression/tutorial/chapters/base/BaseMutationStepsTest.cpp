// The third talk's end and the first mutation: the level-up for a new player only, the mutation
// point, the way through the level-up, mutations and upgrade windows, and a player who owns a
// mutation passing the whole stage untouched.

#include "HouseTripWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "progression/tutorial/chapters/base/BaseMutationTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseMutationStepsTest {
namespace {

using namespace Ecs::Tutorial::Base;
namespace Elements = Ecs::Tutorial::Base::Mutations;

// One starting player and what the stage must do with them. The mutations and level build the
// body, queuedExperience and points are checked after the two giving steps, and windowSteps holds
// the results of the five later steps in the order they are played.
struct StageCase {
    const char* name;
    std::vector<std::string> mutations;
    std::int32_t level;
    // An empty list means nothing may be queued, which is what the rows at level 2 or with a
    // mutation expect.
    std::vector<float> queuedExperience;
    std::int32_t points;
    // 7120, 7220, 7230, 7240 and 7250 in a Base with none of their windows open.
    std::vector<EPathProcessResult> windowSteps;
};

class MutationStage : public testing::TestWithParam<StageCase> {};

// The two giving steps run first, because the window steps are played in the same world with
// whatever points they left. Both return Success for every row, so the result alone does not show
// whether anything was given; the queue and the point count do. For LevelOne that is 70 experience
// and 1 point, for OwnsAMutation nothing and 0.
TEST_P(MutationStage, GivesExperienceAndAPointOnlyToANewPlayerWithoutAMutation) {
    const StageCase& c = GetParam();
    HouseTripWorld world;
    world.Body(c.level, c.mutations);
    ::UmpireContext& umpire = world.contexts.umpire();
    BaseAddExpToNewLevelTutorialStep experience{umpire};
    BaseAddMutationPointTutorialStep point{umpire, world.trade};

    EXPECT_EQ(world.Play(experience), EPathProcessResult::Success);
    EXPECT_EQ(world.QueuedExperience(), c.queuedExperience);
    EXPECT_EQ(world.Play(point), EPathProcessResult::Success);
    EXPECT_EQ(world.Points(), c.points);

    BaseSelectOpenMutationsTutorialStep openMutations{world.dudero, umpire};
    BaseOpenMutationWindowTutorialStep openWindow{world.dudero, umpire, world.trade};
    BaseSelectMutationTutorialStep select{world.dudero, umpire};
    BaseUpgradeMutationTutorialStep upgrade{world.dudero, umpire};
    BaseSelectUpgradeMutationButtonTutorialStep spend{world.dudero, world.trade, umpire};
    // The results are compared as one list, so a mismatch prints the whole sequence. The order of
    // the steps below must stay that of windowSteps.
    std::vector<EPathProcessResult> results;
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&openMutations, &openWindow, &select, &upgrade, &spend})
        results.push_back(world.Play(*step));
    EXPECT_EQ(results, c.windowSteps);
}

using R = EPathProcessResult;
// Each row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Players, MutationStage,
    testing::Values(
        StageCase{"OwnsAMutation",
                  {"Mutation.Muscles"},
                  1,
                  {},
                  0,
                  {R::Success, R::Success, R::Success, R::Success, R::Success}},
        // 100 of the level's maximum less the 30 the body has.
        StageCase{"LevelOne", {}, 1, {70.0f}, 1, {R::InProgress, R::InProgress, R::Failed, R::Failed, R::Failed}},
        StageCase{"LevelTwo", {}, 2, {}, 1, {R::InProgress, R::InProgress, R::Failed, R::Failed, R::Failed}}),
    [](const testing::TestParamInfo<StageCase>& param) { return std::string(param.param.name); });

// The level-up element stays in the world when the HUD button is added, so the second path shows a
// choice between two visible targets and not the loss of the first.
TEST(MutationWindows, WithTheLevelUpAndTheHudButtonBothShownThePathStaysOnTheHudButton) {
    HouseTripWorld world;
    world.Body(1);
    BaseSelectOpenMutationsTutorialStep step{world.dudero, world.contexts.umpire()};
    world.Element(Elements::LevelUp);

    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.LevelUp.LevelUpPanel.OkButton"}));
    world.Element(Elements::HudMutations);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Hud.OrganizersPanel.Mutations"}));
    // The window ends the wait even with the level-up and the HUD button still present.
    world.Element(Elements::Window);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
}

// Each row gets its own world, since an open window left by one would let the next pass at once.
// Zero is still in range: 1 and 0 wait, and only -1 fails.
TEST(MutationWindows, OpeningTheWindowFailsOnlyBelowZeroPoints) {
    struct Case {
        std::int32_t points;
        EPathProcessResult expected;
    };
    for (const Case& c : {Case{1, EPathProcessResult::InProgress}, Case{0, EPathProcessResult::InProgress},
                          Case{-1, EPathProcessResult::Failed}}) {
        HouseTripWorld world;
        world.Body(2);
        world.trade.Set(Trade::TradeItemIdKeys::MutationPoint, c.points);
        world.Element(Elements::HudMutations);
        BaseOpenMutationWindowTutorialStep step{world.dudero, world.contexts.umpire(), world.trade};

        step.Enter();
        EXPECT_EQ(step.Execute(), c.expected) << c.points << " points";
        EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Hud.OrganizersPanel.Mutations"}));
        // The open window outweighs the points: at -1 the same entered step goes from Failed to
        // Success.
        world.Element(Elements::Window);
        EXPECT_EQ(step.Execute(), EPathProcessResult::Success) << c.points << " points";
        step.Exit();
    }
}

TEST(MutationWindows, TheSecondHeartChosenAndUpgradedStepsBackWhenLetGo) {
    HouseTripWorld world;
    world.Body(2);
    ::UmpireContext& umpire = world.contexts.umpire();
    world.Element(Elements::Window);
    DuderoEntity& heart = world.Element(Elements::SecondHeart);
    BaseSelectMutationTutorialStep select{world.dudero, umpire};
    BaseUpgradeMutationTutorialStep upgrade{world.dudero, umpire};

    select.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{Elements::SecondHeart}));
    EXPECT_EQ(select.Execute(), EPathProcessResult::InProgress);
    heart.isSelected(true);
    EXPECT_EQ(select.Execute(), EPathProcessResult::Success);
    select.Exit();

    // The heart is still selected from the first step, so only the upgrade element is missing and
    // the step waits instead of failing.
    upgrade.Enter();
    EXPECT_EQ(upgrade.Execute(), EPathProcessResult::InProgress);
    world.Element(Elements::Upgrade);
    EXPECT_EQ(upgrade.Execute(), EPathProcessResult::Success);
    // The upgrade element is still there, so the failure comes from the lost selection alone.
    heart.isSelected(false);
    EXPECT_EQ(upgrade.Execute(), EPathProcessResult::Failed);
    upgrade.Exit();
}

TEST(MutationWindows, TheUpgradeWaitsWhileAPointIsLeftAndPassesOnceItIsSpent) {
    HouseTripWorld world;
    world.Body(2);
    world.trade.Add(Trade::TradeItemIdKeys::MutationPoint, 1);
    DuderoEntity& upgrade = world.Element(Elements::Upgrade);
    BaseSelectUpgradeMutationButtonTutorialStep step{world.dudero, world.trade, world.contexts.umpire()};

    step.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{Elements::UpgradeButton}));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // One point added and one removed leaves 0, which the step takes as the point being spent.
    world.trade.Remove(Trade::TradeItemIdKeys::MutationPoint, 1);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // Success is not kept: with the count still 0, hiding the upgrade element makes the next
    // Execute fail.
    upgrade.isActive(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    step.Exit();
}

TEST(MutationWindows, ClosingWaitsForTheHud) {
    HouseTripWorld world;
    // The HUD exists from the start but is inactive, so being present is not enough; the active
    // flag is what ends the wait.
    DuderoEntity& hud = world.Element("Root.Hud", false);
    BaseMutationCloseTutorialStep step{world.dudero};

    step.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Hud"}));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    hud.isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

} // namespace
} // namespace Tests::TutorialBase::BaseMutationStepsTest
