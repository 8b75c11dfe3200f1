// The damage-side systems: lifesteal on one-off hits, one-off hits dealt once, and damage over time
// ticking on real time.

#include "AreaWorld.h"

#include "combat/area/DamageSystems.h"
#include "core/ids/InstanceId.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/ECombatEffectType.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace AreaTests {
namespace {

// Tests create damage entities, run frames at chosen real times and read the hits before cleaning
// up. A Cleanup destroys damage that has ended, so a reference to it may be used afterwards just
// where the test knows it is still running.
class DamageSystems : public ::testing::Test, public AreaWorld {
protected:
    // Runs frames at the given real times, counting the hits each frame makes.
    std::vector<int> Run(std::initializer_list<double> frames) {
        std::vector<int> counts;
        for (double now : frames) {
            Frame(now);
            // Counted between Frame and Cleanup: earlier there are no hits of this frame, and
            // later they are gone.
            counts.push_back(static_cast<int>(Hits().size()));
            Cleanup();
        }
        return counts;
    }
};

// The creature stands at the centre, where the curve is 1, so both hits keep the full power of 10
// and differ in lifesteal alone.
TEST_F(DamageSystems, AOneOffHitCarriesItsOwnersLifestealAndDamageOverTimeNone) {
    Sheet(Attacker, 0.2f);
    Creature(10, {0, 0, 0});
    CombatEntity& oneOff = OneOff(Circle({0, 0, 0}, 2));
    CombatEntity& ticking = OverTime(Circle({0, 0, 0}, 2), 5, 1);
    Frame(0);
    EXPECT_TRUE(oneOff.hasLifesteal());
    EXPECT_FALSE(ticking.hasLifesteal());
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 10, 0.2f}, {1, 10, 10, 0}}));
}

TEST_F(DamageSystems, AnOwnerWithoutASheetGivesNoLifesteal) {
    Creature(10, {0, 0, 0});
    // Covers the second way to lack a sheet: owner 2 has an umpire entity but no character on it,
    // while owner 1 has no umpire entity at all. Both hits still carry a lifesteal amount, of 0.
    UmpireEntity& bare = *umpire.CreateEntity();
    bare.AddId(InstanceId(Attacker + 1));
    CombatEntity& orphan = OneOff(Circle({0, 0, 0}, 2));
    CombatEntity& sheetless = Circle({0, 0, 0}, 2);
    sheetless.ReplaceOwner(InstanceId(Attacker + 1));
    OneOff(sheetless);
    Frame(0);
    EXPECT_FALSE(orphan.hasLifesteal());
    EXPECT_FALSE(sheetless.hasLifesteal());
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 10, 0}, {2, 10, 10, 0}}));
}

TEST_F(DamageSystems, AOneOffHitWithoutAnAreaOrPowerIsLeftAlone) {
    // Gives the field a creature, so that the empty hit list below does not come from an empty
    // field.
    Creature(10, {0, 0, 0});
    CombatEntity& noArea = *combat.CreateEntity();
    noArea.AddOwner(InstanceId(Attacker));
    noArea.AddPower(10);
    noArea.AddEffectType(ECombatEffectType::Damage);
    CombatEntity& projectile = *combat.CreateEntity();
    projectile.AddEffectType(ECombatEffectType::Projectile);
    Frame(0);
    EXPECT_FALSE(noArea.isDestroyed());
    EXPECT_FALSE(projectile.isDestroyed());
    EXPECT_TRUE(Hits().empty());
}

// Duration 3.5 and period 1 give ticks at 0, 1, 2 and 3 seconds, four in all. Starting the clock
// at 10 shows that time is counted from the damage's first frame and not from zero.
TEST_F(DamageSystems, DamageOverTimeTicksAtOnceAndOncePerPeriodUntilItsDurationHasPassed) {
    Creature(10, {0, 0, 0});
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 3.5f, 1);
    int ticks = 0;
    std::vector<double> at;
    for (int frame = 0; frame <= 40; ++frame) {
        const double now = 10.0 + frame * 0.1;
        Frame(now);
        if (!Hits().empty()) {
            ++ticks;
            at.push_back(now - 10.0);
        }
        // Read before Cleanup, which destroys the ended entity and leaves the reference dead.
        const bool ended = damage.isDestroyed();
        Cleanup();
        if (ended) break;
    }
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(at.size(), 4u);
    // A tick falls on the first frame at or past its time, so it may be one 0.1 s frame late; the
    // rest of the tolerance takes up rounding.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(at[k], k, 0.11) << "tick " << k;
    EXPECT_TRUE(combat.GetEntities().empty()) << "ended after 3.5 s";
}

// The index is the elapsed time over the period, rounded down, and a tick comes when it changes:
// 1.5 gives 1, 2.5 gives 2, 2.9 still gives 2 and so no hit, 3.4 gives 3. The end needs more than
// the duration: 3.5 is still running, 3.6 is over.
TEST_F(DamageSystems, AFrameThatSpansPeriodsTicksOnceAndJumpsTheIndex) {
    Creature(10, {0, 0, 0});
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 3.5f, 1);
    Frame(0);
    Cleanup();
    EXPECT_EQ(damage.index().Value, 0);
    EXPECT_EQ(Run({1.5}), std::vector<int>{1});
    EXPECT_EQ(damage.index().Value, 1);
    EXPECT_EQ(Run({2.5, 2.9}), (std::vector<int>{1, 0})) << "index 2 once";
    EXPECT_EQ(damage.index().Value, 2);
    EXPECT_EQ(Run({3.4, 3.5}), (std::vector<int>{1, 0}));
    EXPECT_FALSE(damage.isDestroyed()) << "3.5 s have not passed";
    EXPECT_EQ(Run({3.6}), std::vector<int>{0});
}

TEST_F(DamageSystems, EachTickChoosesItsCreaturesAfresh) {
    GameEntity& leaving = Creature(10, {0, 0, 0});
    GameEntity& coming = Creature(11, {0, 0, 8});
    OverTime(Circle({0, 0, 0}, 2), 5, 1);
    Frame(0);
    EXPECT_EQ(Targets(), std::vector<int>{10});
    Cleanup();
    // Now 5 from the centre of a circle of radius 2, while the other creature is still at 8. The
    // tick finds nobody, yet the damage lives on to hit at the next one.
    leaving.ReplacePosition(Vector3{0, 0, 5});
    Frame(1);
    EXPECT_TRUE(Targets().empty());
    Cleanup();
    coming.ReplacePosition(Vector3{0, 0, 1});
    Frame(2);
    EXPECT_EQ(Targets(), std::vector<int>{11});
}

// At 10 s the duration of 3 has passed, so the damage ends without a hit even though its index
// would have moved on.
TEST_F(DamageSystems, ALongPauseEndsADamageOverTimeWithoutFurtherTicks) {
    Creature(10, {0, 0, 0});
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 3, 1);
    EXPECT_EQ(Run({0, 10}), (std::vector<int>{1, 0}));
    EXPECT_TRUE(combat.GetEntities().empty());
    (void)damage;
}

// Without a positive period the index stays 0, so nothing follows the first tick, not even in a
// second frame at the same time. The duration still counts: 2 is not past it, 2.01 is.
TEST_F(DamageSystems, APeriodOfNoLengthTicksOnlyAtOnceAndStillEnds) {
    for (float period : {0.0f, -1.0f}) {
        SCOPED_TRACE(period);
        Creature(10, {0, 0, 0});
        CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 2, period);
        EXPECT_EQ(Run({0, 0, 0.5, 1, 2}), (std::vector<int>{1, 0, 0, 0, 0}));
        EXPECT_EQ(damage.index().Value, 0);
        EXPECT_EQ(Run({2.01}), std::vector<int>{0});
        EXPECT_TRUE(combat.GetEntities().empty());
        // Clears the field for the next period; a creature left over would be hit as well and make
        // the first count 2.
        for (GameEntity* creature : game.GetEntities()) creature->Destroy();
    }
}

TEST_F(DamageSystems, ATickIndexPastTheIntegerRangeSaturates) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // Each case is elapsed time and period, then the index. 2.99 / 1 rounds down to 2, and 1e12 /
    // 1e-3 = 1e15 is capped at the largest 32-bit value. A period of zero or less, or a negative
    // elapsed time, gives 0.
    const std::pair<std::pair<double, float>, std::int32_t> cases[] = {
        {{0.0, 1.0f}, 0},  {{2.99, 1.0f}, 2},     {{3.0, 1.0f}, 3},      {{1.0, 0.0f}, 0},  {{0.0, 0.0f}, 0},
        {{5.0, -1.0f}, 0}, {{1e12, 1e-3f}, most}, {{1e300, 1.0f}, most}, {{-0.5, 1.0f}, 0},
    };
    for (const auto& [input, index] : cases)
        EXPECT_EQ(DamageOverTimeSystem::TickIndex(input.first, input.second), index)
            << input.first << " / " << input.second;

    Creature(10, {0, 0, 0});
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 100, 1e-9f);
    // 50 / 1e-9 is 5e10, past the range, so the index jumps to the cap and ticks once. At 60 it is
    // capped to the same value, which counts as no change.
    EXPECT_EQ(Run({0, 50, 60}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(damage.index().Value, most);
}

// The duration of 5 would allow more ticks, but damage aimed at a single target is over after the
// first. The creature is 1 away, within the owner's default reach of 2.
TEST_F(DamageSystems, ATargetDamageOverTimeEndsAfterItsFirstTick) {
    Owner({0, 0, 0});
    Creature(10, {0, 0, 1});
    CombatEntity& damage = OverTime(TargetHit(10, {0, 0, 0}), 5, 1);
    EXPECT_EQ(Run({0, 1, 2}), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(combat.GetEntities().empty());
    (void)damage;
}

TEST_F(DamageSystems, TheListenersHearEveryTickAndEveryHitHowevertheChainLaterJudgesIt) {
    Creature(10, {0, 0, 0});
    RecordingListener aura;
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 2.5f, 1);
    damage.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&aura});
    CombatEntity& oneOff = OneOff(Circle({0, 0, 0}, 2));
    oneOff.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&aura});
    Frame(0);
    ASSERT_EQ(aura.heard.size(), 2u);
    // The chain runs after the hit is made: an evasion that marks it missed comes too late to
    // take the listener's aura back.
    for (const auto& heard : aura.heard) EXPECT_FALSE(heard.attack->isMissed());
    // The recorded pointers are not followed after this; the last check reads just the count. The
    // first frame gives 2, the ticks at 1 and 2 add one each, and at 3 the duration of 2.5 has
    // passed, so the total is 4.
    Cleanup();
    Frame(1);
    Cleanup();
    Frame(2);
    Cleanup();
    Frame(3);
    EXPECT_EQ(aura.heard.size(), 4u);
}

TEST_F(DamageSystems, DamageEndedBeforeItsTurnIsNotTicked) {
    Creature(10, {0, 0, 0});
    CombatEntity& damage = OverTime(Circle({0, 0, 0}, 2), 5, 1);
    damage.isDestroyed(true);
    Frame(0);
    EXPECT_TRUE(Hits().empty());
    // No timestamp means that the damage was passed over entirely, not started and then left
    // without a hit.
    EXPECT_FALSE(damage.hasTimestamp());
}

} // namespace
} // namespace AreaTests
