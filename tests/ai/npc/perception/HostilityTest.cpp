// Pursue weights from wariness, enmity on attack and the count of creatures that found the player.

#include "PerceptionWorld.h"
#include "ai/npc/perception/HostilitySystems.h"
#include "creatures/GameContextExtensions.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace HostilityTest {
namespace {

using namespace PerceptionTests;
using Ecs::Games::GameContextExtensions;
using Ecs::Games::LastKnown;

// Tests how wariness becomes pursue weights, how hits create enmity and how finding the player is
// counted, by changing entities, executing one system and reading the components back. Weights are
// stored on the target under the pursuer's id, and the helper here reads one such entry, giving -1
// when there is none, a value no test expects as a real weight. Changes must be made before the
// system executes, and several tests run a system again to show what a second run keeps or
// ignores.
float WeightFor(const GameEntity& target, int pursuer) {
    const float* weight = target.currentPursueWeight().Dictionary.Find(InstanceId(pursuer));
    return weight != nullptr ? *weight : -1.0f;
}

class PursueWeights : public testing::Test, protected PerceptionWorld {
protected:
    // Rebuilds both wariness components from the given pairs, with each maximum recomputed from
    // its own list. An empty list leaves that maximum at 0.
    static void Wary(GameEntity& pursuer, std::vector<std::pair<int, float>> heard,
                     std::vector<std::pair<int, float>> seen) {
        auto& hearing = pursuer.hearingWariness();
        auto& vision = pursuer.visionWariness();
        // Old entries must go first. Otherwise a pursuer that calms down from 0.8 seen to 0.2
        // heard would keep the 0.8 as its highest wariness.
        hearing.List.Clear();
        vision.List.Clear();
        float maximum = 0.0f;
        for (auto [id, value] : heard) hearing.List.Insert(InstanceId(id), value), maximum = std::max(maximum, value);
        hearing.Maximum = maximum;
        maximum = 0.0f;
        for (auto [id, value] : seen) vision.List.Insert(InstanceId(id), value), maximum = std::max(maximum, value);
        vision.Maximum = maximum;
        // The edits above go through references and announce nothing. Replacing the component with
        // itself is the one call here that reports a change, and it serves for the vision values
        // too.
        pursuer.ReplaceComponent(GameComponentsLookup::HearingWariness, &hearing);
    }
    Ecs::Npc::NpcChangePursueWeightSystem weights{{game}};
};

TEST_F(PursueWeights, EachPursuerWritesItsOwnWeightByItsOverallWariness) {
    GameEntity& player = Player(1, {0, 0, 5});
    GameEntity& first = Seer(10, {0, 0, 0});
    GameEntity& second = Seer(11, {0, 0, 0});
    // Heard at 0.4 and seen at 0.8: the larger of the two becomes the weight, not their sum or
    // average.
    Wary(first, {{1, 0.4f}}, {{1, 0.8f}});
    Wary(second, {}, {{1, 0.5f}});
    weights.Execute();
    EXPECT_FLOAT_EQ(WeightFor(player, 10), 0.8f);
    EXPECT_FLOAT_EQ(WeightFor(player, 11), 0.5f);

    // The first grows calmer: its entry follows, the other's stays.
    Wary(first, {{1, 0.2f}}, {});
    weights.Execute();
    EXPECT_FLOAT_EQ(WeightFor(player, 10), 0.2f);
    EXPECT_FLOAT_EQ(WeightFor(player, 11), 0.5f);
}

TEST_F(PursueWeights, AtEqualWarinessThePlayerOutweighsACreature) {
    GameEntity& player = Player(1, {0, 0, 5});
    GameEntity& rival = Creature(2, {0, 0, 4}, 0.0f, ETeam::Animals, {ETeam::Mutants});
    GameEntity& noise = Creature(3, {0, 0, 3});
    noise.AddNoiseSource(0.0f);
    GameEntity& pursuer = Seer(10, {0, 0, 0});
    // A creature heard, the player seen, a noise heard and an id of nothing.
    Wary(pursuer, {{2, 0.9f}, {3, 0.9f}, {77, 0.9f}}, {{1, 0.9f}, {2, 0.9f}});
    weights.Execute();
    EXPECT_FLOAT_EQ(WeightFor(player, 10), 0.9f);
    // A creature that is not the player gets 0.99 of its wariness, here 0.891 against the player's
    // 0.9, which is just enough to settle a tie.
    EXPECT_FLOAT_EQ(WeightFor(rival, 10), 0.99f * 0.9f);
    EXPECT_EQ(WeightFor(noise, 10), -1.0f) << "noises hold no weights";

    // Both are perceived with the same value of 1, so the choice of the player has to come from
    // the pursue weights written above.
    pursuer.hearingList().List = {LastKnown(InstanceId(2), 1.0f, 0.0f, {0, 0, 4})};
    pursuer.visionList().List = {LastKnown(InstanceId(1), 1.0f, 0.0f, {0, 0, 5})};
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, pursuer), &player);
}

class HostileTeams : public testing::Test, protected PerceptionWorld {
protected:
    // The attacker is added before the target, so a hit that has one is complete by the time its
    // target appears.
    void Hit(int attacker, int target, bool withApplicator = true) {
        AttackEntity& hit = *contexts.attack().CreateEntity();
        if (withApplicator) hit.AddApplicator(InstanceId(attacker));
        hit.AddTarget(InstanceId(target));
    }
    Ecs::Npc::AddHostileTeamSystem system{{game}, contexts.attack()};
};

TEST_F(HostileTeams, AHitCreatureTurnsAgainstTheAttackersTeamOnlyWhenItShould) {
    struct HitCase {
        std::string name;
        ETeam attackerTeam;
        bool pursuesTarget;
        bool withApplicator;
        std::vector<ETeam> after;
    };
    // The struck creature starts with the player's team as its one enemy. The first row alone adds
    // a team, and the row with a listed enemy must not produce a duplicate.
    const std::vector<HitCase> cases = {
        {"a stranger", ETeam::Bravo, false, true, {ETeam::Player, ETeam::Bravo}},
        {"a teammate", ETeam::Mutants, false, true, {ETeam::Player}},
        {"a pursuer of this very target", ETeam::Bravo, true, true, {ETeam::Player}},
        {"an enemy already listed", ETeam::Player, false, true, {ETeam::Player}},
        {"a hit with no attacker", ETeam::Bravo, false, false, {ETeam::Player}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& target = Creature(1, {0, 0, 0});
        GameEntity& attacker = Creature(2, {0, 0, 1}, 0.0f, c.attackerTeam, {});
        if (c.pursuesTarget) attacker.AddNpcPursueTarget(InstanceId(1));
        // Another creature holding the same list object keeps its own enmities.
        GameEntity& twin = Creature(3, {0, 0, 2});
        // Both creatures now point to one component object. The system has to give the target a
        // new list, since adding to the shared one would change the twin as well.
        twin.ReplaceComponent(GameComponentsLookup::HostileTeams, &target.hostileTeams());
        Hit(2, 1, c.withApplicator);
        system.Execute();
        EXPECT_EQ(target.hostileTeams().List, c.after);
        EXPECT_EQ(twin.hostileTeams().List, std::vector<ETeam>{ETeam::Player});
        // The ids are used again in the next round. The hit entities are not destroyed here, and
        // an earlier hit must not count a second time: in the last row it would add Bravo, though
        // the new hit has no attacker.
        target.Destroy();
        attacker.Destroy();
        twin.Destroy();
    }
}

TEST_F(HostileTeams, AHitOnAnotherQuarryOfThePursuerStillCounts) {
    GameEntity& target = Creature(1, {0, 0, 0});
    GameEntity& attacker = Creature(2, {0, 0, 1}, 0.0f, ETeam::Bravo, {});
    attacker.AddNpcPursueTarget(InstanceId(9));
    Hit(2, 1);
    // Nobody has id 5, so this hit must be passed over without disturbing the valid one before it.
    Hit(5, 1); // an attacker that is gone
    system.Execute();
    EXPECT_EQ(target.hostileTeams().List, (std::vector<ETeam>{ETeam::Player, ETeam::Bravo}));
}

TEST_F(HostileTeams, AHitThatLostItsTargetBeforeTheRunIsSkipped) {
    GameEntity& target = Creature(1, {0, 0, 0});
    Creature(2, {0, 0, 1}, 0.0f, ETeam::Bravo, {});
    AttackEntity& hit = *contexts.attack().CreateEntity();
    hit.AddApplicator(InstanceId(2));
    hit.AddTarget(InstanceId(1));
    // The hit had a target when it was made but has none when the system runs, so the system must
    // look again before it reads the component.
    hit.RemoveTarget();
    system.Execute();
    EXPECT_EQ(target.hostileTeams().List, std::vector<ETeam>{ETeam::Player});
}

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // Records calls in order instead of adding them up, so a repeated or unexpected increment
    // shows in the comparison.
    void IncrementValue(const std::string& parameter, double value) override {
        increments.emplace_back(parameter, value);
    }
    std::vector<std::pair<std::string, double>> increments;
};

TEST(FoundPlayer, ACreatureTurningHostileIsCountedAndFlaggedOnce) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    CountingStatistics statistics;
    Ecs::Npc::NpcFoundPlayerSystem system{{statistics}, game};

    GameEntity& enemy = *game.CreateEntity();
    enemy.AddTeam(ETeam::Mutants);
    GameEntity& ally = *game.CreateEntity();
    ally.AddTeam(ETeam::Player);
    GameEntity& fickle = *game.CreateEntity();
    fickle.AddTeam(ETeam::Bravo);
    // Three creatures turn hostile, but just one may count: the ally is on the player's own team,
    // and the fickle one is calm again by the time the system looks.
    enemy.isHostile(true);
    ally.isHostile(true);
    fickle.isHostile(true);
    fickle.isHostile(false); // calm again before the run
    system.Execute();
    EXPECT_EQ(statistics.increments, (std::vector<std::pair<std::string, double>>{{"EnemyFoundPlayer", 1.0}}));
    EXPECT_TRUE(enemy.isFoundPlayer());
    EXPECT_FALSE(ally.isFoundPlayer());
    EXPECT_FALSE(fickle.isFoundPlayer());

    // Nothing has changed since the first run. The enemy is still hostile, so counting by state
    // instead of by change would add a second increment.
    system.Execute();
    EXPECT_EQ(statistics.increments.size(), 1u) << "staying hostile is no new find";
}

} // namespace

} // namespace HostilityTest
