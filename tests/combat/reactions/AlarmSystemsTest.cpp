// What a hit tells the creatures around it: stealth broken and heard, wariness raised, brains told,
// followers sent.

#include "ReactionWorld.h"
#include "ai/npc/keys/EAiType.h"
#include "combat/reactions/AttackAlarmSystems.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AlarmSystemsTest {
namespace {

using namespace ReactionTests;
using Ecs::Games::EAiType;

// The world is a base class, so its contexts, systems and helpers are used by name in the tests,
// and googletest builds a new fixture, and with it a new world, for each test.
class Alarms : public testing::Test, protected ReactionWorld {
protected:
    // A state machine is an entity of its own, tied to its creature by the owner id alone. A
    // creature can therefore have several, and the head flag tells which one is to be informed.
    FsmEntity& Brain(int owner, bool head) {
        FsmEntity& entity = *fsm.CreateEntity();
        entity.AddOwner(InstanceId(owner));
        entity.isHeadFsm(head);
        return entity;
    }
};

// Three hits on one target: by a hidden attacker, by one in plain sight and by an id without a
// body. Only the first loses its stealth and gains loudness; the last must pass without a fault.
TEST_F(Alarms, AStrikeOutOfStealthIsHeard) {
    Creature(1);
    Creature(2);
    Creature(3);
    Body(1).isStealth(true);
    Hit(1, 2, 1);
    Hit(3, 2, 1);
    Hit(40, 2, 1); // a trap: no body
    Frame();
    EXPECT_FALSE(Body(1).isStealth());
    ASSERT_TRUE(Body(1).hasLoudness());
    EXPECT_FLOAT_EQ(Body(1).loudness().Amount, 10.0f);
    EXPECT_FLOAT_EQ(Body(1).loudness().Radius, 2.0f);
    EXPECT_FALSE(Body(3).hasLoudness()) << "in plain sight nothing changes";
}

// The target already hears creature 9 at 0.3. The hit adds attacker 1 at 1.0 and lifts the maximum
// from 0.3 to 1.0, but the older entry keeps its value. Vision starts with an empty list and gets
// the same full entry.
TEST_F(Alarms, AHearingTargetGrowsFullyWaryOfItsAttacker) {
    Creature(1);
    Creature(2);
    Platform::InsertionOrderedMap<InstanceId, float> heard;
    heard.Set(InstanceId(9), 0.3f);
    Body(2).AddHearingWariness(0.3f, heard);
    Body(2).AddVisionWariness(0.0f, Platform::InsertionOrderedMap<InstanceId, float>());
    Player(5);
    Hit(1, 2, 1);
    Hit(2, 5, 1);
    Frame();
    const auto& hearing = Body(2).hearingWariness();
    EXPECT_FLOAT_EQ(hearing.Maximum, 1.0f);
    EXPECT_FLOAT_EQ(*hearing.List.Find(InstanceId(1)), 1.0f);
    EXPECT_FLOAT_EQ(*hearing.List.Find(InstanceId(9)), 0.3f);
    EXPECT_FLOAT_EQ(Body(2).visionWariness().Maximum, 1.0f);
    EXPECT_FLOAT_EQ(*Body(2).visionWariness().List.Find(InstanceId(1)), 1.0f);
    EXPECT_FALSE(Body(5).hasHearingWariness()) << "the player hears nothing this way";
}

// The head state machine is told for any type, even none, while the old type decides the mood:
// passive makes the body scared and vigilant, aggressive and neutral make it hostile.
TEST_F(Alarms, TheTargetsHeadBrainsAreToldAndOldStyleCreaturesReact) {
    struct AiCase {
        std::string name;
        bool hasType;
        EAiType type;
        bool scared, vigilant, hostile;
    };
    const std::vector<AiCase> cases{
        {"passive", true, EAiType::Passive, true, true, false},
        {"aggressive", true, EAiType::Aggressive, false, false, true},
        {"neutral", true, EAiType::Neutral, false, false, true},
        {"no old type", false, EAiType::Player, false, false, false},
    };
    int id = 2;
    Creature(1);
    for (const AiCase& c : cases) {
        SCOPED_TRACE(c.name);
        Creature(id);
        Body(id).isFsmBrain(true);
        // Without a type the component is left out altogether, so the enum value in that row is
        // never read.
        if (c.hasType) Body(id).AddObsoleteAiType(c.type);
        FsmEntity& head = Brain(id, true);
        FsmEntity& other = Brain(id, false);
        Hit(1, id, 1);
        // Runs this one system by itself, so the flags checked are its own work. The Frame at the
        // end of the loop then consumes the hit before the next case.
        fsmAttacked.Execute();
        EXPECT_TRUE(head.isFsmAttacked());
        EXPECT_FALSE(other.isFsmAttacked());
        EXPECT_EQ(Body(id).isScared(), c.scared);
        EXPECT_EQ(Body(id).isVigilant(), c.vigilant);
        EXPECT_EQ(Body(id).isHostile(), c.hostile);
        Frame();
        // Gives each case a creature of its own, 2, 12, 22 and 32, so flags set in one case cannot
        // show up in the next.
        id += 10;
    }

    // A body that is no brain tells none of its state machines.
    Creature(90);
    FsmEntity& lone = Brain(90, true);
    Hit(1, 90, 1);
    Frame();
    EXPECT_FALSE(lone.isFsmAttacked());
}

// Of the three followers, 3 is a brain and learns the target's id, 4 has a head state machine but
// is no brain and learns nothing, and 55 has no body at all and has to be passed over.
TEST_F(Alarms, FollowersLearnWhomTheirSeniorAttacked) {
    Creature(1);
    Creature(2);
    Creature(3);
    Creature(4);
    Body(1).AddSubordinates(std::vector<InstanceId>{InstanceId(3), InstanceId(4), InstanceId(55)});
    Body(3).isFsmBrain(true);
    FsmEntity& follower = Brain(3, true);
    FsmEntity& notABrain = Brain(4, true);
    Hit(1, 2, 1);
    seniorAttacked.Execute();
    ASSERT_TRUE(follower.hasFsmSeniorAttacked());
    EXPECT_EQ(follower.fsmSeniorAttacked().Target, InstanceId(2));
    EXPECT_FALSE(notABrain.hasFsmSeniorAttacked());
    // Runs the whole chain with the bodiless follower still listed, which must not fail.
    Frame();
}

} // namespace

} // namespace AlarmSystemsTest
