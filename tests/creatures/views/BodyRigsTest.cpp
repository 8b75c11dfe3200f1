// Hand inverse kinematics (the hand rig, the arms' constraints, the fists) and the ragdoll that
// takes over a killed body and pushes it away from its killer.

#include "creatures/views/HandInverseKinematics.h"
#include "creatures/views/RagdollBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/tasks/Scheduler.h"
#include "support/anim/AnimFakes.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace BodyRigsTest {

namespace {

namespace B = Ecs::Games::Behaviours;
namespace G = Ecs::Games;
using Ecs::Games::ERagdollState;
using Platform::Vector3;

// These tests wire a rig behaviour by hand to fake physics and animation, link it to an entity,
// then drive it through its system or its own Update and read the effect off colliders, bodies,
// weights and the animation player. This base holds the two entity contexts, the worlds and the
// scheduler that the ragdoll and hand fixtures build on. A behaviour's references are filled in
// before Link, which puts its components on the entity. Killing goes through the umpire's sheet
// and reaches the game's body by way of the system under test.
struct BodyRigs : ::testing::Test {
    // The indices are set up here because the derived fixtures create their entities in member
    // initialisers, which run after this constructor. Looking the killer up by id later relies on
    // them.
    BodyRigs() {
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
    }

    // The owner of a behaviour hands out the reference to it, so the behaviour must already be
    // attached to an object. Naming T explicitly, as with ACollider, gives a reference to the base
    // type.
    template <class T>
    static Platform::Engine::Ref<T> RefTo(T& behaviour) {
        return behaviour.Owner().GetBehaviourRefTo(behaviour);
    }

    GameContext game;
    UmpireContext umpire;
    Support::Physics::TestWorld world;
    Support::Anim::AnimWorld anim;
    // Reads the time of anim's engine, so it has to stay declared below anim.
    Platform::Tasks::MainThreadScheduler scheduler{anim.engine.time};
};

// Ragdoll ------------------------------------------------------------------------------------------

struct Ragdolls : BodyRigs {
    // Builds a body with one box around the whole and one limb under it, a sphere with its own
    // rigid body. The limb and its rigid body belong to the ragdoll, the box to the living
    // creature, and the tests check that the two swap.
    Ragdolls() {
        Platform::Engine::SceneObject& object = world.Object("Wolf", Vector3{0.0f, 0.0f, 0.0f});
        ragdoll = &object.AddBehaviour<B::RagdollBehaviour>();
        Platform::Physics::BoxCollider& common =
            object.AddBehaviour<Platform::Physics::BoxCollider>(world.Physics(), Vector3{}, Vector3{1.0f, 1.0f, 1.0f});
        Platform::Engine::SceneObject& hips = object.CreateChild("Hips");
        Platform::Physics::SphereCollider& limb =
            hips.AddBehaviour<Platform::Physics::SphereCollider>(world.Physics(), Vector3{}, 0.2f);
        root = &hips.AddBehaviour<Platform::Physics::RigidBody>(world.Physics());
        player = &anim.Player();
        ragdoll->_commonCollider = RefTo<Platform::Physics::ACollider>(common);
        ragdoll->_colliders = {RefTo<Platform::Physics::ACollider>(limb)};
        ragdoll->_rigidbodies = {RefTo(*root)};
        ragdoll->_animationPlayer = RefTo(*player);
        // The three axes differ so that a mixed-up axis shows in the expected push.
        ragdoll->_force = Vector3{4.0f, 2.0f, 6.0f};
        commonCollider = &common;
        limbCollider = &limb;

        body.AddId(InstanceId(1));
        body.AddPosition(Vector3{});
        ragdoll->Link(body);
        // The body lives in the game context and the sheet in the umpire's. The shared id 1 is
        // what they have in common.
        sheet.AddId(InstanceId(1));
    }

    // The creature dies of a last blow from the killer with id 2 (or from one that is gone).
    void Killed(bool execution, bool killerExists, const Vector3& killerAt = {}) {
        // The blow below names id 2 in either case, so without this entity its applicator leads to
        // nobody.
        if (killerExists) {
            GameEntity& killer = *game.CreateEntity();
            killer.AddId(InstanceId(2));
            killer.AddPosition(killerAt);
        }
        Ecs::Umpire::DamageApplied blow;
        blow.Applicator = InstanceId(2);
        blow.IsExecution = execution;
        sheet.AddAppliedDamage(std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>(1, blow));
        sheet.isDead(true);
        system.Execute();
        // The handler also runs when the system left the state Disabled, so the execution test
        // covers what it does with that state too.
        if (body.hasRagdoll()) ragdoll->OnRagdollChanged(body); // as the change listener would
    }

    GameEntity& body = *game.CreateEntity();
    UmpireEntity& sheet = *umpire.CreateEntity();
    // Built with the fixture, so it exists before a test marks the sheet dead.
    G::ActivateRagdollWhenAgentIsDeadSystem system{{game}, umpire};
    B::RagdollBehaviour* ragdoll = nullptr;
    Platform::Physics::RigidBody* root = nullptr;
    Platform::Anim::AnimationPlayer* player = nullptr;
    Platform::Physics::ACollider* commonCollider = nullptr;
    Platform::Physics::ACollider* limbCollider = nullptr;
};

// Link itself writes the starting state, copies the configured force to the entity and registers
// the behaviour as listener. Unlink must take the listener off again.
TEST_F(Ragdolls, TheLinkStartsALivingBodyAnimated) {
    EXPECT_EQ(body.ragdoll().Value, ERagdollState::Disabled);
    EXPECT_EQ(body.ragdollForce().Value, (Vector3{4.0f, 2.0f, 6.0f}));
    EXPECT_TRUE(body.onRagdollChangedListener().Reference.Is(ragdoll));
    ragdoll->Unlink();
    EXPECT_FALSE(body.hasOnRagdollChangedListener());
}

// The direction runs from the killer to the body, (-5, -3, 0), with length sqrt(34), about 5.83.
// Scaled by the force's x of 4 that gives about -3.43. The height of 3 counts in the length and so
// weakens the sideways push, while the lift stays the full 2.
TEST_F(Ragdolls, AKillerDueEastPushesTheBodyWest) {
    Killed(false, true, Vector3{5.0f, 3.0f, 0.0f});
    EXPECT_EQ(body.ragdoll().Value, ERagdollState::Enabled);
    ASSERT_EQ(root->AppliedForces().size(), 1u);
    const Platform::Physics::AppliedForce& push = root->AppliedForces()[0];
    EXPECT_NEAR(push.force.x, -4.0f * (5.0f / std::sqrt(34.0f)), 1e-4f);
    EXPECT_EQ(push.force.y, 2.0f) << "the lift does not depend on the direction";
    EXPECT_EQ(push.force.z, 0.0f);
    EXPECT_EQ(push.mode, Platform::Physics::EForceMode::Impulse);
    ASSERT_TRUE(push.position.has_value());
    EXPECT_EQ(*push.position, (Vector3{0.0f, 0.0f, 0.0f}));
    // The body's physics takes over from its animation.
    EXPECT_FALSE(commonCollider->Enabled());
    EXPECT_TRUE(limbCollider->Enabled());
    EXPECT_FALSE(root->isKinematic());
    EXPECT_FALSE(player->IsEnabled());
}

// A missing killer means no force at all, whereas a killer on the very same spot still gives one
// push. Its direction has no length, so only the lift of 2 is left and no division by zero may
// leak into x or z.
TEST_F(Ragdolls, WithoutATargetOrAtTheRootThereIsNoSidewaysPush) {
    struct Case {
        const char* name;
        bool killerExists;
        Vector3 killerAt;
        std::size_t pushes;
    };
    const Case cases[] = {
        {"the killer is gone", false, {}, 0u},
        {"the killer at the root", true, Vector3{0.0f, 0.0f, 0.0f}, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body keeps a record of its forces, so it is emptied to count this round's alone.
        root->ClearAppliedForces();
        Killed(false, c.killerExists, c.killerAt);
        EXPECT_EQ(body.ragdoll().Value, ERagdollState::Enabled);
        ASSERT_EQ(root->AppliedForces().size(), c.pushes);
        if (c.pushes == 1u) {
            EXPECT_EQ(root->AppliedForces()[0].force, (Vector3{0.0f, 2.0f, 0.0f}));
        }
        // Both rounds share one sheet, and Killed adds the damage to it anew, so the old damage
        // comes off first. The system then runs once with the sheet alive before the next death.
        sheet.isDead(false);
        sheet.RemoveAppliedDamage();
        system.Execute();
        // Null after the first round, which made no killer.
        if (GameEntity* killer = GetEntityWithId(game, InstanceId(2))) killer->Destroy();
    }
}

// The killer stands off to the side, so a push would show if one were made.
TEST_F(Ragdolls, AnExecutionKeepsTheAnimatedBody) {
    Killed(true, true, Vector3{5.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.ragdoll().Value, ERagdollState::Disabled);
    EXPECT_TRUE(root->AppliedForces().empty());
    EXPECT_TRUE(commonCollider->Enabled());
    EXPECT_FALSE(limbCollider->Enabled());
    EXPECT_TRUE(root->isKinematic());
    EXPECT_TRUE(player->IsEnabled());
}

// With the brain flag set before the death, the system leaves the state alone. DisabledNoAnimator
// is then applied directly: it matches Disabled in colliders and rigid body, and differs in that
// the animation player stops.
TEST_F(Ragdolls, AStateMachineSetsItsOwnRagdollAndNoAnimatorStopsWithoutPhysics) {
    body.isFsmBrain(true);
    Killed(false, true, Vector3{5.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.ragdoll().Value, ERagdollState::Disabled);

    ragdoll->ApplyState(ERagdollState::DisabledNoAnimator);
    EXPECT_TRUE(commonCollider->Enabled());
    EXPECT_FALSE(limbCollider->Enabled());
    EXPECT_TRUE(root->isKinematic());
    EXPECT_FALSE(player->IsEnabled());
}

// Hand inverse kinematics --------------------------------------------------------------------------

struct Hands : BodyRigs {
    Hands() {
        Platform::Engine::SceneObject& model = world.Object("Human");
        hands = &model.AddBehaviour<B::PlayerIKBehaviour>(scheduler);
        rig = &model.CreateChild("Rig").AddBehaviour<Platform::Anim::Rig>();
        left = &model.CreateChild("LeftArm").AddBehaviour<Platform::Anim::TwoBoneIkConstraint>();
        right = &model.CreateChild("RightArm").AddBehaviour<Platform::Anim::TwoBoneIkConstraint>();
        // Kept apart from the left goal because a test reads where it moves to.
        rightGoal = &model.CreateChild("RightGoal");
        hands->_rigHands = RefTo(*rig);
        hands->_leftConstraint = RefTo(*left);
        hands->_rightConstraint = RefTo(*right);
        hands->_leftHandPoint = model.CreateChild("LeftGoal").GetRef();
        hands->_rightHandPoint = rightGoal->GetRef();
        hands->Link(body);
    }

    GameEntity& body = *game.CreateEntity();
    B::PlayerIKBehaviour* hands = nullptr;
    Platform::Anim::Rig* rig = nullptr;
    Platform::Anim::TwoBoneIkConstraint* left = nullptr;
    Platform::Anim::TwoBoneIkConstraint* right = nullptr;
    Platform::Engine::SceneObject* rightGoal = nullptr;
};

TEST_F(Hands, ARightPointOnlyReachesWithTheRightArmWhileTheRigShows) {
    ASSERT_TRUE(body.hasIkHands());
    Platform::Engine::SceneObject& grip = world.Object("Grip", Vector3{0.5f, 1.2f, 0.3f});
    // An empty reference means that hand has nothing to hold, so its target weight is 0, and the
    // given one gets 1.
    hands->SetIkHands({}, grip.GetRef());
    EXPECT_EQ(hands->LeftWeight(), 0.0f);
    EXPECT_EQ(hands->RightWeight(), 1.0f);

    hands->SetRigHandsWeight(0.0f);
    // Each arm starts at the opposite of its target, so an arm that moved too early could not pass
    // for one that waited.
    left->Weight(1.0f);
    right->Weight(0.0f);
    hands->Update();
    EXPECT_EQ(left->Weight(), 1.0f) << "the arms wait while the rig is off";
    EXPECT_EQ(right->Weight(), 0.0f);
    EXPECT_EQ(Platform::Engine::PoseOf(*rightGoal).position, (Vector3{0.5f, 1.2f, 0.3f})) << "the goal follows";

    hands->SetRigHandsWeight(1.0f);
    hands->Update();
    EXPECT_EQ(left->Weight(), 0.0f);
    EXPECT_EQ(right->Weight(), 1.0f);
}

// The rig is 0.005 and the arm 0.008 short of 1, both inside the hundredth, so Update writes
// neither. At 0.98 the gap is 0.02 and the rig is set to exactly 1.
TEST_F(Hands, WeightsWithinAHundredthAreLeftAlone) {
    hands->SetRigHandsWeight(1.0f);
    rig->Weight(0.995f);
    right->Weight(0.992f);
    // The goal serves as its own point here, since only the weights matter.
    hands->SetIkHands({}, rightGoal->GetRef());
    hands->Update();
    EXPECT_EQ(rig->Weight(), 0.995f);
    EXPECT_EQ(right->Weight(), 0.992f);
    rig->Weight(0.98f);
    hands->Update();
    EXPECT_EQ(rig->Weight(), 1.0f);
}

// No Update runs in between, so the weight has to change within Execute, in both directions.
TEST_F(Hands, ActiveIKSwitchesTheHandRig) {
    G::IkActivateSystem system(game);
    body.isActiveIK(true);
    system.Execute();
    EXPECT_EQ(rig->Weight(), 1.0f);
    body.isActiveIK(false);
    system.Execute();
    EXPECT_EQ(rig->Weight(), 0.0f);
}

TEST_F(BodyRigs, TheFistsCloseByTheirBits) {
    Platform::Engine::SceneObject& model = world.Object("Human");
    B::PlayerIKFistsBehaviour& fists = model.AddBehaviour<B::PlayerIKFistsBehaviour>(scheduler);
    Platform::Anim::Rig& leftFist = model.CreateChild("LeftFist").AddBehaviour<Platform::Anim::Rig>();
    Platform::Anim::Rig& rightFist = model.CreateChild("RightFist").AddBehaviour<Platform::Anim::Rig>();
    fists._leftFist = RefTo(leftFist);
    fists._rightFist = RefTo(rightFist);
    GameEntity& body = *game.CreateEntity();
    fists.Link(body);
    EXPECT_TRUE(body.hasIkFists());
    fists.SetActiveFists(Ecs::Games::EIKFists::Right);
    fists.Update();
    EXPECT_EQ(leftFist.Weight(), 0.0f);
    EXPECT_EQ(rightFist.Weight(), 1.0f);
    // The value 3 has both fist bits set, so the left fist now closes as well.
    fists.SetActiveFists(static_cast<Ecs::Games::EIKFists>(3));
    fists.Update();
    EXPECT_EQ(leftFist.Weight(), 1.0f);
}

} // namespace

} // namespace BodyRigsTest
