// The heal an attacker gets when its target dies: once per attack on the dead creature still present.

#include "character/Character.h"
#include "character/auras/VampiricSystem.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace VampiricTest {

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Umpire::VampiricBuff;
using Ecs::Umpire::VampiricSystem;
using Support::Character::CharacterFrame;
using Support::Character::Sheet;

// Runs the vampiric rule by hand and reads the heal it queues for the attacker, not the health
// that results. The fixture puts an attacker with id 1 and a victim with id 2 into one frame. A
// test adds attack entities and sets the death flag, calls Execute, then looks at the health
// modification list. The rule reads the attacks and the flag as they stand at that call, so both
// must be in place before it.
class Vampiric : public testing::Test {
protected:
    Vampiric() : attacker(frame.Create(Sheet(200), 1)), victim(frame.Create(Sheet(100), 2)) {}

    void Hit(std::int32_t from, std::int32_t to) {
        AttackEntity& attack = *frame.attack.CreateEntity();
        attack.AddApplicator(InstanceId(from));
        attack.AddTarget(InstanceId(to));
    }

    std::vector<float> Queued(const UmpireEntity& entity) const { return *entity.healthModification().List; }

    // Declared first because the two references and the rule are built from it.
    CharacterFrame frame;
    UmpireEntity& attacker;
    UmpireEntity& victim;
    VampiricSystem rule{{frame.umpire, frame.attack}};
};

TEST_F(Vampiric, AKillHealsByTheVampiricShareOfTheBuffedMaximumThenTheHealEffect) {
    struct Case {
        const char* name;
        float addend;
        float heal;
    };
    // With a maximum of 200 and a share of 0.1 the kill gives 20, and the addend of 5 is added
    // after the share, making 25.
    for (const Case& c : {Case{"ten percent", 0, 20}, Case{"ten percent and 5", 5, 25}}) {
        SCOPED_TRACE(c.name);
        CharacterFrame world;
        UmpireEntity& killer = world.Create(Sheet(200), 1);
        UmpireEntity& dead = world.Create(Sheet(100), 2);
        VampiricSystem vampiric{{world.umpire, world.attack}};
        Extension::AddBuff(killer, InstanceId(1), std::make_shared<VampiricBuff>(c.addend, 0.1f), std::nullopt);
        world.Frame();
        // The frame puts the buff in force but may queue health changes of its own. Clearing them
        // leaves the kill's heal as the one entry.
        killer.healthModification().List->clear();
        AttackEntity& attack = *world.attack.CreateEntity();
        attack.AddApplicator(InstanceId(1));
        attack.AddTarget(InstanceId(2));
        dead.isDead(true);
        vampiric.Execute();
        ASSERT_EQ(Queued(killer).size(), 1u);
        EXPECT_NEAR(Queued(killer)[0], c.heal, 1e-3f);
    }
}

TEST_F(Vampiric, EveryAttackHealsItsAttackerAndMissingAttackersAreSkipped) {
    UmpireEntity& second = frame.Create(Sheet(100), 3);
    frame.Frame();
    Hit(1, 2);
    Hit(1, 2);
    Hit(3, 2);
    Hit(9, 2); // no Umpire entity
    Hit(1, 3); // another target
    // Creature 3 stays alive, so the attack on it adds nothing and attacker 1 ends with two heals,
    // not three.
    victim.isDead(true);
    rule.Execute();
    EXPECT_EQ(Queued(attacker).size(), 2u);
    EXPECT_EQ(Queued(second).size(), 1u);
}

TEST_F(Vampiric, ADeathCancelledInTheSameFrameHealsNobody) {
    frame.Frame();
    Hit(1, 2);
    victim.isDead(true);
    // The flag did change, but it is false again when the rule runs, and that value decides.
    victim.isDead(false);
    rule.Execute();
    EXPECT_TRUE(Queued(attacker).empty());
}

TEST_F(Vampiric, AnAttackOnItselfHealsTheDeadCreature) {
    frame.Frame();
    Hit(2, 2);
    victim.isDead(true);
    rule.Execute();
    EXPECT_EQ(Queued(victim).size(), 1u);
    EXPECT_TRUE(Queued(attacker).empty());
}

} // namespace

} // namespace VampiricTest
