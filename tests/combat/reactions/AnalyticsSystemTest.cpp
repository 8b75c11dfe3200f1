// The player's fights for analytics: the first hit on each enemy in a session, and the first
// stealth hit, send the scene's battle event.

#include "ReactionWorld.h"

#include "combat/reactions/AttackAnalyticsSystem.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnalyticsSystemTest {
namespace {

using namespace ReactionTests;

// Takes the world as it is: the recorded events and both sets of statistics are members of it and
// start anew for each test.
class Analytics : public testing::Test, protected ReactionWorld {};

TEST_F(Analytics, TheEnemyKeyNamesTheIdAsText) {
    EXPECT_EQ(AttackAnalyticsSystem::EnemyKey(InstanceId(17), "Fights"), "EnemyId##17.Fights");
}

// Five saved fights and the first hit on 17 give session 1 and global 6. Further hits on 17 only
// raise its own counter, up to 3, and the first hit on 18 gives 2 and 7. The scene's count thus
// follows enemies met, not hits.
TEST_F(Analytics, OnlyThePlayersFirstHitOnAnEnemyIsReported) {
    Player(1);
    Creature(17);
    Creature(18);
    statistics.saved["Farm.Fights"] = Zelk::Statistics::StatisticsEntry{5.0, 5, 1.0};
    Hit(1, 17, 1);
    Hit(1, 17, 1);
    Frame();
    Hit(1, 17, 1);
    Hit(1, 18, 1);
    Frame();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"SceneFarm/Battle Fights=1 FightsGlobal=6",
                                                          "SceneFarm/Battle Fights=2 FightsGlobal=7"}));
    EXPECT_EQ(statistics.session["EnemyId##17.Fights"].Count, 3);
    EXPECT_EQ(statistics.session["Farm.Fights"].Count, 2);
}

TEST_F(Analytics, AFirstStealthHitSendsTwoEvents) {
    Player(1);
    Creature(17);
    Hit(1, 17, 1).isSneak(true);
    Frame();
    Hit(1, 17, 1).isSneak(true);
    Hit(1, 17, 1);
    Frame();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"SceneFarm/Battle Fights=1 FightsGlobal=1",
                                                          "SceneFarm/Battle StealthAttack=2 StealthAttackGlobal=2"}));
    EXPECT_EQ(statistics.session["EnemyId##17.StealthAttack"].Count, 2);
}

// Each hit fails another condition: the player is not the attacker, the target is on the player's
// team, or the attacker has no body. The session statistics must stay empty too, so such hits are
// not even counted.
TEST_F(Analytics, OthersFightsAndHitsOnThePlayersTeamAreNotReported) {
    Player(1);
    Creature(2);
    Creature(3, PlainSheet(), ETeam::Player); // a companion
    Hit(2, 3, 1);
    Hit(1, 3, 1);
    Hit(40, 2, 1); // a trap
    Frame();
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(statistics.session.empty());
}

} // namespace

} // namespace AnalyticsSystemTest
