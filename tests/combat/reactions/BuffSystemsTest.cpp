// How buffs bend a hit: the damage-taken multiplier, the critical and block counters, the
// evasion roll and fear with its cooldown.

#include "ReactionWorld.h"
#include "character/Operation.h"
#include "combat/attack/AttackHelper.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "creatures/keys/EMessageType.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/timers/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BuffSystemsTest {
namespace {

using namespace ReactionTests;
using Ecs::Umpire::Operation;

class Buffs : public testing::Test, protected ReactionWorld {
protected:
    // Which of the creature's hits, counted from 1, the flag marks.
    enum class Flag { Critical, Blocked };
    // Positions count from 1, so a rule such as "every third" can be read straight from the result
    // as 3, 6, 9. It reads the live attack entities and so has to be called before Frame, which
    // removes them.
    static std::vector<int> Marked(const std::vector<AttackEntity*>& hits, Flag flag) {
        std::vector<int> marked;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            const bool on = flag == Flag::Critical ? hits[i]->isCritical() : hits[i]->isBlocked();
            if (on) marked.push_back(static_cast<int>(i) + 1);
        }
        return marked;
    }

    // Deals the hits one after another and keeps their order, on which the counter tests depend.
    // The pointers belong to the attack context.
    std::vector<AttackEntity*> Hits(int from, int to, int count, float power = 1.0f) {
        std::vector<AttackEntity*> hits;
        for (int i = 0; i < count; ++i) hits.push_back(&Hit(from, to, power));
        return hits;
    }
};

// A multiplier of 1.5 would make 15 out of 10 but is ignored, while 0.5 halves it to 5. Health is
// checked after the full frame as well, so the cut has to count once: 95 is left, where a second
// halving would leave 97.5.
TEST_F(Buffs, OnlyReductionsOfTheDamageTakenApply) {
    struct TakenCase {
        float multiplier;
        float power;
    };
    int id = 1;
    for (const TakenCase c : {TakenCase{1.5f, 10.0f}, TakenCase{1.0f, 10.0f}, TakenCase{0.5f, 5.0f}}) {
        SCOPED_TRACE(c.multiplier);
        Creature(id);
        Character sheet = PlainSheet();
        sheet.DamageTakenMultiplier = c.multiplier;
        Creature(id + 1, sheet);
        AttackEntity& hit = Hit(id, id + 1, 10);
        damageTaken.Execute();
        EXPECT_FLOAT_EQ(hit.power().Amount, c.power);
        Frame();
        EXPECT_FLOAT_EQ(Health(id + 1), 100.0f - c.power);
        id += 10;
    }
}

// The step of 3.9 is cut to 3, so nine hits mark 3, 6 and 9. The count is kept on the attacker's
// sheet between frames: of the next five, one is already critical and one missed, the other three
// count as 10, 11 and 12, and the last of them is critical. Position 1 is in the second result
// because the test marked it by hand.
TEST_F(Buffs, EveryThirdEligibleHitIsCritical) {
    Creature(1);
    Effective(1).CriticalDamage = 3.9f; // read as 3
    Creature(2);
    std::vector<AttackEntity*> hits = Hits(1, 2, 9);
    critical.Execute();
    EXPECT_EQ(Marked(hits, Flag::Critical), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(::Storekeeper::Counters::GetCounter(Sheet(1), CriticalDamageBuffSystem::Key), 9);
    EXPECT_EQ(Speech(1),
              (std::vector<std::string>{"Buff.CriticalDamage", "Buff.CriticalDamage", "Buff.CriticalDamage"}));
    Frame();

    // Hits already critical or missed are not counted: the count goes on from 9.
    std::vector<AttackEntity*> more = Hits(1, 2, 5);
    more[0]->isCritical(true);
    more[1]->isMissed(true);
    critical.Execute();
    EXPECT_EQ(::Storekeeper::Counters::GetCounter(Sheet(1), CriticalDamageBuffSystem::Key), 12);
    EXPECT_EQ(Marked(more, Flag::Critical), (std::vector<int>{1, 5})) << "the 12th counted hit";
    EXPECT_FALSE(more[1]->isCritical());
}

// With a step of 0 no hit is marked and not even the counters component is created, neither
// through the systems nor by a direct call to Process, which returns false although it was told to
// speak.
TEST_F(Buffs, ACountOfZeroCountsNothing) {
    Creature(1);
    Creature(2);
    std::vector<AttackEntity*> hits = Hits(1, 2, 4);
    critical.Execute();
    block.Execute();
    EXPECT_TRUE(Marked(hits, Flag::Critical).empty());
    EXPECT_TRUE(Marked(hits, Flag::Blocked).empty());
    EXPECT_FALSE(Sheet(1).hasCounters());
    EXPECT_FALSE(Sheet(2).hasCounters());
    EXPECT_FALSE(critical.Process(Sheet(1), "Anything", 0, true));
    EXPECT_FALSE(Sheet(1).hasCounters());
}

// With a step of 2 the second and the fourth call fire. The speak argument is true for the first
// two calls only, so the second fires aloud and the fourth in silence: it governs the message and
// has no say in the counting.
TEST_F(Buffs, TheCounterStepFiresOnMultiplesAndSpeaksOnlyWhenAsked) {
    Creature(1);
    std::vector<bool> fired;
    for (int i = 0; i < 4; ++i) fired.push_back(critical.Process(Sheet(1), "Test", 2, i < 2));
    EXPECT_EQ(fired, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Speech(1), std::vector<std::string>{"Buff.Test"}) << "the fourth was told to keep quiet";
    const auto& said = Body(1).speak().Messages.front();
    EXPECT_EQ(said.Type, Ecs::Games::EMessageType::Info);
    EXPECT_FALSE(said.Localized);
    EXPECT_FLOAT_EQ(said.Duration, 2.0f);
}

// Eight hits of 10 with the fourth and eighth blocked leave six that hurt, so 100 - 60 = 40. Wear
// ignores the block but skips the one hit of true damage: seven strikes cost the knife 7, and
// seven times half of 10 costs the coat 35. The true hit still counts towards the block, or the
// marks would fall elsewhere.
TEST_F(Buffs, EveryFourthHitTakenIsBlockedYetStillWears) {
    Creature(1);
    Creature(2);
    Buffed(2).Block = Operation(4);
    ItemsEntity& knife = Wield(1, EWeaponType::Melee, 1.0f);
    ItemsEntity& coat = Worn(2, {{::Storekeeper::Clothes::EClothParameter::Defense, 500.0f, 0.0f}});
    std::vector<AttackEntity*> hits = Hits(1, 2, 8, 10.0f);
    hits[0]->ReplaceDamageType(Ecs::Umpire::EDamageType::True); // whatever its kind
    block.Execute();
    EXPECT_EQ(Marked(hits, Flag::Blocked), (std::vector<int>{4, 8}));
    EXPECT_EQ(Speech(2), (std::vector<std::string>{"Buff.Block", "Buff.Block"}));
    Frame();
    EXPECT_EQ(Records(2).size(), 6u) << "blocked hits deal nothing";
    EXPECT_FLOAT_EQ(Health(2), 40.0f);
    EXPECT_FLOAT_EQ(knife.durability().Value, 93.0f) << "seven regular strikes, blocked ones too";
    EXPECT_FLOAT_EQ(coat.durability().Value, 65.0f) << "seven regular hits, half absorbed each";
    EXPECT_EQ(Attacks(), 0);
}

TEST_F(Buffs, EvasionIsTheModifierAppliedToOne) {
    struct EvasionCase {
        std::string name;
        Operation evasion;
        float roll;
        bool evaded;
    };
    Operation finalZero(5.0f);
    // The final factor multiplies the whole result, so 0 wipes out even a base of 5.
    finalZero.Final = 0;
    Operation withBuff(-1.0f);
    withBuff.Add = 0.1f;
    const std::vector<EvasionCase> cases{
        {"final 0 never evades", finalZero, 0.0f, false},
        {"a base of -1 gives 0", Operation(-1.0f), 0.0f, false},
        {"a buff of 0.1 on -1 evades below 0.1", withBuff, 0.05f, true},
        {"and not at 0.1", withBuff, 0.1f, false},
        {"a base of 0 gives 1", Operation(0.0f), 0.99f, true},
        {"but a roll of exactly 1 hits", Operation(0.0f), 1.0f, false},
    };
    int id = 1;
    for (const EvasionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id);
        Creature(id + 1);
        Buffed(id + 1).Evasion = c.evasion;
        // Fixes the result of the roll for this case; it has to be set before the system runs.
        roll.value = c.roll;
        AttackEntity& hit = Hit(id, id + 1, 10);
        evasion.Execute();
        EXPECT_EQ(hit.isMissed(), c.evaded);
        EXPECT_EQ(Speech(id + 1), c.evaded ? std::vector<std::string>{"Buff.Evasion"} : std::vector<std::string>{});
        Frame();
        EXPECT_FLOAT_EQ(Health(id + 1), c.evaded ? 100.0f : 90.0f);
        id += 10;
    }
}

// A hit already missed, a hit of true damage and an ordinary one each use up a roll, so skipping
// any of them would shift the random sequence for those that follow.
TEST_F(Buffs, EveryHitWithATargetIsRolled) {
    Creature(1);
    Creature(2);
    Hit(1, 2, 1).isMissed(true);
    helper.DealTrueDamage(InstanceId(2), 1.0f);
    Hit(1, 2, 1);
    evasion.Execute();
    EXPECT_EQ(roll.rolls, 3);
    Operation all(0.0f);
    all.Final = 2;
    all.Amount = 0.5f;
    all.Flat = 0.25f;
    all.Multiply = 2;
    all.Add = 0.1f;
    all.Sub = 0.2f;
    // Worked through: 1 + 0.5 + 0.25 = 1.75, doubled is 3.5, plus 0.1 minus 0.2 is 3.4, and the
    // final factor of 2 makes 6.8. The chance is not limited to 1.
    EXPECT_FLOAT_EQ(EvasionSystem::Chance(all), 2.0f * (1.75f * 2.0f + 0.1f - 0.2f));
}

// A fear of 2.7 rests for 2 whole seconds. The steps land on seconds 0, 1, 2, 3, 3 and 4, and the
// attacker is scared at 0, 2 and 4: the cooldown is over in the very second it runs out, and hits
// during the rest do not prolong it.
TEST_F(Buffs, FearScaresThenRestsForItsWholeSeconds) {
    Creature(1);
    Creature(2);
    Buffed(2).Fear = Operation(2.7f);
    struct FearStep {
        int advance;
        bool scared;
    };
    const std::vector<FearStep> steps{{0, true}, {1, false}, {1, true}, {1, false}, {0, false}, {1, true}};
    int at = 0;
    for (const FearStep& step : steps) {
        clock.now += step.advance;
        at += step.advance;
        SCOPED_TRACE(at);
        // Cleared before each hit, since otherwise the fear of an earlier step would pass for a
        // new one.
        Body(1).isScared(false);
        Hit(1, 2, 1);
        Frame();
        EXPECT_EQ(Body(1).isScared(), step.scared);
    }
    // The last scare came in the final step, so the timer holds the current second plus 2.
    EXPECT_EQ(timers.GetTimer(Sheet(2), FearBuffSystem::Cooldown), clock.now + 2);
    EXPECT_EQ(Speech(2), (std::vector<std::string>{"Buff.Fear", "Buff.Fear", "Buff.Fear"}));
}

// Without the buff the hit leaves no timers component behind either, so creatures that never
// frighten anyone carry no cooldown.
TEST_F(Buffs, NoFearNoCooldown) {
    Creature(1);
    Creature(2);
    Hit(1, 2, 1);
    Frame();
    EXPECT_FALSE(Body(1).isScared());
    EXPECT_FALSE(Sheet(2).hasTimers());
}

} // namespace

} // namespace BuffSystemsTest
