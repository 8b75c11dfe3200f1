/*
 * Drives the systems that follow a player's execution of a victim: the finishing attack, the
 * survivor's revival, the player's return to walkable ground and the close-up camera. Except for
 * the revival, they react to a change of the victim's executed flag, so a test raises it, builds
 * or runs the system, clears it and executes again to see the result. The revival follows a new
 * damage record on the victim's sheet instead. A body in the game context and its sheet in the
 * umpire context are paired by the same number as id. Worlds are built afresh for each case, so
 * nothing carries over from one to the next.
 */
#include "combat/CombatWorld.h"

#include "combat/attack/AttackHelper.h"
#include "combat/execution/ExecutionCameraSystems.h"
#include "combat/execution/ExecutionSystems.h"
#include "creatures/views/GameBehaviours.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/anim/AnimationClip.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavigationService.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "support/nav/TwoIslands.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CombatTests {
namespace {

using Ecs::Combat::AgentExecutionReviveSystem;
using Ecs::Combat::AgentIsExecutionCompleteSystem;
using Ecs::Combat::ReturnPlayerAfterExecutionCompleteSystem;
using Ecs::Humans::Enums::EHumanAnimatorAction;

// The same number names the body in the game context and the sheet in the umpire context; giving
// them different ids would break the pairing the systems look up.
constexpr int Player = 1;
constexpr int Victim = 2;

// Every action's clip is one short clip named after nothing in particular.
class OneClip final : public Ecs::Games::IAnimationsDatabase {
public:
    // The action is ignored and the same shared clip comes back for any key, so a test can tell
    // that a clip was asked for and used, but not that the right action was requested.
    Ecs::Games::AnimationClipRef Get(const EHumanAnimatorAction&) const override { return clip; }
    Ecs::Games::AnimationClipRef clip = std::make_shared<const Platform::Anim::AnimationClip>(
        Platform::Anim::AnimationClipData{"Clip.Revive", 1.0f, false, {}, {}});
};

// The player behind a victim in the middle of its finishing blow, knife in hand and in stealth.
struct Execution {
    // The members are initialised in declaration order: the world first, then the references taken
    // from it, then the system. The body of the constructor raises the executed flag only after
    // the system exists, and the final Execute uses that change up, so a test starts from a
    // running execution with nothing pending.
    Execution()
        : player(world.Creature(Player, {0, 0, 0})), victim(world.Creature(Victim, {0, 0, 2})),
          knife(world.Wield(player, EWeaponType::Melee, true)), victimSheet(world.Sheet(Victim)) {
        world.Sheet(Player);
        player.isPlayer(true);
        player.isStealth(true);
        victimSheet.isExecutable(true);
        victim.isExecuted(true);
        complete.Execute(); // what was set before the test is not a completion
    }

    // Copies the entity pointers out of the context so that a test can count and index them. The
    // context still owns the attacks, so the pointers are good only while the scene lives and the
    // attacks are not cleaned up.
    std::vector<AttackEntity*> Attacks() {
        std::vector<AttackEntity*> made;
        for (AttackEntity* attack : world.attack.GetEntities()) made.push_back(attack);
        return made;
    }

    // Must stay the first member: the references below are taken from it and the system is built
    // from its contexts, and being first it is also destroyed last.
    CombatWorld world;
    GameEntity& player;
    GameEntity& victim;
    ItemsEntity& knife;
    UmpireEntity& victimSheet;
    AgentIsExecutionCompleteSystem complete{{world.attacks, world.umpire, world.game}};
};

// The sheet gives 10 x 1.5 = 15 for a melee strike, and x4 for the execution makes 60. The number
// is the same whether or not the helper has judged the strike an execution, so the multiplier has
// to be applied exactly once on both paths: twice would give 240, not at all 15.
TEST(ExecutionComplete, TheBlowIsFlaggedCarriesTheWeaponAndIsMultipliedOnce) {
    struct Case {
        const char* name;
        bool stealth; // the helper judges an execution only in stealth
        bool victimDies;
        float power;
    };
    // Sheet: attack 10, melee 1.5, stealth x4.
    const Case cases[] = {
        {"judged an execution", true, false, 60},
        {"judged none, out of stealth", false, false, 60},
        {"the victim died meanwhile", true, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Execution scene;
        scene.player.isStealth(c.stealth);
        if (c.victimDies) scene.victimSheet.isDead(true);
        scene.world.random.PushFloat(0.99f); // no critical for the strike the helper does not judge one
        // Clearing the flag is the completion. The constructor's Execute saw it raised, so this is
        // the one change the next Execute has to answer.
        scene.victim.isExecuted(false);
        scene.complete.Execute();
        const auto attacks = scene.Attacks();
        // Fatal on purpose, because the first element is dereferenced right after.
        ASSERT_EQ(attacks.size(), 1u);
        const AttackEntity& blow = *attacks[0];
        EXPECT_TRUE(blow.isExecution());
        EXPECT_FLOAT_EQ(blow.power().Amount, c.power);
        ASSERT_TRUE(blow.hasWeapon());
        // Compares the id of the item instance, so a blow that carried another weapon of the same
        // type would fail here.
        EXPECT_EQ(blow.weapon().Item.Id, scene.knife.itemInstanceId().Value.Id);
        EXPECT_EQ(blow.target().Id, InstanceId(Victim));
    }
}

// Each case takes away one thing the finishing attack is built from: the player flag, the active
// weapon or the player's sheet. The system then has to make no attack and log one error, without
// throwing.
TEST(ExecutionComplete, AnExecutionEndingWithoutThePlayersPartsIsSkipped) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // case that needs to capture would need another type here.
        void (*take)(Execution&);
    };
    const Case cases[] = {
        {"no player", [](Execution& s) { s.player.isPlayer(false); }},
        {"no weapon", [](Execution& s) { s.player.RemoveWeaponActive(); }},
        {"no sheet", [](Execution& s) { GetEntityWithId(s.world.umpire, InstanceId(Player))->Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Execution scene;
        c.take(scene);
        // Opened after the part is taken away, so errors logged during the set-up or the removal
        // are not counted.
        Platform::LogCapture log;
        scene.victim.isExecuted(false);
        scene.complete.Execute();
        EXPECT_TRUE(scene.Attacks().empty());
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    }
}

// A victim with its state machine flag off and an empty damage list. A revival shows as that flag
// coming back on, together with the animation clip.
struct Revival {
    Revival() {
        victim.isFsm(false);
        sheet.AddAppliedDamage(std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>());
        // Runs once over the freshly added empty list, so that what a test sees later comes from
        // the blow it adds and not from this set-up.
        revive.Execute();
    }

    // Appends to a copy of the list and puts the copy in with Replace, so the change goes through
    // the component. Pushing into the existing list would alter the data without replacing the
    // component the system watches.
    void Blow(bool execution) {
        auto records = std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>(*sheet.appliedDamage().List);
        Ecs::Umpire::DamageApplied record;
        record.IsExecution = execution;
        record.Damage = 5;
        records->push_back(record);
        sheet.ReplaceAppliedDamage(records);
    }

    CombatWorld world;
    GameEntity& victim = world.Creature(Victim, {0, 0, 2});
    UmpireEntity& sheet = world.Sheet(Victim);
    OneClip clips;
    // Declared after the world and the clips because it is built from both.
    AgentExecutionReviveSystem revive{{world.game, clips, world.time}, world.umpire};
};

// Revival needs two things at once: a new record marked as an execution and a sheet that is not
// dead. The second row fails the life condition and the third the execution mark, so each is
// tested apart from the other.
TEST(ExecutionRevive, ASurvivorGetsUpAndAKilledOneDoesNot) {
    struct Case {
        const char* name;
        bool execution;
        bool killed;
        bool revived;
    };
    const Case cases[] = {
        {"survived its execution", true, false, true},
        {"killed by it", true, true, false},
        {"an ordinary hit", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Revival scene;
        // Set before the blow is recorded, so the system already finds the death when it handles
        // the new record.
        scene.sheet.isDead(c.killed);
        scene.Blow(c.execution);
        scene.revive.Execute();
        EXPECT_EQ(scene.victim.isFsm(), c.revived);
        // The presence check comes first since a creature that was not revived may have no clip
        // component to read. The name compared is the component's own, not the "Clip.Revive" of
        // the clip in the database.
        EXPECT_EQ(scene.victim.hasAnimationClip() && scene.victim.animationClip().Name == "Revive", c.revived);
    }
}

// The sheet outlives the body here, so the record still arrives but its id leads to no game
// entity. After Destroy the victim reference must not be used, and the blow touches the sheet
// alone.
TEST(ExecutionRevive, ASheetWithoutABodyIsSkipped) {
    Revival scene;
    scene.victim.Destroy();
    scene.Blow(true);
    scene.revive.Execute(); // nothing to revive, and no fault
    SUCCEED();
}

// The two islands: the 40 m square around the origin and a small one beyond x = 21.
struct Ground {
    // The order matters: the mesh is loaded, the service is stepped, and then it is handed over as
    // the active one, so the path helpers work with a mesh that is already in place. The physics
    // world is declared before the service, which takes its host and layers.
    Ground() : service(std::make_unique<Platform::Nav::NavigationService>(physics.host, physics.Physics().Layers())) {
        // Reports a refused mesh without leaving the constructor, as the fatal ASSERT macros
        // return from the function and cannot be used in one.
        if (!service->LoadCache(Support::Nav::TwoIslands)) ADD_FAILURE() << "the test mesh was refused";
        service->Step();
        active.Service(service.get());
    }
    Support::Physics::TestWorld physics;
    std::unique_ptr<Platform::Nav::NavigationService> service;
    // Receives a raw pointer while the unique_ptr above keeps ownership. Being declared after the
    // service, it is destroyed before it.
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions paths{active};
};

// Two questions decide the outcome. If the victim's spot cannot be reached from the stored one,
// the player returns to the stored spot: 23 and 0 lie on different islands. Otherwise the line
// from victim to player is followed: from 19 towards 23 it leaves the ground at 19.5, since the
// square ends at 20 and the walkable part half a metre earlier, and the player is put there.
TEST(ExecutionReturn, ThePlayerGoesBackOntoWalkableGround) {
    struct Case {
        const char* name;
        Vector3 stored;
        Vector3 victim;
        Vector3 player;
        Vector3 expected;
    };
    const Case cases[] = {
        {"a clear line: the player stays", {0, 0, -5}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}},
        {"the victim's spot unreachable: back to the stored spot", {23, 0, 0}, {0, 0, 0}, {1, 0, 0}, {23, 0, 0}},
        // The graph line stops at the walkable edge, half a metre inside the square.
        {"a blocked line: to where it leaves the ground", {0, 0, 5}, {19, 0, 0}, {23, 0, 0}, {19.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground ground;
        CombatWorld world;
        GameEntity& player = world.Creature(Player, c.player);
        player.isPlayer(true);
        player.AddPreviousPosition(c.stored, 0.0f);
        GameEntity& victim = world.Creature(Victim, c.victim);
        victim.isExecuted(true);
        ReturnPlayerAfterExecutionCompleteSystem system{{ground.paths, ground.active, world.game}};
        // Lets the system see the execution under way before the flag is cleared, so the second
        // Execute handles the ending.
        system.Execute();
        victim.isExecuted(false);
        system.Execute();
        // The stored spot is used up in every case, even where the player stays put, so it cannot
        // be applied again after a later execution.
        EXPECT_FALSE(player.hasPreviousPosition());
        // Five centimetres of slack for the navigation result; the height is not compared.
        EXPECT_NEAR(player.position().Vector.x, c.expected.x, 0.05f);
        EXPECT_NEAR(player.position().Vector.z, c.expected.z, 0.05f);
    }
}

// The victim stands beyond the gap at x = 21 and the player on the main square, so the ground
// between them is broken. Even so the player keeps the exact position, compared without tolerance,
// because there is no stored spot to work from.
TEST(ExecutionReturn, WithoutAStoredSpotNothingMoves) {
    Ground ground;
    CombatWorld world;
    GameEntity& player = world.Creature(Player, {3, 0, 3});
    player.isPlayer(true);
    GameEntity& victim = world.Creature(Victim, {25, 0, 0});
    victim.isExecuted(true);
    ReturnPlayerAfterExecutionCompleteSystem system{{ground.paths, ground.active, world.game}};
    victim.isExecuted(false);
    system.Execute();
    EXPECT_EQ(player.position().Vector, Vector3(3, 0, 3));
}

using Platform::Engine::SceneObject;

// Has no behaviour of its own; it gives a creature's entity something to refer to on a scene
// object, which the camera needs as a target.
struct Body final : Platform::Engine::ABehaviour {};

// The optional close-up: the near camera takes the execution and lets it go.
TEST(ExecutionCamera, TheNearCameraLooksAtVictimAndPlayerWhileTheExecutionLasts) {
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    // The scheduler moves on only when the loop updates it. Without this subscription the delayed
    // removal of the target group would never come due, however many frames run.
    engine.loop.OnUpdate().Subscribe([&scheduler] { scheduler.Update(); });
    CombatWorld world;
    SceneObject& rig = engine.host.CreateObject("Camera");
    auto& view = rig.AddBehaviour<Ecs::Games::Behaviours::CameraViewBehaviour>();
    auto& near = rig.CreateChild("Near").AddBehaviour<Platform::Cameras::VirtualCamera>();
    view.Near = near.Owner().GetBehaviourRefTo(near);
    GameEntity& camera = *world.game.CreateEntity();
    camera.isCamera(true);
    camera.AddBehaviour(rig.GetBehaviourRef(view));
    // Makes a creature and a scene object and ties them together through the marker, so the camera
    // system can get from the entity to something to look at.
    const auto body = [&](int id, const char* name) -> GameEntity& {
        GameEntity& creature = world.Creature(id);
        SceneObject& object = engine.host.CreateObject(name);
        auto& marker = object.AddBehaviour<Body>();
        creature.AddBehaviour(object.GetBehaviourRef(marker));
        return creature;
    };
    GameEntity& player = body(Player, "PlayerBody");
    player.isPlayer(true);
    GameEntity& victim = body(Victim, "VictimBody");

    // Built before the flag is raised, so that raising it is a change the system gets to see.
    Ecs::Combat::CloseUpCameraWhenAgentIsExecutedSystem closeUp{{engine.host, scheduler}, world.game};
    Ecs::Combat::MoveAwayCameraOnExecutionCompleteSystem moveAway{world.game};
    victim.isExecuted(true);
    closeUp.Execute();
    EXPECT_EQ(near.Priority(), 1000);
    SceneObject* group = near.LookAt.Get();
    // Fatal because the group is dereferenced next; the same goes for the member count before the
    // indexing below.
    ASSERT_NE(group, nullptr);
    const auto& members = group->GetBehaviour<Platform::Cameras::TargetGroup>()->Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_FLOAT_EQ(members[0].Weight, 0.4f);
    EXPECT_FLOAT_EQ(members[0].Radius, 2.0f);
    EXPECT_FLOAT_EQ(members[1].Weight, 0.6f);
    EXPECT_FLOAT_EQ(members[1].Radius, 1.0f);

    victim.isExecuted(false);
    moveAway.Execute();
    EXPECT_EQ(near.Priority(), 0);
    // Letting go lowers the priority at once but leaves the group for a while. The end of the five
    // seconds falls after frame 49 and by frame 52, so a frame lasts about a tenth of a second;
    // the gap of three frames gives room for rounding in the summed time.
    engine.loop.RunFrames(49);
    EXPECT_TRUE(near.LookAt.IsAlive());
    engine.loop.RunFrames(3);
    EXPECT_FALSE(near.LookAt.IsAlive()) << "the group goes after five seconds";
}

} // namespace
} // namespace CombatTests
