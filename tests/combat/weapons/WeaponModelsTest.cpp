// The weapon models: shown while equipped, the firearm's points, and the blade's hit, gathering and
// trail particles.

#include "combat/weapons/WeaponModels.h"
#include "platform/engine/SceneHost.h"
#include "platform/tween/Rotation.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace WeaponModelsTest {
namespace {

using namespace Ecs::Games::Weapons;
using Platform::Vector3;
using Platform::Engine::SceneObject;
using Platform::Render::ParticleSystem;

// The blade starts without any particle system, so each test can first see what happens with none
// and then attach those it needs through Particles.
struct Blade : ::testing::Test {
    Blade() { host.AddScene("Gameplay"); }

    ParticleSystem& Particles(const char* name) { return model.CreateChild(name).AddBehaviour<ParticleSystem>(); }

    Platform::Engine::SceneHost host;
    Support::Core::ScriptedRandom random;
    SceneObject& model = host.CreateObject("Machete");
    BladeWeaponBehaviour& blade = model.AddBehaviour<BladeWeaponBehaviour>(random, nullptr);
};

// A dispersion of (0, 90, 0) turns each burst about the vertical axis by c x 90 degrees, c drawn in
// [-1, 1] once per element and shared by the three axes.
TEST_F(Blade, EachHitBurstIsTurnedByItsShareOfTheDispersionAndEmitsItsCount) {
    ParticleSystem& sparks = Particles("Sparks");
    ParticleSystem& blood = Particles("Blood");
    // After the two references come the base rotation, the dispersion in degrees for each axis,
    // and the number of particles to emit.
    blade._hitEffects.push_back({sparks.Owner().GetBehaviourRefTo(sparks), {}, {0, 0, 0}, {0, 90, 0}, 5});
    blade._hitEffects.push_back({{}, {}, {0, 0, 0}, {0, 90, 0}, 5}); // no system: no draw
    blade._hitEffects.push_back({blood.Owner().GetBehaviourRefTo(blood), {}, {10, 0, 0}, {20, 20, 20}, 3});
    for (const float c : {-1.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(c);
        // Clears the previous round's burst, so the single entry expected below belongs to this
        // round.
        sparks.ResetLog();
        // Two values for three elements: the first goes to the sparks and the second to the blood.
        // If the element without a system drew as well, it would take the 0.5 meant for the blood.
        random.PushFloat(c);
        random.PushFloat(0.5f);
        blade.HitEffect();
        EXPECT_EQ(random.LastMin(), -1.0f);
        EXPECT_EQ(random.LastMax(), 1.0f);
        ASSERT_EQ(sparks.EmitLog().size(), 1u);
        EXPECT_EQ(sparks.EmitLog()[0].Count, 5);
        EXPECT_FALSE(sparks.EmitLog()[0].HasParams);
        const Vector3 turned = Platform::Tween::ToEuler(sparks.Owner().LocalRotation());
        // Brings the angle into the range from 0 to 360 that ToEuler is compared in: c = -1 gives
        // 270, c = 1 gives 90 and c = 0.5 gives 45.
        const float yaw = std::fmod(c * 90.0f + 360.0f, 360.0f);
        EXPECT_NEAR(turned.y, yaw, 1e-2f);
        EXPECT_NEAR(turned.x, 0.0f, 1e-2f);
        const Vector3 bloodTurn = Platform::Tween::ToEuler(blood.Owner().LocalRotation());
        // Base plus share: 10 + 0.5 x 20 = 20 about x and 0 + 0.5 x 20 = 10 about y. The same
        // values hold in all three rounds, so each hit sets the rotation afresh and does not add
        // to the last one.
        EXPECT_NEAR(bloodTurn.x, 20.0f, 1e-2f);
        EXPECT_NEAR(bloodTurn.y, 10.0f, 1e-2f);
    }
    // Two draws in each of three rounds.
    EXPECT_EQ(random.FloatCalls(), 6);
}

TEST_F(Blade, TheTrailEmitsOneParticleAFrameWhileOnAndNeverWithoutItsSystem) {
    // Without a system the request is not remembered either: the trail has to be switched on again
    // once the system is set.
    blade.SetTrail(true);
    EXPECT_FALSE(blade.TrailIsActive());
    ParticleSystem& trail = Particles("Trail");
    blade._trail = trail.Owner().GetBehaviourRefTo(trail);
    blade.SetTrail(true);
    blade.Update();
    blade.Update();
    blade.SetTrail(false);
    blade.Update();
    // Two updates with the trail on give two bursts; the third update comes after it was switched
    // off and adds none.
    ASSERT_EQ(trail.EmitLog().size(), 2u);
    EXPECT_EQ(trail.EmitLog()[0].Count, 1);
}

TEST_F(Blade, GatheringRestartsItsEffectAndEquippingShowsTheModel) {
    blade.GatheringEffect(); // none set: nothing
    ParticleSystem& gathering = Particles("Gathering");
    gathering.Simulate(0.5f);
    blade._gatheringEffect = gathering.Owner().GetBehaviourRefTo(gathering);
    gathering.Play();
    // Moves the effect's clock off zero, so that the time of 0 below can only come from a restart
    // and not from an effect left playing.
    gathering.Simulate(1.0f);
    blade.GatheringEffect();
    EXPECT_TRUE(gathering.IsPlaying());
    EXPECT_EQ(gathering.Time(), 0.0);
    blade.Unequip();
    EXPECT_FALSE(model.ActiveSelf());
    blade.Equip();
    EXPECT_TRUE(model.ActiveSelf());
}

TEST(Pistol, TheMuzzleAndEjectorAreTheirPointsInTheWorldFacingTheirForward) {
    Platform::Engine::SceneHost host;
    host.AddScene("Gameplay");
    SceneObject& gun = host.CreateObject("Pistol");
    gun.LocalPosition(Vector3(1, 0, 0));
    SceneObject& muzzle = gun.CreateChild("Muzzle");
    muzzle.LocalPosition(Vector3(0, 0, 0.5f));
    // A quarter turn about the vertical axis takes the forward direction from +z to +x. The
    // muzzle's own position is not affected, so it stays half a unit ahead of the gun along z: (1,
    // 0, 0) + (0, 0, 0.5).
    muzzle.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Up()));
    auto& pistol = gun.AddBehaviour<PistolWeaponBehaviour>();
    pistol._muzzle = muzzle.GetRef();
    const WeaponPoint at = pistol.Muzzle();
    EXPECT_EQ(at.Position, Vector3(1, 0, 0.5f));
    EXPECT_NEAR(at.Forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(at.Forward.z, 0.0f, 1e-5f);
    // Without an ejector the model's own place stands in.
    EXPECT_EQ(pistol.ShellEjector().Position, Vector3(1, 0, 0));
}

} // namespace
} // namespace WeaponModelsTest
