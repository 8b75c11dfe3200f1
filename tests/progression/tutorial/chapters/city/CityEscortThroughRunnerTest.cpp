// The first battle zone walked by the runner: the party crosses the gate line, the fight makes
// Ellie hostile to the tutorial enemies and closes the wall behind, and once the group is dead the
// runner's step forward takes the team out of her enemies again and opens the blocker ahead.

#include "EscortWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/chapters/city/CityEscortSteps.h"
#include "progression/tutorial/chapters/city/CityToolCrateSteps.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace CityEscortThroughRunnerTest {
namespace {

using namespace Ecs::Tutorial::City;
using Ecs::Umpire::ETeam;
using Platform::Vector3;
using Tests::TutorialCity::ITutorialStep;

class CityEscortThroughRunnerTest : public ::testing::Test, public Tests::TutorialCity::EscortWorld {
protected:
    CityEscortThroughRunnerTest() {
        Ecs::Npc::NpcDatabase::Tables tables;
        tables.Friendship.push_back({ETeam::EnemyTutorial, {ETeam::Player, ETeam::Survivors}});
        npcs = std::make_unique<Ecs::Npc::NpcDatabase>(std::move(tables));
        // The first zone's gate line runs along z through the origin; its far side is x > 0.
        Named(CityEscortNames::Gate1Point1, Vector3{0.0f, 0.0f, 0.0f});
        Named(CityEscortNames::Gate1Point2, Vector3{0.0f, 0.0f, 1.0f});
        Named(CityEscortNames::Waypoint3, Vector3{30.0f, 0.0f, 0.0f});
        Named(CityEscortNames::FirstWall).ReplaceSignal(0.0);
        Named(CityEscortNames::FirstBlocker).ReplaceSignal(1.0);
        for (GameEntity* creature : {player, ellie, eva}) creature->ReplacePosition(Vector3{-2.0f, 0.0f, 0.0f});
        sleeper = &Creature(Ecs::Npc::NpcId("Sleeper"), Vector3{8.0f, 0.0f, 0.0f});
        sleeper->AddSpawnGroup(CityEscortNames::FirstGroup);
        sleeper->AddTeam(ETeam::Neutral);
        ellie->isVigilant(true);
    }

    long EllieHostileToEnemies() {
        if (!ellie->hasHostileTeams()) return 0;
        const auto& list = ellie->hostileTeams().List;
        return std::count(list.begin(), list.end(), ETeam::EnemyTutorial);
    }

    std::unique_ptr<Ecs::Npc::NpcDatabase> npcs;
    GameEntity* sleeper = nullptr;
    Tests::Tutorial::IndexedSharedContext sharedContext;
    Tests::Tutorial::TutorialChapter chapter{sharedContext};
};

// The runner is handed the steps bound as steps: a bound class that does not name the step
// interface in its Injection would be built and never walked.
template <typename... TSteps>
constexpr bool BoundAsSteps() {
    return ((std::is_same_v<Platform::Di::InterfacesOf<TSteps>, Platform::Di::Interfaces<ITutorialStep>> &&
             Platform::Di::Bindable<TSteps>)&&...);
}

static_assert(
    BoundAsSteps<CityEvaFollowToPlayerTutorialStep, CityEllieMoveToPointTutorialStep,
                 CityActivateEllieCameraTutorialStep, CityFollowToEllieTutorialStep, CityEllieMoveToPoint2TutorialStep,
                 CityFollowToEllie2TutorialStep, CityKillAllSleepingMutants1TutorialStep,
                 CityEllieMoveToPoint3TutorialStep, CityFollowToEllie3TutorialStep,
                 CityKillAllSleepingMutants2TutorialStep, CityEllieMoveToPoint4TutorialStep,
                 CityFollowToEllie4TutorialStep, CityOpenDialogueAfterFollowToEllieTutorialStep,
                 CityWaitCloseDialogue3TutorialStep, CityEllieMoveToHelicopterTutorialStep,
                 CityEvaMoveToHelicopterTutorialStep, CityFindNearestToolsHolderTutorialStep,
                 CityOpenNearestToolsHolderTutorialStep, CityPickUpAllToolsHolderTutorialStep>());

TEST_F(CityEscortThroughRunnerTest, TheFirstZoneIsCrossedFoughtAndLeft) {
    CityFollowToEllie2TutorialStep cross{{game, structures}, dudero};
    CityKillAllSleepingMutants1TutorialStep fight{{game, dudero}, {*npcs, structures}};
    CityEllieMoveToPoint3TutorialStep leave{MoveNeeds(), dudero, structures};
    // The runner keeps the last two records of a chapter for its end.
    chapter.Records({{cross.Id()}, {fight.Id()}, {leave.Id()}, {"End"}, {"Last"}});
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&cross, &fight, &leave}) chapter.BindExtra(*step);
    chapter.Bind("End");
    chapter.Bind("Last");
    chapter.Enter();
    chapter.Start();

    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CityFollowToEllie2");
    EXPECT_EQ(ArrowTarget(), "Ellie");
    EXPECT_EQ(EllieHostileToEnemies(), 0);

    for (GameEntity* creature : {player, ellie, eva}) creature->ReplacePosition(Vector3{2.0f, 0.0f, 0.0f});
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CityKillAllSleepingMutants1");
    EXPECT_EQ(EllieHostileToEnemies(), 1);
    EXPECT_EQ(sleeper->team().Value, ETeam::EnemyTutorial);
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::FirstWall), 1.0);
    EXPECT_EQ(ArrowTarget(), "Sleeper");
    EXPECT_EQ(chapter.tutorial->tutorial().Index, CityKillAllSleepingMutants1TutorialStep::StepIndex);

    sleeper->isDead(true);
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CityEllieMoveToPoint3");
    EXPECT_EQ(EllieHostileToEnemies(), 0) << "the fight's Exit took the team out";
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::FirstBlocker), 0.0);
    EXPECT_FALSE(ellie->isVigilant());
    EXPECT_EQ(ArrowTarget(), "Ellie");
    EXPECT_EQ(ellie->destination().Position, (Vector3{30.0f, 0.0f, 0.0f}));
}

} // namespace

} // namespace CityEscortThroughRunnerTest
