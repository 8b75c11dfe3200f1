// Weapon mounts that follow the character's gender, and the creature that sinks into the ground
// after death.

#include "combat/weapons/DisappearUndergroundOnDeath.h"
#include "combat/weapons/WeaponPositionsByGender.h"
#include "creatures/keys/ERagdollState.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"

#include <gtest/gtest.h>

namespace WeaponPresentationTest {
namespace {

using namespace Ecs::Games::Weapons;
using Ecs::Games::ERagdollState;
using Ecs::Shared::EGender;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Engine::SceneObject;

struct Stage {
    Stage() { host.AddScene("Gameplay"); }

    // The contexts outlive the scene's objects, as in the game: a view lets its entity go first.
    ::Contexts contexts;
    GameEntity& agent = *contexts.game().CreateEntity();
    Platform::Engine::SceneHost host;
};

TEST(WeaponsByGender, EachMountTakesItsGendersPlacementOnTheNextSkinChange) {
    Stage stage;
    SceneObject& body = stage.host.CreateObject("Body");
    SceneObject& back = body.CreateChild("Back");
    SceneObject& hip = body.CreateChild("Hip");
    back.LocalPosition(Vector3(9, 9, 9));
    auto& backMount = back.AddBehaviour<WeaponPositionByGenderBehaviour>();
    backMount._weaponTransform = back.GetRef();
    backMount._positionsByGender = {{EGender::Male, {0, 1, 0}, Quaternion::Identity()},
                                    {EGender::Female, {0, 0.9f, 0}, Quaternion::AngleAxis(10, Vector3::Up())},
                                    {EGender::Female, {5, 5, 5}, Quaternion::Identity()}};
    // Only a male placement: a female character leaves it where it is.
    auto& hipMount = hip.AddBehaviour<WeaponPositionByGenderBehaviour>();
    hipMount._weaponTransform = hip.GetRef();
    hipMount._positionsByGender = {{EGender::Male, {0.2f, 1, 0}, Quaternion::Identity()}};
    hip.LocalPosition(Vector3(7, 7, 7));
    auto& mounts = body.AddBehaviour<WeaponPositionsByGenderBehaviour>();
    mounts._weaponPositionByGender = {back.GetBehaviourRefTo(backMount), hip.GetBehaviourRefTo(hipMount)};

    mounts.Link(stage.agent);
    // Linking places nothing.
    EXPECT_EQ(back.LocalPosition(), Vector3(9, 9, 9));
    ASSERT_TRUE(stage.agent.hasOnSkinChangedListeners());

    stage.agent.ReplaceSkin(true, 0, 0, {}, {});
    mounts.OnSkinChanged(stage.agent);
    EXPECT_EQ(back.LocalPosition(), Vector3(0, 0.9f, 0));
    EXPECT_EQ(hip.LocalPosition(), Vector3(7, 7, 7));

    stage.agent.ReplaceSkin(false, 0, 0, {}, {});
    mounts.OnSkinChanged(stage.agent);
    EXPECT_EQ(back.LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(hip.LocalPosition(), Vector3(0.2f, 1, 0));

    mounts.Unlink();
    EXPECT_EQ(mounts.Agent(), nullptr);
}

struct Sinking : ::testing::Test, Stage {
    Sinking() {
        creature.LocalPosition(Vector3(1, 2, 3));
        sinker.Link(agent);
        agent.AddRagdoll(ERagdollState::Enabled);
        agent.isVisible(true);
    }
    // The objects go while the tweens still live: the sinking kills its sequence as it goes.
    ~Sinking() override { host.DestroyAll(); }
    // Frames of a tenth of a second up to the time given.
    void RunTo(double seconds) {
        while (time.ScaledTimeSinceStart() < seconds - 1e-6) {
            time.BeginFrame(0.1);
            tweens.Step();
        }
    }
    float Height() const { return Platform::Engine::PoseOf(creature).position.y; }
    void Die(bool dead) {
        agent.isDead(dead);
        sinker.OnDeadChanged(agent);
    }

    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens{time};
    SceneObject& creature = host.CreateObject("Creature");
    DisappearUndergroundOnDeathGameBehaviour& sinker =
        creature.AddBehaviour<DisappearUndergroundOnDeathGameBehaviour>(tweens);
};

TEST_F(Sinking, ThreeSecondsAfterDeathTheRagdollGoesOffThenItSinksOneUnitOverFourAndIsHidden) {
    ASSERT_TRUE(agent.hasOnDeadChangedListener());
    Die(true);
    RunTo(2.9);
    EXPECT_EQ(agent.ragdoll().Value, ERagdollState::Enabled);
    EXPECT_FLOAT_EQ(Height(), 2.0f);
    RunTo(3.2);
    EXPECT_EQ(agent.ragdoll().Value, ERagdollState::DisabledNoAnimator);
    RunTo(5.0);
    EXPECT_LT(Height(), 2.0f);
    EXPECT_GT(Height(), 1.0f);
    EXPECT_FALSE(agent.isHiddenForever());
    RunTo(7.2);
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    EXPECT_TRUE(agent.isHiddenForever());
    EXPECT_FALSE(agent.isVisible());
}

// Revived while sinking, or let go of, the creature stops sinking, stands at its height again and
// is never hidden.
TEST_F(Sinking, ARevivalOrAnUnlinkStopsTheSinkingAndRestoresTheHeight) {
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revived" : "unlinked");
        if (!revive) sinker.Link(agent);
        Die(true);
        RunTo(time.ScaledTimeSinceStart() + 5.0);
        ASSERT_LT(Height(), 2.0f);
        if (revive) {
            Die(false);
        } else {
            sinker.Unlink();
            EXPECT_FALSE(agent.hasOnDeadChangedListener());
        }
        EXPECT_FLOAT_EQ(Height(), 2.0f);
        EXPECT_FALSE(sinker.IsSinking());
        RunTo(time.ScaledTimeSinceStart() + 6.0);
        EXPECT_FLOAT_EQ(Height(), 2.0f);
        EXPECT_FALSE(agent.isHiddenForever());
        EXPECT_TRUE(agent.isVisible());
    }
}

} // namespace
} // namespace WeaponPresentationTest
