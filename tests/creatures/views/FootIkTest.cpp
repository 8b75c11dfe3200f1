// Feet on the ground: the shared weight that grows while the body stands on both feet, the weights
// of each foot from the pivot, a foot whose ground is gone, and IK switched off.

#include "creatures/views/FootIkBehaviour.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "support/anim/AnimFakes.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <vector>

namespace FootIkTest {
namespace {

using Platform::Vector3;
using Platform::Anim::EAvatarIkGoal;

// Ground whose top is at 0.2 under x, z in -5..5; the model's parent stands far from it, so the
// body keeps its height and only the feet meet the ground.
struct FootIk : ::testing::Test {
    FootIk() {
        world.Box("Ground", {0.0f, -0.3f, 0.0f}, {10.0f, 1.0f, 10.0f});
        Platform::Engine::SceneObject& parent = world.Object("Body", {-100.0f, 0.0f, 0.0f});
        Platform::Engine::SceneObject& model = parent.CreateChild("Model");
        animator =
            &model.AddBehaviour<Platform::Anim::Animator>(anim.clock, std::vector<Platform::Anim::AnimatorParameter>{});
        feet = &model.AddBehaviour<Behaviours::FootIkBehaviour>(world.Physics(), model.GetBehaviourRefTo(*animator));
        Over(EAvatarIkGoal::LeftFoot, {-0.2f, 0.3f, 0.0f});
        Over(EAvatarIkGoal::RightFoot, {0.2f, 0.3f, 0.0f});
    }

    void Over(EAvatarIkGoal goal, const Vector3& position) { animator->SetIkPosition(goal, position); }

    void Passes(float pivot, int count) {
        animator->PivotWeight(pivot);
        for (int i = 0; i < count; ++i) {
            feet->OnAnimatorIk(*animator, 0);
            // The foot goals stay over their ground, as the animation would put them.
            Over(EAvatarIkGoal::LeftFoot, {-0.2f, 0.3f, 0.0f});
            Over(EAvatarIkGoal::RightFoot, {0.2f, 0.3f, 0.0f});
        }
    }

    float Weight(EAvatarIkGoal goal) const { return animator->GetIkPositionWeight(goal); }

    Support::Physics::TestWorld world;
    Support::Anim::AnimWorld anim;
    Platform::Anim::Animator* animator = nullptr;
    Behaviours::FootIkBehaviour* feet = nullptr;
};

struct PassCase {
    const char* name;
    // Passes standing on both feet first, then passes at the pivot.
    int steady;
    float pivot;
    int passes;
    float left;
    float right;
};

class FootIkPasses : public FootIk, public ::testing::WithParamInterface<PassCase> {};

TEST_P(FootIkPasses, WeighTheFeetByThePivotAndTheSharedWeight) {
    const PassCase& row = GetParam();
    Passes(0.5f, row.steady);
    Passes(row.pivot, row.passes);
    EXPECT_NEAR(Weight(EAvatarIkGoal::LeftFoot), row.left, 1e-4f);
    EXPECT_NEAR(Weight(EAvatarIkGoal::RightFoot), row.right, 1e-4f);
}

constexpr float After10 = 1.0f - 1.0f / 1024.0f;

INSTANTIATE_TEST_SUITE_P(Cases, FootIkPasses,
                         ::testing::Values(PassCase{"BothFeetNearOne", 0, 0.5f, 10, After10, After10},
                                           // Within 0.02 of the middle counts as both feet.
                                           PassCase{"NearTheMiddle", 0, 0.515f, 10, After10, After10},
                                           PassCase{"OnTheLeftFootAtOnce", 0, 0.0f, 1, 1.0f, 0.0f},
                                           PassCase{"SharedWeightDecays", 10, 0.0f, 1, 1.0f, After10 * 0.9f},
                                           PassCase{"SharedWeightDecaysAgain", 10, 0.0f, 2, 1.0f, After10 * 0.81f},
                                           PassCase{"OnTheRightFoot", 0, 1.0f, 1, 0.0f, 1.0f},
                                           // (0.8 - 0.5) * 2 = 0.6 for the right foot, rounded to two decimals.
                                           PassCase{"PartlyRight", 0, 0.8f, 1, 0.0f, 0.6f}),
                         [](const ::testing::TestParamInfo<PassCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(FootIk, AFootMeetsItsGroundWithTheOffset) {
    feet->_offsetFoot = {0.0f, 0.1f, 0.5f};
    animator->PivotWeight(0.0f);
    feet->OnAnimatorIk(*animator, 0);
    // Height eased a quarter of the way to the ground's 0.2 above the model's origin.
    EXPECT_NEAR(feet->LeftFoot(), 0.05f, 1e-5f);
    const Vector3 goal = animator->GetIkPosition(EAvatarIkGoal::LeftFoot);
    EXPECT_NEAR(goal.x, -0.2f, 1e-5f);
    EXPECT_NEAR(goal.y, 0.05f + 0.1f, 1e-5f);
    EXPECT_NEAR(goal.z, 0.5f, 1e-5f);
}

TEST_F(FootIk, AFootThatMissesLosesItsWeightsAndEasesDown) {
    feet->_weightRotationLeft = 1.0f;
    Passes(0.0f, 4);
    const float height = feet->LeftFoot();
    ASSERT_GT(height, 0.0f);
    ASSERT_GT(animator->GetIkRotationWeight(EAvatarIkGoal::LeftFoot), 0.0f);
    Over(EAvatarIkGoal::LeftFoot, {50.0f, 0.3f, 0.0f});
    feet->OnAnimatorIk(*animator, 0);
    EXPECT_EQ(Weight(EAvatarIkGoal::LeftFoot), 0.0f);
    EXPECT_EQ(animator->GetIkRotationWeight(EAvatarIkGoal::LeftFoot), 0.0f);
    EXPECT_NEAR(feet->LeftFoot(), height * 0.75f, 1e-6f) << "a quarter of the gap to 0";
}

TEST_F(FootIk, SwitchedOffZeroesAllFourWeights) {
    feet->_weightRotationLeft = 1.0f;
    feet->_weightRotationRight = 1.0f;
    Passes(0.5f, 3);
    feet->IkActive = false;
    feet->OnAnimatorIk(*animator, 0);
    for (const EAvatarIkGoal goal : {EAvatarIkGoal::LeftFoot, EAvatarIkGoal::RightFoot}) {
        EXPECT_EQ(animator->GetIkPositionWeight(goal), 0.0f);
        EXPECT_EQ(animator->GetIkRotationWeight(goal), 0.0f);
    }
}

} // namespace
} // namespace FootIkTest
