/*
 * Exercises the factories that turn a shot request and an effect entry into a new combat entity,
 * and the aiming helper behind the flights. Time, random numbers and the effect switch come from
 * CombatWorld and are scripted, so positions and timestamps can be compared exactly. A factory
 * answers with null when the effect should not exist, and the entity count then proves that
 * nothing was left in the context. Scripted random values have to be pushed before the Create call
 * that draws them.
 */
#include "CombatWorld.h"

#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileHelper.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace CombatTests {
namespace {

using Ecs::Games::ECharacterType;

// Instance ids that tie a request to its shooter and to the creature it targets.
constexpr int Shooter = 1;
constexpr int ProjectileEffectFactoriesVictim = 2;

// Builds an entry with fixed numbers that the tests expect back: a duration of 1.5 and a speed of
// 20.
ProjectileEffectEntry Effect(EProjectileEffect type, const char* prefab = "Prefab") {
    ProjectileEffectEntry entry;
    entry.Type = type;
    entry.Prefab = prefab;
    entry.Duration = 1.5f;
    entry.Speed = 20;
    return entry;
}

// The world is declared first because the request and the victim are created from it, and members
// are initialised in order of declaration. The victim stands at (3, 0, 4), a flat distance of 5
// from the origin.
struct Factories : ::testing::Test {
    CombatWorld world;
    CombatEntity& request = world.Request("Shot", Shooter, ProjectileEffectFactoriesVictim);
    GameEntity& victim = world.Creature(ProjectileEffectFactoriesVictim, {3, 0, 4});

    // This clock reading is the timestamp expected on timed effects and countdowns.
    void SetUp() override { world.time.SetRealtimeSinceStartup(12.5); }
};

TEST_F(Factories, EachAcceptsItsOwnKindOnly) {
    IProjectileEffectFactory* const factories[] = {&world.timed,     &world.trail,     &world.muzzleFlash,
                                                   &world.missile,   &world.impulse,   &world.grenade,
                                                   &world.explosion, &world.countdown, &world.blood};
    const EProjectileEffect kinds[] = {
        EProjectileEffect::TimedEffect, EProjectileEffect::Trail,     EProjectileEffect::MuzzleFlash,
        EProjectileEffect::Missile,     EProjectileEffect::Impulse,   EProjectileEffect::Grenade,
        EProjectileEffect::Explosion,   EProjectileEffect::Countdown, EProjectileEffect::Blood};
    // The two arrays run in the same order, so a factory must accept exactly the kind at its own
    // index; a new pair has to be added at the same place in both.
    for (std::size_t f = 0; f < std::size(factories); ++f) {
        for (std::size_t k = 0; k < std::size(kinds); ++k)
            EXPECT_EQ(factories[f]->Accepts(Effect(kinds[k])), f == k) << f << " " << k;
    }
}

TEST_F(Factories, SwitchedOffEffectsAreNotMade) {
    world.switches.on = false;
    // Camera impulses are refused for shots that are not the player's, so the flag is set to leave
    // the switch as the only reason for null.
    request.isPlayerProperty(true);
    IProjectileEffectFactory* const gated[] = {&world.timed,     &world.trail,     &world.muzzleFlash, &world.impulse,
                                               &world.explosion, &world.countdown, &world.blood};
    for (IProjectileEffectFactory* factory : gated)
        EXPECT_EQ(factory->Create(request, Effect(EProjectileEffect::Trail)), nullptr);
    // The one entity left is the request of the fixture.
    EXPECT_EQ(world.combat.count(), 1);
}

TEST_F(Factories, TimedEffectsAndCountdownsStartNow) {
    CombatEntity& timed = *world.timed.Create(request, Effect(EProjectileEffect::TimedEffect, "Smoke"));
    EXPECT_EQ(timed.prefab().Name, "Smoke");
    EXPECT_DOUBLE_EQ(timed.timestamp().Value, 12.5);
    EXPECT_FLOAT_EQ(timed.duration().Value, 1.5f);
    EXPECT_EQ(timed.normal().Vector, Vector3(0, 0, 1));
    EXPECT_EQ(timed.owner().Id, InstanceId(Shooter));
    EXPECT_EQ(timed.effectSettings().Reference, &world.switches);

    CombatEntity& ring = *world.countdown.Create(request, Effect(EProjectileEffect::Countdown));
    // With no radius on the request the ring gets 3; once the request carries 5, the next ring
    // takes that instead.
    EXPECT_FLOAT_EQ(ring.radius().Value, 3);
    EXPECT_DOUBLE_EQ(ring.timestamp().Value, 12.5);
    request.AddRadius(5);
    EXPECT_FLOAT_EQ(world.countdown.Create(request, Effect(EProjectileEffect::Countdown))->radius().Value, 5);
}

TEST_F(Factories, ATrailRunsFromTheMuzzleToTheTargetsUpperBody) {
    // The scripted 0.8 of the victim's height 2 puts the end of the trail at y = 1.6, above feet
    // at y = 0.
    world.random.PushFloat(0.8f);
    victim.AddSize(Vector3{1, 2, 1});
    CombatEntity& trail = *world.trail.Create(request, Effect(EProjectileEffect::Trail, "Tracer"));
    EXPECT_EQ(trail.position().Vector, Vector3(0, 1, 0));
    EXPECT_EQ(trail.destination().Position, Vector3(3, 1.6f, 4));
    EXPECT_EQ(trail.prefab().Name, "Tracer");
    EXPECT_FALSE(trail.hasNormal());
}

// Covers both ways to lack a creature: a request with no target at all, and one whose target id 77
// belongs to nobody.
TEST_F(Factories, EffectsThatNeedTheTargetCreatureWithoutOneAreNotMade) {
    CombatEntity& untargeted = world.Request("Shot", Shooter);
    CombatEntity& gone = world.Request("Shot", Shooter, 77);
    for (CombatEntity* source : {&untargeted, &gone}) {
        EXPECT_EQ(world.trail.Create(*source, Effect(EProjectileEffect::Trail)), nullptr);
        EXPECT_EQ(world.blood.Create(*source, Effect(EProjectileEffect::Blood)), nullptr);
        EXPECT_EQ(world.grenade.Create(*source, Effect(EProjectileEffect::Grenade)), nullptr);
        EXPECT_EQ(world.missile.Create(*source, Effect(EProjectileEffect::Missile)), nullptr);
    }
    // The fixture's request and the two made here; eight refused calls added nothing.
    EXPECT_EQ(world.combat.count(), 3);
}

TEST_F(Factories, BloodIsTheTargetsOwnAndMachinesDoNotBleed) {
    // The draw moves the wound around y = 1, so -0.2 gives 0.8. The bounds checked below are those
    // the factory asked for, as a scripted value alone would not show a changed range.
    world.random.PushFloat(-0.2f);
    CombatEntity& blood = *world.blood.Create(request, Effect(EProjectileEffect::Blood, "Blood"));
    // Unlike the timed effect, which belongs to the shooter, blood belongs to the creature that
    // was hit.
    EXPECT_EQ(blood.owner().Id, InstanceId(ProjectileEffectFactoriesVictim));
    EXPECT_EQ(blood.position().Vector, Vector3(3, 0.8f, 4));
    EXPECT_FLOAT_EQ(world.random.LastMin(), -0.25f);
    EXPECT_FLOAT_EQ(world.random.LastMax(), 0.125f);
    EXPECT_EQ(blood.normal().Vector, Vector3(0, 0, 1));
    for (ECharacterType machine : {ECharacterType::Mechanism, ECharacterType::Turret}) {
        // Only the character type changes between the calls, so the refusal comes from the type
        // and not from the request.
        victim.ReplaceCharacterType(machine);
        EXPECT_EQ(world.blood.Create(request, Effect(EProjectileEffect::Blood)), nullptr);
    }
}

TEST_F(Factories, ACameraImpulseOnlyForThePlayersShots) {
    ProjectileEffectEntry entry = Effect(EProjectileEffect::Impulse);
    entry.Impulse = Ecs::Umpire::ImpulseId("Impulse.Shot");
    // The same entry is refused and then accepted; the ownership flag set in between is the only
    // difference.
    EXPECT_EQ(world.impulse.Create(request, entry), nullptr);
    request.isPlayerProperty(true);
    CombatEntity& impulse = *world.impulse.Create(request, entry);
    EXPECT_EQ(impulse.effectType().Value, ECombatEffectType::CameraImpulse);
    EXPECT_EQ(impulse.impulse().Id, entry.Impulse);
    EXPECT_FALSE(impulse.hasPrefab());
}

TEST_F(Factories, AMuzzleFlashIsForTheFlashEmitter) {
    request.AddItemInstanceId(8, Zelk::Storekeeper::ItemId("Weapon.Rifle"));
    CombatEntity& flash = *world.muzzleFlash.Create(request, Effect(EProjectileEffect::MuzzleFlash));
    EXPECT_EQ(flash.effectType().Value, ECombatEffectType::MuzzleFlash);
    EXPECT_EQ(flash.itemInstanceId().Value.Id, 8);
    // The entry names a prefab, yet the flash does not carry it: the item instance id is what
    // identifies the weapon.
    EXPECT_FALSE(flash.hasPrefab());
}

TEST_F(Factories, FlightsAimAtTheTargetUnlessPrecalculated) {
    // A still target: the missile flies straight at its upper body, the grenade at its feet.
    world.random.PushFloat(0.5f);
    CombatEntity& missile = *world.missile.Create(request, Effect(EProjectileEffect::Missile, "Rocket"));
    // Adding the upper body height and taking off the muzzle height cancel out, leaving (3, 0, 4)
    // with length 5. At speed 20 the missile flies at (12, 0, 16).
    const Vector3 toChest = Vector3{3, 0, 4} + Vector3{0, 1, 0} - Vector3{0, 1, 0};
    EXPECT_NEAR(missile.velocity().Vector.Magnitude(), 20, 1e-3);
    EXPECT_NEAR(Vector3::Dot(missile.velocity().Vector.Normalized(), toChest.Normalized()), 1, 1e-4);
    EXPECT_EQ(missile.effectSettings().Reference, &world.switches);

    CombatEntity& grenade = *world.grenade.Create(request, Effect(EProjectileEffect::Grenade, "Grenade"));
    EXPECT_EQ(grenade.destination().Position, Vector3(3, 0, 4));
    // Raised above the straight line to the feet against its fall.
    const Vector3 toFeet = Vector3{3, -1, 4}.Normalized() * 20;
    // The straight line to the feet has length 5.1, which makes its y speed about -3.92, so the
    // grenade must leave with more than -3.42.
    EXPECT_GT(grenade.velocity().Vector.y, toFeet.y + 0.5f);

    // From here the request's own velocity and destination win: (1, 2, 3) is kept as it is,
    // although its length is far from the entry's speed of 20.
    request.isPrecalculatedMovement(true);
    request.AddVelocity({1, 2, 3});
    request.AddDestination({4, 5, 6});
    EXPECT_EQ(world.missile.Create(request, Effect(EProjectileEffect::Missile))->velocity().Vector, Vector3(1, 2, 3));
    CombatEntity& thrown = *world.grenade.Create(request, Effect(EProjectileEffect::Grenade));
    EXPECT_EQ(thrown.velocity().Vector, Vector3(1, 2, 3));
    EXPECT_EQ(thrown.destination().Position, Vector3(4, 5, 6));
}

TEST(ProjectileHelper, AStandingCreatureHasNoVelocityAndAWalkingOneItsPace) {
    CombatWorld world;
    GameEntity& creature = world.Creature(5);
    // A zero wish has no direction, and normalising it by dividing by its length could yield NaN;
    // the tangent speed of 3 must not count while the creature stands.
    creature.AddMovementDesire(Platform::Vector2{0, 0});
    creature.AddMovementTangentSpeed(3, 0);
    const Vector3 still = ProjectileHelper::GetAgentVelocity(creature);
    EXPECT_EQ(still, Vector3::Zero());
    EXPECT_FALSE(std::isnan(still.x));
    creature.ReplaceMovementDesire(Platform::Vector2{0, 0.5f});
    // Only the direction of the wish matters: (0, 0.5) still moves at the full 3, and its second
    // component becomes world z.
    EXPECT_EQ(ProjectileHelper::GetAgentVelocity(creature), Vector3(0, 0, 3));
}

TEST(ProjectileHelper, AnAimWithoutSpeedIsLoggedWithItsSpeed) {
    CombatWorld world;
    GameEntity& creature = world.Creature(5, {0, 0, 10});
    ProjectileEffectEntry still;
    // Has to be alive before the call, since it collects only what is logged during its lifetime.
    Platform::LogCapture log;
    // No solution: a wild guess of the flight time, drawn as an integer.
    world.random.PushInt(2);
    const Vector3 velocity = ProjectileHelper::GetProjectileVelocity(creature, {0, 0, 0}, still, true, world.random);
    EXPECT_LT(velocity.Magnitude(), 0.1f);
    // Stops the test here if nothing was logged, before the first line is read.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = log.Lines().at(0).text;
    EXPECT_NE(line.find("GrenadeProjectileFactory"), std::string::npos) << line;
    EXPECT_NE(line.find("NOT FOUND! 0.00"), std::string::npos) << line;
}

} // namespace
} // namespace CombatTests
