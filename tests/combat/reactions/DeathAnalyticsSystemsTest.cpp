// The player's deaths by killer, and the deaths of every other creature by id, kind and location.

#include "DeathScene.h"

#include "combat/reactions/DeathAnalyticsSystems.h"
#include "creatures/keys/ECharacterType.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "startup/scenes/keys/LocationId.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DeathAnalyticsSystemsTest {

using Ecs::Analytics::DeathNpcStatisticsSystem;
using Ecs::Analytics::PlayerDeathAnalyticsSystem;
using Ecs::Games::ECharacterType;
using Ecs::Umpire::DamageApplied;
using Ecs::Umpire::ETeam;

// Runs the two death systems over hand-built entities and compares the session counters, and for
// the player the reported events, with expected values. The player's system is given the umpire
// context and is fed by killing the sheet through Dies; the other one gets no umpire and is fed by
// setting isDead on the body. Entities and hits have to be in place before Execute. The system
// object outlives each case of a table, so the counters and both contexts are emptied in between.
class Deaths : public testing::Test, protected ReactionTests::DeathScene {
protected:
    // Runs before the derived fixtures build their system, so the location is set by then. The
    // creature keys spell it in full as Farm.Field, the player's key has just Farm.
    Deaths() { shared.Context().SetLocationScene(Plan::LocationId(std::string("Farm.Field"))); }

    // The player's sheet dies of a hit by the applicator with that ability (none when empty).
    void PlayerDies(int id, int applicator, const std::string& ability) { Dies(id, By(applicator, ability)); }
};

class PlayerDeath : public Deaths {
protected:
    PlayerDeathAnalyticsSystem system{{umpire, game, statistics, analytics}};
};

TEST_F(PlayerDeath, TheKillerIsTheCreaturesIdThenTheAbilityThenUnknown) {
    struct Case {
        const char* name;
        bool applicatorLives;
        const char* applicatorNpc;
        const char* ability;
        const char* killer;
    };
    // In the second row Creature skips the empty id, so Trap.Spikes names the killer. In the third
    // no entity 2 exists, so its id is out of reach and Claws is used. In the last By leaves
    // Ability unset as well, which gives Unknown.
    const Case cases[] = {
        {"by a creature with an id", true, "Walker.Weak", "Claws", "Walker.Weak"},
        {"by a creature without an id", true, "", "Trap.Spikes", "Trap.Spikes"},
        {"the applicator gone", false, "Walker.Weak", "Claws", "Claws"},
        {"nothing known", false, "", "", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statistics.session.clear();
        analytics.events.clear();
        // Emptied so that ids 1 and 2 can be given out again without meeting the previous case's
        // entities.
        umpire.DestroyAllEntities();
        game.DestroyAllEntities();
        Player(1);
        if (c.applicatorLives) Creature(2, ETeam::Mutants, c.applicatorNpc);
        PlayerDies(1, 2, c.ability);
        system.Execute();

        const std::string by = std::string("Player.Dead.By.") + c.killer;
        EXPECT_EQ(statistics.session[by].Count, 1);
        EXPECT_EQ(statistics.session["Location.Death.Farm"].Count, 1);
        EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Player Deaths=1"}));
    }
}

TEST_F(PlayerDeath, CountsInOrderAndReportsAllDeathsSoFar) {
    // Four saved deaths and the one counted in this session make the 5 reported below.
    statistics.saved["Player.Dead"] = {.Total = 4, .Count = 4};
    Player(1);
    PlayerDies(1, 9, "Fall");
    system.Execute();

    // Counted in this order, so the last value of each is the one just added.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Location.Death.Farm", "Player.Dead", "Player.Dead.By.Fall"}));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Player Deaths=5"}));
}

TEST_F(PlayerDeath, AnotherCreaturesDeathAndADeathWithoutAHitCountNothing) {
    Player(1);
    Creature(2, ETeam::Mutants, "Walker");
    Dies(2, By(1));
    GetEntityWithId(umpire, InstanceId(1))->isDead(true); // no hit listed
    system.Execute();

    EXPECT_TRUE(statistics.session.empty());
    EXPECT_TRUE(analytics.events.empty());
}

class NpcDeath : public Deaths {
protected:
    DeathNpcStatisticsSystem system{{game, statistics, shared}};
};

TEST_F(NpcDeath, CountsByIdAndKindAndAsAnEnemyWhenEitherSideIsHostile) {
    struct Case {
        const char* name;
        bool playerHates;
        bool creatureHates;
        bool enemy;
    };
    const Case cases[] = {
        {"neither hostile", false, false, false},
        {"the player hostile to it", true, false, true},
        {"it hostile to the player", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statistics.session.clear();
        game.DestroyAllEntities();
        umpire.DestroyAllEntities();
        GameEntity& player = Player(1);
        if (c.playerHates) player.AddHostileTeams(std::vector<ETeam>{ETeam::Animals});
        GameEntity& wolf = Creature(2, ETeam::Animals, "Wolf");
        wolf.AddCharacterType(ECharacterType::Animal);
        if (c.creatureHates) wolf.AddHostileTeams(std::vector<ETeam>{ETeam::Player});
        wolf.isDead(true);
        system.Execute();

        std::vector<std::string> expected = {"Dead.TargetType.Animal", "Dead.TargetType.To.Farm.Field.Animal",
                                             "Dead.To.Farm.Field.Wolf", "Dead.Wolf"};
        // Keys() is sorted and Dead.Enemy comes before Dead.TargetType, so the enemy keys go in
        // front: four keys for the neutral wolf, six when either side is hostile.
        if (c.enemy) expected.insert(expected.begin(), {"Dead.Enemy", "Dead.Enemy.To.Farm.Field"});
        EXPECT_EQ(Keys(), expected);
    }
}

TEST_F(NpcDeath, ThePlayersOwnDeathCountsNothingAndWithoutAPlayerNoEnemyIsCounted) {
    GameEntity& player = Player(1);
    player.isDead(true);
    system.Execute();
    EXPECT_TRUE(statistics.session.empty());

    // With the player gone, the walker's hostility to the player's team adds no Dead.Enemy key.
    player.Destroy();
    GameEntity& walker = Creature(2, ETeam::Mutants); // no id of its own, no kind
    walker.AddHostileTeams(std::vector<ETeam>{ETeam::Player});
    walker.isDead(true);
    system.Execute();

    // A body without an npc id counts as NoId; without a character type it still gets the kind
    // Mutant, being on the Mutants team.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Dead.NoId", "Dead.TargetType.Mutant",
                                                "Dead.TargetType.To.Farm.Field.Mutant", "Dead.To.Farm.Field.NoId"}));
}

} // namespace DeathAnalyticsSystemsTest
