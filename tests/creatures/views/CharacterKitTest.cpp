// The character kit: the keyboard tester of a model's animator, and the helper that equips a model
// with the player's physics and view.

#include "creatures/views/BuildCharacterHelper.h"
#include "creatures/views/CharacterDecipher.h"
#include "creatures/views/CharacterTriggerCollider.h"
#include "creatures/views/GameBehaviours.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tasks/Scheduler.h"
#include "support/anim/AnimFakes.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <vector>

namespace CharacterKitTest {
namespace {

using Platform::Anim::AnimatorParameter;
using Platform::Anim::EAnimatorParameterType;

// A headless frame loop plays the part of the game here: keys set on the fake input reach the
// tester during a frame, and the tests read the result from the animator's parameters. Each test
// calls Made first, then sets keys, then runs frames, because a key has no effect until a frame
// passes. The build test needs none of this and checks the parts found on a model after one call.
struct Decipher : ::testing::Test {
    Decipher() {
        anim.engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        // Moving the input on only at the end of the frame lets a new press be seen during that
        // frame's updates. Afterwards the key counts as held, which is what keeps a trigger from
        // firing again.
        anim.engine.loop.OnFrameEnd().Subscribe([this] { input.NextFrame(); });
    }

    // Creates the animator before the tester, which takes a reference to it, and leaves it in the
    // animator field for the tests to read.
    Behaviours::CharacterDecipher& Made() {
        Platform::Engine::SceneObject& model = anim.Object();
        animator = &model.AddBehaviour<Platform::Anim::Animator>(
            anim.clock, std::vector<AnimatorParameter>{{"Weapon", EAnimatorParameterType::Int},
                                                       {"WeaponSwitch", EAnimatorParameterType::Int},
                                                       {"IdleTrigger", EAnimatorParameterType::Trigger},
                                                       {"Punch", EAnimatorParameterType::Trigger},
                                                       {"Kick", EAnimatorParameterType::Trigger}});
        // Set beforehand, so that the later reset has something to clear.
        animator->SetTrigger("IdleTrigger");
        auto& decipher =
            model.AddBehaviour<Behaviours::CharacterDecipher>(input, scheduler, model.GetBehaviourRefTo(*animator));
        // The tester's fields hold trigger names: Q fires Punch and D fires Kick. They are filled
        // in after it is added but before any frame runs.
        decipher._q = "Punch";
        decipher._d = "Kick";
        return decipher;
    }

    Support::Anim::AnimWorld anim;
    Platform::Tasks::MainThreadScheduler scheduler{anim.engine.time};
    Behaviours::HeadlessInput input;
    Platform::Anim::Animator* animator = nullptr;
};

// No frame has run when the weapons are read, so adding the behaviour is enough to set them to -1.
// A frame lasts a tenth of a second: five give 0.5 s, and six more give 1.1 s, which is clear of
// the one-second mark instead of exactly on it.
TEST_F(Decipher, AtActivationTheWeaponsReadAsNoneAndIdleResetsASecondLater) {
    Made();
    EXPECT_EQ(animator->GetInteger("Weapon"), -1);
    EXPECT_EQ(animator->GetInteger("WeaponSwitch"), -1);
    anim.engine.loop.RunFrames(5);
    EXPECT_TRUE(animator->GetTrigger("IdleTrigger")) << "half a second in";
    anim.engine.loop.RunFrames(6);
    EXPECT_FALSE(animator->GetTrigger("IdleTrigger"));
}

TEST_F(Decipher, AKeyPressedThisFrameFiresItsTriggerOnce) {
    Made();
    input.SetKey(Behaviours::EKeyCode::Q, true);
    anim.engine.loop.RunFrames(1);
    EXPECT_TRUE(animator->GetTrigger("Punch"));
    EXPECT_FALSE(animator->GetTrigger("Kick"));
    // The trigger stays set until something resets it, so it is cleared by hand to make a second
    // firing visible.
    animator->ResetTrigger("Punch");
    anim.engine.loop.RunFrames(3);
    EXPECT_FALSE(animator->GetTrigger("Punch")) << "held, not pressed again";
    // Release and press fall between two frames, and this still has to count as a new press. D
    // goes down with it, to show that two keys can fire in the same frame.
    input.SetKey(Behaviours::EKeyCode::Q, false);
    input.SetKey(Behaviours::EKeyCode::Q, true);
    input.SetKey(Behaviours::EKeyCode::D, true);
    anim.engine.loop.RunFrames(1);
    EXPECT_TRUE(animator->GetTrigger("Punch")) << "pressed again";
    EXPECT_TRUE(animator->GetTrigger("Kick"));
}

TEST(BuildCharacter, EquipsTheModelWithTheFourParts) {
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject& model = world.Object("Player");
    model.AddBehaviour<Zelk::BuildCharacterHelper>(world.Physics()).Build();

    const auto* body = model.GetBehaviour<Platform::Physics::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    // Equality allows exactly these two flags, so turning about the vertical axis stays free while
    // tipping over is frozen.
    EXPECT_EQ(body->Constraints(), Platform::Physics::FreezeRotationX | Platform::Physics::FreezeRotationZ);
    const auto* capsule = model.GetBehaviour<Platform::Physics::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The centre is half of the 1.8 height, so the capsule runs from y = 0 to 1.8 and its bottom
    // rests at the model's origin. Changing the height alone would sink or lift it.
    EXPECT_EQ(capsule->Center(), (Platform::Vector3{0.0f, 0.9f, 0.0f}));
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.35f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    EXPECT_NE(model.GetBehaviour<Behaviours::CharacterTriggerCollider>(), nullptr);
    EXPECT_NE(model.GetBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>(), nullptr);
}

} // namespace
} // namespace CharacterKitTest
