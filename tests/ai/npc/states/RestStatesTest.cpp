// Sleep, waking, captivity and death.

#include "StatesWorld.h"

#include "ai/npc/states/RestStates.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/CreatureMath.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace {

// Calls Enter and Exit of the sleeping, waking, immobilized and dead states directly, with no
// brain update in between, and reads the outcome from the entities they share. The fixture builds
// one creature with its brain and a state entity without settings inside a StatesWorld, and
// helpers add the health bars and structures that the states find by owner, id or name. Effects
// are spread over the creature, its umpire sheet, canvas elements, structures and commands, so a
// test usually sets a flag or component first and then checks that the state cleared, kept or
// restored it.
Ecs::Umpire::DamageApplied DealtBy(InstanceId applicator) {
    Ecs::Umpire::DamageApplied record;
    record.Applicator = applicator;
    record.Damage = 10.0f;
    return record;
}

using Ecs::Humans::Enums::EHumanAnimatorLongAction;
using Ecs::WorldCanvas::EWorldCanvasUiType;

class RestStatesTest : public testing::Test {
protected:
    // The body runs after the members below are built, so the world's animation table can be
    // filled here. Sleeping gets all three clips and Fear lacks the third, which is the gap the
    // waking test without an end clip relies on.
    RestStatesTest() {
        clips = {AnyClip(0), AnyClip(1), AnyClip(2)};
        // The three positions matter: falling asleep takes the first clip as Enter and the second
        // as Loop, and waking up plays the third.
        world.longAnimations.entries[EHumanAnimatorLongAction::Sleeping] = {EHumanAnimatorLongAction::Sleeping,
                                                                            clips[0], clips[1], clips[2]};
        world.longAnimations.entries[EHumanAnimatorLongAction::Fear] = {EHumanAnimatorLongAction::Fear, clips[0],
                                                                        clips[1], nullptr};
    }

    // Each call makes a separate clip object, so the tests compare with the references kept in
    // clips instead of calling this again.
    static Ecs::Games::AnimationClipRef AnyClip(std::size_t index) {
        Platform::Anim::AnimationClipData data;
        data.name = "Clip." + std::to_string(index);
        data.length = 1.0f;
        return std::make_shared<const Platform::Anim::AnimationClip>(data);
    }

    // Owner and element type are both needed for the bar to be found: an element of the same owner
    // with another type is left alone when the bar's visibility changes.
    WorldCanvasEntity& HealthBar(const GameEntity& owner) {
        WorldCanvasEntity& bar = *world.worldCanvas.CreateEntity();
        bar.AddOwner(owner.id().Value);
        bar.AddElementType(EWorldCanvasUiType::HealthBar);
        return bar;
    }
    // A sleeper's bar is hidden outright, by the element's own flag, which the bar's floor and
    // visibility updates never rewrite.
    static bool Shown(const WorldCanvasEntity& bar) { return bar.isVisible(); }

    // The name lets a creature's spawn point find the structure, while the id lets a captive's
    // capturer find it.
    StructureEntity& Structure(int id, const std::string& name) {
        StructureEntity& structure = *world.structures.CreateEntity();
        structure.AddId(InstanceId(id));
        structure.AddName(name);
        return structure;
    }

    // Members are built in the order written: agent, brain and state come out of the world, so it
    // has to stay above them.
    StatesWorld world;
    std::vector<Ecs::Games::AnimationClipRef> clips;
    GameEntity& agent = world.Creature(1, {3.0f, 0.0f, 2.0f});
    FsmEntity& brain = world.Brain(agent);
    // A null reference adds no settings component, and the states driven here run without one.
    FsmStateEntity& state = world.State(nullptr);
};

// Asleep -----------------------------------------------------------------------------------------

TEST_F(RestStatesTest, ASleeperIsBlindWithoutPushForceOrHealthBarAndWakesWithSightBack) {
    // Sleeping reads the start animation from the creature itself, whereas waking, further down,
    // reads it from the structure at the spawn point.
    agent.AddStartLongAnimationOnSpawn(EHumanAnimatorLongAction::Sleeping, true);
    agent.AddPushForce(0.5f);
    WorldCanvasEntity& bar = HealthBar(agent);
    // Raised by hand because Creature() leaves the flag alone, and without it the check after
    // Enter could not show that falling asleep clears it.
    world.Sheet(agent).isExecutable(true);

    world.sleeping.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isSleeping());
    EXPECT_EQ(agent.animationClipLoop().Enter, clips[0]);
    EXPECT_EQ(agent.animationClipLoop().Loop, clips[1]);
    EXPECT_FALSE(world.Sheet(agent).isExecutable());
    EXPECT_FALSE(agent.hasPushForce());
    EXPECT_FLOAT_EQ(agent.vision().Angle, 0.0f);
    EXPECT_FLOAT_EQ(agent.vision().Distance, 0.0f);
    EXPECT_FLOAT_EQ(agent.vision().ReactionTime, 0.0f);
    EXPECT_FLOAT_EQ(agent.vision().CooldownTime, 0.0f);
    EXPECT_FALSE(Shown(bar));

    world.sleeping.Exit(brain, state, agent);
    EXPECT_TRUE(agent.isVigilant());
    EXPECT_TRUE(Shown(bar));
    EXPECT_FALSE(agent.hasAnimationClipLoop());
    // The distance of 15 and the angle of 120 are the values Parameters() gives every creature of
    // the world, so sight returns to the creature's own figures and not to arbitrary defaults.
    EXPECT_FLOAT_EQ(agent.vision().Distance, 15.0f);
    EXPECT_FLOAT_EQ(agent.vision().Angle, 120.0f);
    EXPECT_FALSE(agent.hasPushForce()) << "the push force comes back with waking up";
    EXPECT_FALSE(world.Sheet(agent).isExecutable()) << "and the execution flag with the turn to the enemy";
}

// Both the bar and the start animation are optional. Their absence must neither stop Enter from
// setting the sleeping flag nor Exit from making the creature vigilant.
TEST_F(RestStatesTest, ASleeperWithoutHealthBarOrStartAnimationStillSleeps) {
    world.sleeping.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isSleeping());
    EXPECT_FALSE(agent.hasAnimationClipLoop());
    world.sleeping.Exit(brain, state, agent);
    EXPECT_TRUE(agent.isVigilant());
}

// Needs only contexts, so it skips the fixture. Label and bar share owner 1 and differ in element
// type, which shows that the change matches on both.
TEST(HealthBarVisibilityTest, OnlyTheOwnersHealthBarChanges) {
    ::Contexts contexts;
    WorldCanvasContext& canvas = contexts.worldCanvas();
    WorldCanvasEntity& label = *canvas.CreateEntity();
    label.AddOwner(InstanceId(1));
    label.AddElementType(EWorldCanvasUiType::SpeakMessage);
    WorldCanvasEntity& bar = *canvas.CreateEntity();
    bar.AddOwner(InstanceId(1));
    bar.AddElementType(EWorldCanvasUiType::HealthBar);
    // The label starts visible so that hiding the bar would be noticed if it also reached the
    // label.
    label.isVisible(true);
    Ecs::WorldCanvas::WorldCanvasExtensions::ChangeHealthBarVisibility(canvas, InstanceId(1), true);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.hasFlags()) << "the Visible bit is the floor and visibility updates' own";
    Ecs::WorldCanvas::WorldCanvasExtensions::ChangeHealthBarVisibility(canvas, InstanceId(1), false);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(label.isVisible());
    // Owner 2 has no element at all. The bar was hidden just before, so a match on type alone
    // would show it again.
    Ecs::WorldCanvas::WorldCanvasExtensions::ChangeHealthBarVisibility(canvas, InstanceId(2), true);
    EXPECT_FALSE(bar.isVisible());
}

// Waking -----------------------------------------------------------------------------------------

TEST_F(RestStatesTest, WakingPlaysTheSpawnPointsEndClipAndAddsThePushForceOnce) {
    // The clip is found in steps: the creature's spawn point "Bed" names this structure, the
    // structure's start animation is Sleeping, and the third clip of that table entry is the one
    // to play.
    StructureEntity& bed = Structure(70, "Bed");
    bed.AddStartLongAnimationOnSpawn(EHumanAnimatorLongAction::Sleeping, true);
    agent.AddSpawnPoint("Bed");
    world.wakingUp.Enter(brain, state, agent);
    EXPECT_EQ(agent.animationClip().Name, "WakingUp");
    EXPECT_EQ(agent.animationClip().Clip, clips[2]);

    // Creature() adds no push force, so this first Exit has to add it, taking the 0.5 from the
    // Mutant row in Tables().
    world.wakingUp.Exit(brain, state, agent);
    EXPECT_TRUE(agent.isWokeUp());
    EXPECT_FLOAT_EQ(agent.pushForce().Value, 0.5f) << "the row's push force";
    // Leaving replaces the clip with one named "Stop" that holds a null clip. The component itself
    // stays on the creature.
    EXPECT_EQ(agent.animationClip().Name, "Stop");
    EXPECT_EQ(agent.animationClip().Clip, nullptr);
    // 0.2 differs from the row's 0.5, so a second Exit that overwrote the value would be caught.
    agent.ReplacePushForce(0.2f);
    world.wakingUp.Enter(brain, state, agent);
    world.wakingUp.Exit(brain, state, agent);
    EXPECT_FLOAT_EQ(agent.pushForce().Value, 0.2f) << "a push force already there stays";
}

TEST_F(RestStatesTest, WakingWithoutEndClipOrSpawnStructurePlaysNothing) {
    StructureEntity& floor = Structure(71, "Floor");
    floor.AddStartLongAnimationOnSpawn(EHumanAnimatorLongAction::Fear, false);
    // Two ways to end up without a clip: "Floor" exists but its Fear entry has a null third clip,
    // and "Nowhere" matches no structure. Exit is left out because it would put the "Stop" clip on
    // the creature and spoil the check in the second pass.
    for (const char* point : {"Floor", "Nowhere"}) {
        agent.ReplaceSpawnPoint(point);
        world.wakingUp.Enter(brain, state, agent);
        EXPECT_FALSE(agent.hasAnimationClip()) << point;
    }
}

// Captive ----------------------------------------------------------------------------------------

TEST_F(RestStatesTest, ACaptiveStandsOnTheHoldingPlaceWithoutSensesCommandsOrTeam) {
    // Place and angle both differ from the creature's start at (3, 0, 2) with angle 0, so the move
    // and the turn can each be told from doing nothing.
    Platform::Engine::SceneObject& holding = world.physics.Object("Hold", {7.0f, 0.0f, 3.0f});
    holding.LocalRotation(Ecs::Games::CreatureMath::Yaw(135.0f));
    StructureEntity& cage = Structure(80, "Cage");
    // The path runs from the creature's capturer id to structure 80 and from there to the scene
    // object whose place and yaw the captive takes over.
    cage.AddCapturedNpcTransform(holding.GetRef());
    agent.AddCapturer(cage.id().Value);
    // From here to the command, the creature is given what Enter must take away. Vision, movement
    // desire and the like need no line, since Creature() has added them already.
    agent.isAttacks(true);
    agent.AddAttackTarget(InstanceId(9));
    agent.AddPushForce(0.5f);
    agent.isFsm(true);
    Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, agent.id().Value, Plan::EActionType::Goto);

    world.immobilized.Enter(brain, state, agent);
    EXPECT_FALSE(agent.isAttacks());
    EXPECT_FALSE(agent.hasAttackTarget());
    EXPECT_EQ(agent.team().Value, ETeam::Unselectable);
    EXPECT_FALSE(agent.hasVision());
    EXPECT_FALSE(agent.hasVisionList());
    EXPECT_FALSE(agent.hasMovementDesire());
    EXPECT_FALSE(agent.hasPushForce());
    EXPECT_FALSE(agent.isFsm());
    EXPECT_FALSE(Ecs::Handlers::CommandContextExtensions::HasAnyCommand(world.commands, agent.id().Value));
    EXPECT_NEAR(agent.position().Vector.x, 7.0f, 1e-5f);
    EXPECT_NEAR(agent.position().Vector.z, 3.0f, 1e-5f);
    EXPECT_NEAR(agent.rotation().Angle, 135.0f, 1e-3f);
}

// Only the placement depends on a captor. Without one the position stays as it was, yet the team
// still changes.
TEST_F(RestStatesTest, ACaptiveWithoutCaptorStaysWhereItIs) {
    world.immobilized.Enter(brain, state, agent);
    EXPECT_EQ(agent.position().Vector, (Vector3{3.0f, 0.0f, 2.0f}));
    EXPECT_EQ(agent.team().Value, ETeam::Unselectable);
}

// Dead -------------------------------------------------------------------------------------------

TEST_F(RestStatesTest, DeathSwitchesTheBrainOffDropsCommandsAndThrowsTheBodyFromTheKiller) {
    // The killer stands away from the victim, so a ragdoll target taken from the killer cannot be
    // mistaken for the fallback to the victim's own position.
    GameEntity& killer = world.Player({9.0f, 0.0f, 4.0f});
    StructureEntity& point = Structure(90, "Spawn.1");
    point.isOccupied(true);
    agent.AddSpawnPoint("Spawn.1");
    agent.isAttacks(true);
    agent.isFsm(true);
    agent.isExecuted(true);
    Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, agent.id().Value, Plan::EActionType::Goto);
    auto records = std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>();
    // Id 4242 belongs to no entity and comes first. Picking the first record instead of the last
    // would therefore miss the killer.
    records->push_back(DealtBy(InstanceId(4242)));
    records->push_back(DealtBy(killer.id().Value));
    world.Sheet(agent).AddAppliedDamage(records);

    world.dead.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isDead());
    EXPECT_FALSE(agent.isAttacks());
    EXPECT_FALSE(agent.isFsm());
    EXPECT_FALSE(agent.isExecuted());
    // Two switches are involved: the creature's own Fsm flag and the brain entity's Active flag.
    // Death has to clear both.
    EXPECT_FALSE(brain.isActive());
    EXPECT_FALSE(Ecs::Handlers::CommandContextExtensions::HasAnyCommand(world.commands, agent.id().Value));
    EXPECT_FALSE(point.isOccupied());
    EXPECT_FALSE(agent.hasVision()) << "a dead enemy loses its senses";
    EXPECT_EQ(agent.ragdoll().Value, Ecs::Games::ERagdollState::Enabled);
    EXPECT_EQ(agent.ragdollTargetPosition().Value, killer.position().Vector) << "the last record's attacker";
    EXPECT_FALSE(agent.hasAnimationClip()) << "no animation player, no death clip";
}

// The scripted integer 0 selects the first death clip, so the list must not be empty before it is
// indexed. A default-made player reference is enough, because the component's presence is what
// makes the clip play.
TEST_F(RestStatesTest, ACreatureWithAnAnimationPlayerPlaysADeathClip) {
    ASSERT_FALSE(world.shortAnimations.Deaths().empty());
    agent.AddAnimationPlayer(Ecs::Games::AnimationPlayerRef{});
    world.random.PushInt(0);
    world.dead.Enter(brain, state, agent);
    EXPECT_EQ(agent.animationClip().Name, "Death");
    EXPECT_EQ(agent.animationClip().Clip, world.shortAnimations.Deaths()[0]);
}

// The counterpart of the enemy's death above: on the Player team the creature still dies, but it
// keeps its vision and its spawn point stays occupied.
TEST_F(RestStatesTest, APlayerTeamCreatureKeepsItsSensesAndItsPlace) {
    agent.ReplaceTeam(ETeam::Player);
    StructureEntity& point = Structure(90, "Spawn.1");
    point.isOccupied(true);
    agent.AddSpawnPoint("Spawn.1");
    world.dead.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isDead());
    EXPECT_TRUE(agent.hasVision());
    EXPECT_TRUE(point.isOccupied());
}

// Each pass uses a fresh victim, since Enter has already killed the previous one. Creature 2 has
// no damage records at all; creature 3 has one whose applicator 4242 resolves to nobody. Both fall
// back to the victim's own position.
TEST_F(RestStatesTest, ADeathWithoutRecordsOrWithAVanishedKillerFallsWhereItLies) {
    for (bool vanished : {false, true}) {
        GameEntity& victim = world.Creature(vanished ? 3 : 2, {vanished ? 5.0f : 4.0f, 0.0f, 1.0f});
        if (vanished) {
            auto records = std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>();
            records->push_back(DealtBy(InstanceId(4242)));
            world.Sheet(victim).AddAppliedDamage(records);
        }
        world.dead.Enter(world.Brain(victim), state, victim);
        EXPECT_EQ(victim.ragdollTargetPosition().Value, victim.position().Vector) << vanished;
    }
}

} // namespace
} // namespace NpcStatesTests
