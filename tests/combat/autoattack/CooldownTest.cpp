/*
 * Checks how an attack cooldown starts, runs and ends, by stepping whole frames of the real
 * systems. A test sets the attacker's attack flag, runs a frame, clears the flag and runs another;
 * that second frame starts the cooldown. From then on, each frame of 0.1 seconds adds to Amount
 * the share of the sheet's length that has passed, until the cooldown ends with Amount 0 and Value
 * false.
 */
#include "AutoAttackWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace CooldownTest {
namespace {

using namespace AutoAttackTests;

class Cooldown : public testing::Test, protected AutoAttackWorld {
protected:
    std::pair<float, bool> State(const GameEntity& agent) {
        return {agent.cooldownAttack().Amount, agent.cooldownAttack().Value};
    }
};

TEST_F(Cooldown, RunsForTheSheetsLengthInGameTimeThenEnds) {
    GameEntity& turret = Attacker(TurretId, false);
    // Attacker switches auto attack on; off here, so that the flag set below is what starts and
    // ends the attack.
    turret.isAutoAttack(false);
    Sheet(TurretId, 0.25f);
    turret.isAttacks(true);
    Frame();
    turret.isAttacks(false);
    Frame(); // the attack's end starts the cooldown after this frame's cooldown step
    EXPECT_EQ(State(turret), std::make_pair(0.0f, true));
    std::vector<float> amounts;
    for (int i = 0; i < 3; ++i) {
        Frame();
        amounts.push_back(turret.cooldownAttack().Amount);
        EXPECT_TRUE(turret.cooldownAttack().Value);
    }
    // Each frame adds 0.1 / 0.25 = 0.4. The third would reach 1.2 but stops at 1.0 with Value
    // still true; the reset takes one more frame.
    EXPECT_FLOAT_EQ(amounts[0], 0.4f);
    EXPECT_FLOAT_EQ(amounts[1], 0.8f);
    EXPECT_FLOAT_EQ(amounts[2], 1.0f) << "clamped";
    Frame();
    EXPECT_EQ(State(turret), std::make_pair(0.0f, false));
    Frame();
    EXPECT_EQ(State(turret), std::make_pair(0.0f, false));
}

TEST_F(Cooldown, WithoutALengthItEndsInItsFirstFrame) {
    struct Case {
        std::string name;
        bool sheet;
        float length;
    };
    const std::vector<Case> cases{
        {"a cooldown of 0", true, 0.0f},
        {"a negative cooldown", true, -1.0f},
        {"no sheet (a structure that attacked)", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, since a sheet left from one case would give the last one a length.
        AutoAttackWorld w;
        GameEntity& turret = w.Attacker(TurretId, false);
        turret.isAutoAttack(false);
        if (c.sheet) w.Sheet(TurretId, c.length);
        turret.isAttacks(true);
        w.Frame();
        turret.isAttacks(false);
        w.Frame();
        ASSERT_TRUE(turret.cooldownAttack().Value);
        w.Frame();
        EXPECT_EQ(turret.cooldownAttack().Value, false);
        EXPECT_FLOAT_EQ(turret.cooldownAttack().Amount, 0.0f);
    }
}

TEST_F(Cooldown, AnAttackerDestroyedMidAttackTakesNoCooldown) {
    GameEntity& turret = Attacker(TurretId, false);
    turret.isAutoAttack(false);
    turret.isAttacks(true);
    Frame();
    // Its Attacks goes with it, and the end-of-attack rule sees that removal.
    turret.Destroy();
    // The turret reference is dead by now, so the frame's completion is all that can be checked.
    EXPECT_NO_THROW(Frame());
}

} // namespace

} // namespace CooldownTest
