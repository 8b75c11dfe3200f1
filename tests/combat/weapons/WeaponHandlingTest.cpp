// The weapon in hand placed each frame: its right grip on the right hand's point, its scale kept
// from the hands' with ResetScale, two-handed models turned toward the left hand unless they look
// at the other hand, left-handed holds logged and left alone.

#include "HandRig.h"

#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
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

} // namespace
} // namespace WeaponHandlingTest
