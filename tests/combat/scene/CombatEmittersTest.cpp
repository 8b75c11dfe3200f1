// The shared flash and shell particles, made once at scene start, the flashes and shells emitted
// from them, the momentum of a Target hit and the player's camera shakes.

#include "CombatStage.h"

#include "combat/scene/CombatEmitterSystems.h"
#include "combat/scene/CombatImpulseSystems.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/core/LogSink.h"
#include "platform/render/ParticleSystem.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CombatSceneTests::CombatEmittersTest {
namespace {

using namespace Ecs::Combat;
using Platform::Render::ParticleSystem;

// Drives the systems that turn short-lived effect entities into particles, creature momentum and
// camera shakes, and checks what comes out. The start-up system loads one shell and one flash
// particle object and puts each in a holder entity; the emitters then read an effect entity, emit
// from the matching holder and mark the entity destroyed. An effect that can't be shown is used up
// in the same way. Random draws are scripted, so a test queues a number before the run that takes
// it. The last two groups cover momentum and camera impulses without the particle fixture.
class Switches final : public IVisualEffectsSettings {
public:
    bool flash = true;
    bool shells = true;
    bool IsBulletBloodEnabled() const override { return true; }
    bool IsBodyDebrisEnabled() const override { return true; }
    bool IsBulletTrailEnabled() const override { return true; }
    bool IsCameraImpulseEnabled() const override { return true; }
    bool IsFirearmFlashEnabled() const override { return flash; }
    bool IsFirearmShellEnabled() const override { return shells; }
    bool IsExplosionsEnabled() const override { return true; }
    bool IsGrenadeTrailEnabled() const override { return true; }
};

class RecordingReturns final : public Ecs::IInstancePoolContainer {
public:
    // Keeps the name alone; the object itself is left as it is.
    void Return(std::string_view name, SceneObject&) override { returned.emplace_back(name); }
    std::vector<std::string> returned;
};

class Emitters : public ::testing::Test {
protected:
    Emitters() {
        // Both names need a ParticleSystem, because Flash() and Shells() cast the holder's
        // reference to one.
        for (const char* name : {"FirearmShellDefault", "FirearmFlashDefault"})
            instances.templates[name] = [](SceneObject& object) { object.AddBehaviour<ParticleSystem>(); };
    }

    // The two holders, as the start-up routine leaves them.
    void StartUp() {
        starter.Initialize();
        // Instances arrive some frames after they are asked for, and five frames are enough for
        // both. A failed ASSERT here leaves this helper but not the calling test.
        stage.Frames(5);
        ASSERT_NE(combat.shellParticlesEntity(), nullptr);
        ASSERT_NE(combat.flashParticlesEntity(), nullptr);
    }
    ParticleSystem& Flash() {
        // Needs StartUp() first: without a holder there is no entity to read. A reference of
        // another type makes the cast throw instead of giving null.
        return dynamic_cast<ParticleSystem&>(*combat.flashParticlesEntity()->flashParticles().Reference.Get());
    }
    ParticleSystem& Shells() {
        return dynamic_cast<ParticleSystem&>(*combat.shellParticlesEntity()->shellParticles().Reference.Get());
    }
    CombatEntity& Effect(ECombatEffectType type, const std::string& weapon = "Pistol") {
        CombatEntity& entity = *combat.CreateEntity();
        entity.AddPosition(Vector3(1.0f, 2.0f, 3.0f));
        entity.AddNormal(Vector3(0.0f, 0.0f, 1.0f));
        // Each effect gets a weapon item of its own, which is how the shell emitter finds the
        // ammunition from the instance id on the entity.
        const Zelk::Storekeeper::ItemInstanceId instance = Weapon(weapon);
        entity.AddItemInstanceId(instance.Id, instance.Target);
        entity.AddEffectType(type);
        return entity;
    }
    // A weapon item shooting the ammunition named after it.
    Zelk::Storekeeper::ItemInstanceId Weapon(const std::string& ammo) {
        // The running number makes every instance id different, so a later effect can't pick up
        // the weapon of an earlier one in the same test.
        const Zelk::Storekeeper::ItemInstanceId instance(Zelk::Storekeeper::ItemId("Gun"), next++);
        ItemsEntity& item = *contexts.items().CreateEntity();
        item.AddItemInstanceId(instance.Id, instance.Target);
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->Ammo = Zelk::Storekeeper::ItemId(ammo);
        item.AddWeapon(row);
        return instance;
    }

    // Members are built in this order and torn down in reverse. The stage and contexts come first
    // because the parent, the instance provider and the systems below hold references into them.
    CombatStage stage;
    ::Contexts contexts;
    CombatContext& combat = contexts.combat();
    SceneObject& parent = stage.engine.host.CreateObject("Effects");
    OneParent parents{parent};
    SlowInstances instances{stage.engine.host, stage.scheduler};
    RecordingReturns returns;
    Switches switches;
    Support::Core::ScriptedRandom random;
    std::int32_t next = 1;
    ParticleInitializeCombatSystem starter{combat, parents, instances, returns};
    FlashEmitterCombatSystem flash{{combat, switches, random}};
    ShellsEmitterCombatSystem shells{{combat, contexts.items(), switches, random}};
};

TEST_F(Emitters, TheStartUpMakesTheShellThenTheFlashHolderUnderTheParent) {
    StartUp();
    EXPECT_EQ(Shells().Owner().Name(), "FirearmShellDefault");
    EXPECT_EQ(Flash().Owner().Name(), "FirearmFlashDefault");
    EXPECT_EQ(Shells().Owner().Parent(), &parent);
    EXPECT_EQ(Flash().Owner().Parent(), &parent);
    // A lower creation index means the shell holder was made first.
    EXPECT_LT(combat.shellParticlesEntity()->creationIndex(), combat.flashParticlesEntity()->creationIndex());
}

// The scene ends while an instance is on its way: it goes back to the pool and no holder is made.
TEST_F(Emitters, AnInstanceArrivingAfterTheSceneEndedGoesBackWithoutAHolder) {
    starter.Initialize();
    // Disposing comes before any frame has run, so the shell instance is still on its way when it
    // ends.
    starter.Dispose();
    stage.Frames(5);
    // One name and no more: the flash instance was not delivered after the shell came back.
    EXPECT_EQ(returns.returned, std::vector<std::string>{"FirearmShellDefault"});
    EXPECT_EQ(combat.shellParticlesEntity(), nullptr);
    EXPECT_EQ(combat.flashParticlesEntity(), nullptr);
}

TEST_F(Emitters, AFlashEmitsThreeToFiveParticlesAtItsPositionWithTheShapeOnTop) {
    StartUp();
    // The two ends of the allowed count.
    for (const int count : {3, 5}) {
        SCOPED_TRACE(count);
        // The particle system is shared by both rounds, so without this the second round would
        // find two records.
        Flash().ResetLog();
        random.PushInt(count);
        CombatEntity& shot = Effect(ECombatEffectType::MuzzleFlash);
        flash.Execute();
        EXPECT_TRUE(shot.isDestroyed());
        ASSERT_EQ(Flash().EmitLog().size(), 1u);
        const Platform::Render::EmitRecord& emitted = Flash().EmitLog()[0];
        EXPECT_EQ(emitted.Count, count);
        EXPECT_EQ(emitted.Params.Position, Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(emitted.Params.ApplyShapeToPosition);
    }
}

// Switched off, or before its holder exists, a flash or shell is used up and emits nothing.
TEST_F(Emitters, OffOrWithoutAHolderTheEffectIsUsedUpWithoutParticles) {
    for (const auto type : {ECombatEffectType::MuzzleFlash, ECombatEffectType::ShellEjection}) {
        // Runs before StartUp(), so neither holder exists yet. Both systems run for each type, and
        // the one that matches has to use the effect up.
        CombatEntity& early = Effect(type, "Ammo.9mm");
        flash.Execute();
        shells.Execute();
        EXPECT_TRUE(early.isDestroyed()) << ToString(type);
    }
    StartUp();
    switches.flash = false;
    switches.shells = false;
    CombatEntity& muzzle = Effect(ECombatEffectType::MuzzleFlash);
    CombatEntity& shell = Effect(ECombatEffectType::ShellEjection, "Ammo.9mm");
    flash.Execute();
    shells.Execute();
    EXPECT_TRUE(muzzle.isDestroyed());
    EXPECT_TRUE(shell.isDestroyed());
    EXPECT_TRUE(Flash().EmitLog().empty());
    EXPECT_TRUE(Shells().EmitLog().empty());
    // No number is drawn in any of the four cases, so an effect that emits nothing leaves the
    // random sequence unmoved.
    EXPECT_EQ(random.IntCalls() + random.FloatCalls(), 0);
}

TEST_F(Emitters, AShellTakesItsAmmunitionsRowAndIsThrownAlongTheNormal) {
    StartUp();
    struct Case {
        const char* ammo;
        int row; // -1: no shell
    };
    // Four ammunition names map to rows 0 to 3. Arrows and an empty name have no shell.
    const Case cases[] = {{"Ammo.9mm", 0},    {"Ammo.12", 1},      {"Ammo.45 ACP", 2},
                          {"Ammo.5.56mm", 3}, {"Ammo.Arrows", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ammo);
        Shells().ResetLog();
        // 7 is none of the expected rows, so it shows whether the emitter wrote the row. It must
        // stay 7 when no shell is thrown.
        Shells().TextureSheetRow = 7;
        // Queued just for the cases that throw a shell, so no unused number is left for the next
        // one.
        if (c.row >= 0) random.PushFloat(2.0f);
        CombatEntity& shell = Effect(ECombatEffectType::ShellEjection, c.ammo);
        shells.Execute();
        EXPECT_TRUE(shell.isDestroyed());
        if (c.row < 0) {
            EXPECT_TRUE(Shells().EmitLog().empty());
            EXPECT_EQ(Shells().TextureSheetRow, 7);
            continue;
        }
        ASSERT_EQ(Shells().EmitLog().size(), 1u);
        const Platform::Render::EmitRecord& emitted = Shells().EmitLog()[0];
        EXPECT_EQ(emitted.Count, 1);
        EXPECT_EQ(emitted.TextureSheetRow, c.row);
        // The effect's normal is (0, 0, 1) and the drawn speed is 2, which gives (0, 0, 2). The
        // speed is asked for between 1 and 5.
        EXPECT_EQ(emitted.Params.Velocity, Vector3(0.0f, 0.0f, 2.0f));
        EXPECT_EQ(random.LastMin(), 1.0f);
        EXPECT_EQ(random.LastMax(), 5.0f);
    }
}

TEST_F(Emitters, ShellsBehaviourEmitsEachFrameAtItsPointAndNothingWithoutOne) {
    // Two whole numbers and no fractions: one count for each of the two updates that should emit.
    Support::Core::ScriptedRandom draws({1, 4}, {});
    // A copy, so the scripted numbers below don't replace the stage's own random source.
    CombatBehaviourServices services = stage.services;
    services.Random = &draws;
    SceneObject& object = stage.engine.host.CreateObject("Shells");
    auto& particles = object.AddBehaviour<ParticleSystem>();
    auto& behaviour = object.AddBehaviour<ShellsBehaviour>(services);
    behaviour._index = 2;
    // Neither point nor particles: nothing, and no number drawn.
    behaviour.Update();
    behaviour._particles = object.GetBehaviourRefTo(particles);
    // Particles are set but the point is still missing, so this update must also do nothing.
    behaviour.Update();
    EXPECT_TRUE(particles.EmitLog().empty());

    SceneObject& point = stage.engine.host.CreateObject("Point");
    point.LocalPosition(Vector3(4.0f, 0.0f, 0.0f));
    behaviour._target = point.GetRef();
    behaviour.Update();
    behaviour.Update();
    ASSERT_EQ(particles.EmitLog().size(), 2u);
    // The first emission gets the first scripted number, 1. Had either of the earlier updates
    // drawn, it would have been used up already.
    EXPECT_EQ(particles.EmitLog()[0].Count, 1);
    EXPECT_EQ(particles.EmitLog()[1].Count, 4);
    EXPECT_EQ(particles.EmitLog()[0].TextureSheetRow, 2);
    EXPECT_EQ(particles.EmitLog()[0].Params.Position, Vector3(4.0f, 0.0f, 0.0f));
}

class Blows : public ::testing::Test {
protected:
    // The target id is what links the blow to a creature; the normal gives its heading.
    CombatEntity& Hit(int target, const Vector3& normal) {
        CombatEntity& damage = *combat.CreateEntity();
        damage.AddNormal(normal);
        damage.AddEffectType(ECombatEffectType::Damage);
        damage.AddTarget(InstanceId(target));
        return damage;
    }

    ::Contexts contexts;
    CombatContext& combat = contexts.combat();
    GameContext& game = contexts.game();
    ReceiveAttackMomentumCombatSystem momentum{{combat, game}};
};

TEST_F(Blows, ATargetHitTurnsTheCreaturesMomentumToTheBlowsHeading) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(InstanceId(7));
    struct Case {
        Vector3 normal;
        float angle;
    };
    // The angle is measured around the vertical axis from +z towards +x and kept positive: +x
    // gives 90, -z gives 180, and -x gives 270 rather than -90.
    const Case cases[] = {{{0.0f, 0.0f, -1.0f}, 180.0f}, {{-1.0f, 0.0f, 0.0f}, 270.0f}, {{1.0f, 0.0f, 0.0f}, 90.0f}};
    for (const Case& c : cases) {
        // The same creature is hit in each round, so each blow must overwrite the angle left by
        // the one before.
        CombatEntity& hit = Hit(7, c.normal);
        momentum.Execute();
        EXPECT_TRUE(hit.isDestroyed());
        ASSERT_TRUE(creature.hasAttackMomentum());
        EXPECT_NEAR(creature.attackMomentum().Angle, c.angle, 1e-3f);
        // The power is the same for every heading.
        EXPECT_EQ(creature.attackMomentum().Power, 0.25f);
    }
    // Nobody there: used up, no fault.
    CombatEntity& stray = Hit(99, {0.0f, 0.0f, 1.0f});
    momentum.Execute();
    EXPECT_TRUE(stray.isDestroyed());
}

TEST(CameraImpulse, TheTablesShakeGoesOutOnceAtThePositionAndAnUnknownIdSaysNothing) {
    ::Contexts contexts;
    CombatContext& combat = contexts.combat();
    // The impulses are built on this clock, so it is declared before them.
    Platform::Engine::EngineTime time;
    Platform::Cameras::CameraImpulses impulses(time);
    ::Storekeeper::Weapons::ImpulseDatabase table;
    table.Impulses = {{Ecs::Umpire::ImpulseId("Shot"), {0.5f, 0.2f}}};
    // Building the system registers the table's shakes, which is why Find succeeds below before
    // anything has run.
    ReceiveCameraImpulsePlayerEventCombatSystem system{{combat, table, impulses}};
    // A second scene takes the definitions the first one made.
    ReceiveCameraImpulsePlayerEventCombatSystem again{{combat, table, impulses}};
    ASSERT_NE(impulses.Find("Shot"), nullptr);
    EXPECT_EQ(impulses.Find("Shot")->Amplitude(), 0.5f);

    // Capturing starts after the set-up, so the log holds just what running the system writes.
    Platform::LogCapture log;
    const auto request = [&](const char* id) -> CombatEntity& {
        CombatEntity& entity = *combat.CreateEntity();
        entity.AddPosition(Vector3(1.0f, 0.0f, 2.0f));
        entity.AddImpulse(Ecs::Umpire::ImpulseId(id));
        entity.AddEffectType(ECombatEffectType::CameraImpulse);
        return entity;
    };
    // One id from the table and one that isn't in it, handled in the same run.
    CombatEntity& shot = request("Shot");
    CombatEntity& unknown = request("Thunder");
    // One of the two systems runs, so a single event is expected although both were built on the
    // same impulses.
    system.Execute();
    EXPECT_TRUE(shot.isDestroyed());
    EXPECT_TRUE(unknown.isDestroyed());
    ASSERT_EQ(impulses.Events().Entries().size(), 1u);
    EXPECT_EQ(impulses.Events().Entries()[0].Id, "Shot");
    EXPECT_EQ(impulses.Events().Entries()[0].Position, Vector3(1.0f, 0.0f, 2.0f));
    // The request carries no velocity; the system supplies this downward one.
    EXPECT_EQ(impulses.Events().Entries()[0].Velocity, Vector3(0.0f, -1.0f, 0.0f));
    // The unknown id is dropped without a log line, and its entity is still used up.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace CombatSceneTests::CombatEmittersTest
