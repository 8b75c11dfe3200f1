// Hits turned into health loss: the cap to the health left, the records of the last half second,
// lifesteal by weapon, hits on the dead and the player's interrupted commands.

#include "combat/reactions/DamageSystems.h"
#include "ReactionWorld.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DamageSystemsTest {
namespace {

using namespace ReactionTests;
using Ecs::Humans::Enums::EStateStatus;

class Damage : public testing::Test, protected ReactionWorld {
protected:
    // The rest of the sheet stays plain, so in a test that uses this only the health left can
    // change the result.
    static Character WithHealth(float health) {
        Character sheet = PlainSheet();
        sheet.HealthMaximum = health;
        return sheet;
    }

    // Keeps the order of the records, oldest first, so a test can compare a whole series of hits
    // in one go.
    std::vector<float> Dealt(int id) {
        std::vector<float> dealt;
        for (const auto& record : Records(id)) dealt.push_back(record.Damage);
        return dealt;
    }
};

// With 10 health, the first hit of 8 leaves 2, the second is cut to those 2 and kills, and the
// third finds nothing left and makes no record, not even one of zero. The cap therefore has to
// take account of the hits handled earlier in the same frame.
TEST_F(Damage, HitsInOneFrameAreCappedByTheHealthLeft) {
    struct CapCase {
        std::string name;
        int hits;
        std::vector<float> records;
    };
    const std::vector<CapCase> cases{
        {"one hit", 1, {8}},
        {"the second takes what is left", 2, {8, 2}},
        {"a third records nothing", 3, {8, 2}},
    };
    // Each case uses the pair id - 1 and id and moves on by 10, so attackers and targets never
    // meet across cases.
    int id = 2;
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id - 1);
        Creature(id, WithHealth(10));
        for (int i = 0; i < c.hits; ++i) Hit(id - 1, id, 8);
        Frame();
        EXPECT_EQ(Dealt(id), c.records);
        EXPECT_FLOAT_EQ(Health(id), c.hits == 1 ? 2.0f : 0.0f);
        EXPECT_EQ(Sheet(id).isDead(), c.hits > 1);
        EXPECT_EQ(Attacks(), 0) << "every hit is consumed, dealt or not";
        id += 10;
    }
}

TEST_F(Damage, RecordsKeepTheLastHalfSecondAndAlwaysTheNewest) {
    struct TrimCase {
        std::string name;
        float gap;
        std::size_t kept;
    };
    const std::vector<TrimCase> cases{
        {"within half a second", 0.4f, 2},
        {"just over half a second", 0.6f, 1},
        {"long after", 30.0f, 1},
    };
    int id = 2;
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id - 1);
        Creature(id);
        Hit(id - 1, id, 3);
        Frame();
        clock.time += c.gap;
        Hit(id - 1, id, 4);
        Frame();
        // Fatal, since back() on an empty list would be undefined.
        ASSERT_EQ(Records(id).size(), c.kept);
        EXPECT_FLOAT_EQ(Records(id).back().Damage, 4.0f);
        EXPECT_FLOAT_EQ(Records(id).back().AppliedAt, clock.time);
        id += 10;
    }
}

TEST_F(Damage, TrimDropsFromTheFrontAndSaysWhetherItLooked) {
    using Ecs::Umpire::DamageApplied;
    // Builds records that differ in their time alone. The times have to be given oldest first, as
    // Trim works from the front.
    auto at = [](std::vector<float> times) {
        std::vector<DamageApplied> records;
        for (float time : times) records.push_back(DamageApplied{{}, {}, {}, time, 1.0f, false, false});
        return records;
    };
    std::vector<DamageApplied> one = at({1.0f});
    EXPECT_FALSE(HasBeenDamagedSystem::Trim(one, 100.0f)) << "one record is never looked at";
    EXPECT_EQ(one.size(), 1u);

    std::vector<DamageApplied> some = at({1.0f, 2.0f, 2.3f});
    EXPECT_TRUE(HasBeenDamagedSystem::Trim(some, 2.6f));
    ASSERT_EQ(some.size(), 1u);
    EXPECT_FLOAT_EQ(some[0].AppliedAt, 2.3f);

    std::vector<DamageApplied> fresh = at({2.0f, 2.1f});
    EXPECT_TRUE(HasBeenDamagedSystem::Trim(fresh, 2.5f)) << "reported even when nothing went";
    EXPECT_EQ(fresh.size(), 2u);
}

TEST_F(Damage, ARecordNamesTheHit) {
    Creature(1);
    Creature(2);
    AttackEntity& hit = Hit(1, 2, 6);
    hit.AddWeapon(3, Zelk::Storekeeper::ItemId("Axe"));
    hit.isCritical(true);
    hit.ReplaceCriticalMultiplier(2.0f);
    hit.isExecution(true);
    AttackEntity& plain = helper.DealTrueDamage(InstanceId(2), 1.5f);
    static_cast<void>(plain);
    Frame();
    ASSERT_EQ(Records(2).size(), 2u);
    const auto& first = Records(2)[0];
    EXPECT_EQ(first.Applicator, InstanceId(1));
    EXPECT_EQ(first.Ability.Value(), "Axe");
    EXPECT_EQ(first.Type, Ecs::Umpire::EDamageType::Regular);
    EXPECT_FLOAT_EQ(first.Damage, 12.0f) << "critical ×2";
    EXPECT_TRUE(first.IsCritical);
    EXPECT_TRUE(first.IsExecution);
    const auto& second = Records(2)[1];
    EXPECT_EQ(second.Applicator, InstanceId(2)) << "true damage is the target's own";
    EXPECT_FALSE(second.Ability.HasValue());
    EXPECT_EQ(second.Type, Ecs::Umpire::EDamageType::True);
    EXPECT_FLOAT_EQ(second.Damage, 1.5f);
    EXPECT_FLOAT_EQ(Health(2), 100.0f - 13.5f);
}

// Runs the three steps by hand in their order, from damage through records to health, and leaves
// out the cleanup that would remove the hits. The kill and the missed hit are both marked as
// destroyed by then, yet can still be found by their target until Cleanup.
TEST_F(Damage, ConsumedHitsStayReadableUntilTheCleanUp) {
    Creature(1);
    Creature(2, WithHealth(5));
    Hit(1, 2, 8);
    Hit(1, 2, 8).isMissed(true);
    damage.Execute();
    damaged.Execute();
    health.Execute();
    EXPECT_TRUE(Sheet(2).isDead());
    // What a kill's readers see later in the frame: the creature's hits, all consumed.
    int seen = 0;
    for (AttackEntity* hit : GetEntitiesWithTarget(attack, InstanceId(2))) {
        EXPECT_TRUE(hit->isDestroyed());
        ++seen;
    }
    // Without this count the loop would pass just as well if the lookup found nothing.
    EXPECT_EQ(seen, 2);
    cleanup.Cleanup();
    EXPECT_EQ(Attacks(), 0);
}

// Half of the 10 damage comes back as 5, but only with a melee weapon or fists in hand. The target
// loses 10 in every case, so the weapon decides the healing and not the damage.
TEST_F(Damage, LifestealHealsOnlyMeleeAndFists) {
    struct StealCase {
        std::string name;
        EWeaponType weapon;
        bool armed;
        std::vector<float> healed;
    };
    const std::vector<StealCase> cases{
        {"melee", EWeaponType::Melee, true, {5.0f}},
        {"fists", EWeaponType::Fists, true, {5.0f}},
        {"ranged", EWeaponType::Ranged, true, {}},
        {"nothing in hand", EWeaponType::None, false, {}},
    };
    int id = 1;
    for (const StealCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id);
        Creature(id + 1);
        // In the last case nothing is wielded, so the weapon type in that row is not used and the
        // attacker has no active weapon at all.
        if (c.armed) Wield(id, c.weapon);
        helper.DealDamage(InstanceId(id), InstanceId(id + 1), 10.0f, 0.0f, 1.0f, 0.5f);
        Frame();
        EXPECT_EQ(*Sheet(id).lifesteal().List, c.healed);
        EXPECT_FLOAT_EQ(Health(id + 1), 90.0f);
        id += 10;
    }
}

// The hit of 10 is first capped to the 4 health left, and half of that is 2. Taking the share
// before the cap would heal 5.
TEST_F(Damage, LifestealIsAShareOfTheCappedDamage) {
    Creature(1);
    Creature(2, WithHealth(4));
    Wield(1, EWeaponType::Melee);
    helper.DealDamage(InstanceId(1), InstanceId(2), 10.0f, 0.0f, 1.0f, 0.5f);
    Frame();
    EXPECT_EQ(*Sheet(1).lifesteal().List, std::vector<float>{2.0f});
}

// A hit left waiting on a dead target would strike as soon as the creature is revived and take 30.
// Both the hit on the dead and the one on an id without a creature must be gone in the same frame,
// so that the later hit alone counts: 100 - 5 = 95.
TEST_F(Damage, NoHitOnTheDeadSurvivesToARevival) {
    Creature(1);
    UmpireEntity& dead = Creature(2);
    dead.isDead(true);
    Hit(1, 2, 30);
    Hit(1, 77, 30); // nobody has that id
    Frame();
    EXPECT_EQ(Attacks(), 0) << "consumed in the frame they were dealt";
    EXPECT_FALSE(dead.isDamaged());

    dead.isDead(false);
    Hit(1, 2, 5);
    Frame();
    EXPECT_EQ(Dealt(2), std::vector<float>{5.0f}) << "only the hit after the revival";
    EXPECT_FLOAT_EQ(Health(2), 95.0f);
}

TEST_F(Damage, AHitNoCalculatorTakesFailsNaming) {
    // Offers only the calculator for regular damage, so a hit of true damage finds no taker. It is
    // declared before the system because it is passed to it.
    DamageCalculatorsProvider regularOnly{{{&regular}}};
    HasBeenDamagedSystem strict{{umpire, attack, clock, regularOnly, game}};
    Creature(1);
    Creature(2);
    helper.DealTrueDamage(InstanceId(2), 3.0f);
    damage.Execute();
    // The exception is caught by hand because its text is checked too; FAIL covers the case where
    // nothing is thrown.
    try {
        strict.Execute();
        FAIL() << "expected the provider's error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Can't find calculator for attack"), std::string::npos);
    }
}

// A command fails only if it belongs to the player who was hit, is running and can be interrupted.
// The gathering command meets all three, and the others each miss one: interruptible, running or
// the owner.
TEST_F(Damage, AHitOnThePlayerFailsItsRunningInterruptibleCommands) {
    Player(1);
    Creature(2);
    auto make = [&](int owner, EStateStatus status, bool interruptible) -> CommandEntity& {
        CommandEntity& entity = *command.CreateEntity();
        entity.AddOwner(InstanceId(owner));
        entity.AddStateStatus(status);
        entity.isInterruptible(interruptible);
        return entity;
    };
    CommandEntity& gathering = make(1, EStateStatus::Running, true);
    CommandEntity& walking = make(1, EStateStatus::Running, false);
    CommandEntity& waiting = make(1, EStateStatus::Idle, true);
    CommandEntity& other = make(2, EStateStatus::Running, true);

    // The player is the attacker here, which must leave the commands alone; the second hit, with
    // the roles swapped, is the one that interrupts.
    Hit(1, 2, 5);
    Frame();
    EXPECT_EQ(gathering.stateStatus().Value, EStateStatus::Running) << "the player dealt the hit";

    Hit(2, 1, 5);
    Frame();
    EXPECT_EQ(gathering.stateStatus().Value, EStateStatus::Failure);
    EXPECT_EQ(walking.stateStatus().Value, EStateStatus::Running);
    EXPECT_EQ(waiting.stateStatus().Value, EStateStatus::Idle);
    EXPECT_EQ(other.stateStatus().Value, EStateStatus::Running);
}

} // namespace

} // namespace DamageSystemsTest
