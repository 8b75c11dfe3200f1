// Wear from hits: what the armour absorbs spread over the worn pieces, and the attacker's weapon.

#include "ReactionWorld.h"

#include "combat/attack/AttackHelper.h"
#include "combat/reactions/AttackWearSystems.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/clothes/ClothItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WearSystemsTest {
namespace {

using namespace ReactionTests;
using ::Storekeeper::Clothes::ClothParameter;
using ::Storekeeper::Clothes::EClothParameter;

// Checks how much durability a hit takes from the target's worn pieces and from the attacker's
// weapon. Each test gets its own fight through the inherited world: it makes creatures, dresses or
// arms them, queues hits, then runs a frame and reads the durability left. Hits do nothing until
// the frame, so everything about a hit is set before it. Pieces and weapons start at 100
// durability.
class Wear : public testing::Test, protected ReactionWorld {};

TEST_F(Wear, TheAbsorbedShareIsSpreadOverTheWornPieces) {
    Creature(1);
    Creature(2);
    // The attack entry is passed over and the second defense entry ignored, so the coat gives 300
    // and the boots 200. The hat gives none but still takes an equal share: 6 / 3 = 2 each. The
    // empty cell takes no share.
    ItemsEntity& coat = Worn(2, {{EClothParameter::Attack, 900.0f, 0.0f},
                                 {EClothParameter::Defense, 300.0f, 0.0f},
                                 {EClothParameter::Defense, 5000.0f, 0.0f}});
    ItemsEntity& boots = Worn(2, {{EClothParameter::Defense, 200.0f, 0.0f}});
    ItemsEntity& hat = Worn(2, {});
    EmptyClothCell(2);
    EXPECT_FLOAT_EQ(DamageClothSystem::DefenseOf(coat), 300.0f) << "the first defense entry";
    EXPECT_FLOAT_EQ(DamageClothSystem::DefenseOf(hat), 0.0f);

    Hit(1, 2, 12);
    Frame();
    // 500 defense absorbs half of 12, spread over the three pieces worn.
    for (ItemsEntity* piece : {&coat, &boots, &hat}) EXPECT_FLOAT_EQ(piece->durability().Value, 98.0f);
}

TEST_F(Wear, ArmourAbsorbsAtMostTheWholeHit) {
    Creature(1);
    Creature(2);
    ItemsEntity& plate = Worn(2, {{EClothParameter::Defense, 4000.0f, 0.0f}});
    Hit(1, 2, 12);
    Frame();
    // The absorbed part is capped at the hit's 12, so 100 - 12 = 88 even with 4000 defense.
    EXPECT_FLOAT_EQ(plate.durability().Value, 88.0f);
}

TEST_F(Wear, TrueDamageAndBareCreaturesWearNothing) {
    Creature(1);
    Creature(2);
    Creature(3);
    ItemsEntity& coat = Worn(2, {{EClothParameter::Defense, 500.0f, 0.0f}});
    EmptyClothCell(3);
    helper.DealTrueDamage(InstanceId(2), 10.0f);
    Hit(1, 3, 10); // only an empty cell
    Hit(1, 4, 10); // no container at all
    Frame();
    EXPECT_FLOAT_EQ(coat.durability().Value, 100.0f);
    // All three attacks are gone after the frame, including those that found nothing to wear.
    EXPECT_EQ(Attacks(), 0);
}

TEST_F(Wear, TheWeaponInHandWearsWithEveryStrike) {
    struct StrikeCase {
        std::string name;
        bool execution;
        bool missed;
        bool trueDamage;
        float durability;
    };
    const std::vector<StrikeCase> cases{
        {"a strike", false, false, false, 98.0f},
        {"an execution", true, false, false, 93.0f},
        {"a miss", false, true, false, 98.0f},
        {"true damage", false, false, true, 100.0f},
    };
    int id = 1;
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id);
        Creature(id + 1);
        // An execution costs 7 instead of the usual 2, not on top of it: 100 - 7 = 93.
        ItemsEntity& knife = Wield(id, EWeaponType::Melee, 2.0f, 7.0f);
        AttackEntity& hit = Hit(id, id + 1, 5);
        hit.isExecution(c.execution);
        hit.isMissed(c.missed);
        if (c.trueDamage) hit.ReplaceDamageType(Ecs::Umpire::EDamageType::True);
        Frame();
        EXPECT_FLOAT_EQ(knife.durability().Value, c.durability);
        // Keeps the pairs apart: 1 and 2, then 11 and 12, so no case meets an earlier weapon.
        id += 10;
    }
}

TEST_F(Wear, AnEmptyHandOrATrapWearsNoWeapon) {
    Creature(1);
    Creature(2);
    Hit(1, 2, 5);
    // No creature has id 30, so this attacker has no hand to look in.
    Hit(30, 2, 5);
    Frame();
    EXPECT_EQ(Records(2).size(), 2u);
}

} // namespace

} // namespace WearSystemsTest
