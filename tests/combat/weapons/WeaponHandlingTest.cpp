// The weapon in hand placed each frame: its right grip on the right hand's point, its scale kept
// from the hands' with ResetScale, two-handed models turned toward the left hand unless they look
// at the other hand, left-handed holds logged and left alone.

#include "HandRig.h"

#include "creatures/views/GameTemplates.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace WeaponHandlingTest {
namespace {

using namespace Ecs::Games::Weapons;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Engine::SceneObject;
using WeaponsTests::Rig;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Vector3 At(const SceneObject& object) { return Platform::Engine::PoseOf(object).position; }

struct Hands : ::testing::Test, Rig {};

TEST_F(Hands, TheRightGripLandsOnTheRightPointTurnedAsIt) {
    handling.Place();
    ExpectNear(At(rightGrip), At(rightHand));
    const Quaternion turned = Platform::Engine::PoseOf(rifle).rotation;
    ExpectNear(turned * Vector3::Forward(), Vector3(1, 0, 0));
}

TEST_F(Hands, ADestroyedAgentIsLetGoAndTheEntityMadeInItsPlaceHoldsNothingForIt) {
    Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
    table.Insert("Rifle", rifle.GetBehaviourRef<Ecs::Games::IWeaponBehaviour>());
    agent.Destroy();
    EXPECT_EQ(handling.Agent(), nullptr);
    EXPECT_EQ(contexts.game().retainedEntitiesCount(), 0) << "the hands let their agent go as it is destroyed";

    GameEntity& next = *contexts.game().CreateEntity();
    ASSERT_EQ(&next, &agent) << "the context hands the same object out again";
    next.ReplaceWeapons(table);
    next.AddWeaponActive(1, Zelk::Storekeeper::ItemId("Rifle"), Ecs::Shared::EWeaponType{});
    handling.Place();
    EXPECT_EQ(At(rifle), Vector3(0, 0, 0)) << "the hands were never linked to the new entity";
}

TEST_F(Hands, WithResetScaleAScaledHandDoesNotStretchTheGrip) {
    rightHand.LocalScale(Vector3(2, 2, 2));
    handling.Place();
    EXPECT_GT((At(rightGrip) - At(rightHand)).Magnitude(), 0.4f);
    handling.ResetScale = true;
    handling.Place();
    ExpectNear(At(rightGrip), At(rightHand));
}

TEST_F(Hands, TwoHandsTurnTheRifleTowardTheLeftPointUnlessItLooksAtTheOtherHand) {
    handle.Handle = EWeaponTypeHandle::BothHandsRightLead;
    handling.IsLookAtOtherHand = true;
    handling.Place();
    const Vector3 alone = At(rifle);
    ExpectNear(At(rightGrip), At(rightHand));

    handling.IsLookAtOtherHand = false;
    handling.Place();
    // The grip-to-root line now points at the left hand's point.
    const Vector3 line = At(rifle) - At(rightGrip);
    const Vector3 toLeft = At(leftHand) - At(rightGrip);
    ExpectNear(line / line.Magnitude(), toLeft / toLeft.Magnitude());
    EXPECT_GT((At(rifle) - alone).Magnitude(), 1e-3f);
    // Turned about the grip: it stays on the right hand.
    ExpectNear(At(rightGrip), At(rightHand));
    // Placing again from there changes nothing.
    const Vector3 turned = At(rifle);
    handling.Place();
    ExpectNear(At(rifle), turned);

    // The left point on the grip itself gives no direction: nothing turns, nothing becomes NaN.
    leftHand.LocalPosition(At(rightHand));
    handling.Place();
    const Vector3 placed = At(rifle);
    EXPECT_FALSE(std::isnan(placed.x) || std::isnan(placed.y) || std::isnan(placed.z));
}

TEST_F(Hands, LeftHandedHoldsAreLoggedEveryFrameAndMoveNothing) {
    for (const auto hold : {EWeaponTypeHandle::LeftHand, EWeaponTypeHandle::BothHandsLeftLead}) {
        SCOPED_TRACE(ToString(hold));
        handle.Handle = hold;
        Platform::LogCapture log;
        handling.Place();
        handling.Place();
        EXPECT_EQ(At(rifle), Vector3(0, 0, 0));
        std::size_t told = 0;
        for (const auto& line : log.Lines()) {
            if (line.text.find("[WeaponHandlingBehaviourLeftHand]") != std::string::npos &&
                line.text.find("NOT IMPLEMENTED") != std::string::npos)
                ++told;
        }
        EXPECT_EQ(told, 2u);
    }
}

TEST(HandsMissing, NothingMovesWithoutAWeaponInHandItsModelOrTheHands) {
    struct Case {
        const char* name;
        void (*breakIt)(Rig&);
    };
    const Case cases[] = {
        {"no weapon in hand", [](Rig& r) { r.agent.RemoveWeaponActive(); }},
        {"a weapon without a model", [](Rig& r) { r.agent.ReplaceWeapons({}); }},
        {"a model without a handle", [](Rig& r) { r.model._handle = {}; }},
        {"no right hand", [](Rig& r) { r.handling.Right = {}; }},
        {"unlinked", [](Rig& r) { r.handling.Unlink(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.breakIt(rig);
        rig.handling.Place();
        EXPECT_EQ(At(rig.rifle), Vector3(0, 0, 0));
    }
}

// The editor preview places the given model by the same rules.
TEST_F(Hands, ThePreviewPlacesItsOwnWeapon) {
    handling.Unlink();
    handling.Weapon = rifle.GetBehaviourRefTo(handle);
    handling.UpdateTestHelper();
    ExpectNear(At(rightGrip), At(rightHand));
}

// A view's weapon handling as the templates add it: a human's hand bones become its hand points
// and the loop places the weapon in hand every frame; a body without hands places nothing.
TEST(ViewHandling, AHumansHandBonesAreItsPointsAndTheLoopPlacesTheWeaponEveryFrame) {
    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock{0.1};
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0.0", false, {}, 30}};
    Platform::Engine::FrameLoop loop{time, clock, application};
    Rig rig;
    SceneObject& human = rig.host.CreateObject("Human");
    SceneObject& model = human.CreateChild("Model");
    SceneObject& rightBone = model.CreateChild(Ecs::Views::RightHandBone);
    SceneObject& leftBone = model.CreateChild(Ecs::Views::LeftHandBone);
    rightBone.LocalPosition(Vector3(0.2f, 1.2f, 0.3f));
    leftBone.LocalPosition(Vector3(0.2f, 1.2f, 0.8f));
    SceneObject& animal = rig.host.CreateObject("Dog");
    animal.CreateChild("Model");
    AddWeaponHandling(human, &loop);
    AddWeaponHandling(animal, &loop);

    auto* handling = human.GetBehaviourInChildren<WeaponHandlingBehaviour>();
    ASSERT_NE(handling, nullptr);
    ASSERT_NE(handling->Right.Get(), nullptr);
    ASSERT_NE(handling->Left.Get(), nullptr);
    EXPECT_EQ(&handling->Right.Get()->Owner(), &rightBone);
    EXPECT_FALSE(handling->Right.Get()->IsLeft);
    EXPECT_EQ(&handling->Left.Get()->Owner(), &leftBone);
    EXPECT_TRUE(handling->Left.Get()->IsLeft);
    auto* paws = animal.GetBehaviourInChildren<WeaponHandlingBehaviour>();
    ASSERT_NE(paws, nullptr);
    EXPECT_EQ(paws->Right.Get(), nullptr);
    EXPECT_EQ(paws->Left.Get(), nullptr);

    // The rig's rifle in the human's hands, placed by the loop alone, and again as the human moves.
    handling->Link(rig.agent);
    Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
    table.Insert("Rifle", rig.rifle.GetBehaviourRef<Ecs::Games::IWeaponBehaviour>());
    rig.agent.ReplaceWeapons(table);
    rig.handle.Handle = EWeaponTypeHandle::BothHandsRightLead;
    loop.RunFrames(1);
    ExpectNear(At(rig.rightGrip), At(rightBone));
    human.LocalPosition(Vector3(5, 0, 0));
    loop.RunFrames(1);
    ExpectNear(At(rig.rightGrip), At(rightBone));
    // The line from the grip to the root, which the two-handed hold turns.
    const Vector3 along = At(rig.rifle) - At(rig.rightGrip);
    const Vector3 hands = At(leftBone) - At(rightBone);
    EXPECT_NEAR(Vector3::Dot(along / along.Magnitude(), hands / hands.Magnitude()), 1.0f, 1e-4f)
        << "turned toward the left hand";

    human.SetActive(false);
    human.LocalPosition(Vector3(9, 0, 0));
    loop.RunFrames(1);
    EXPECT_NEAR(At(rig.rightGrip).x, 5.2f, 1e-4f) << "a disabled view places nothing";
}

} // namespace
} // namespace WeaponHandlingTest
