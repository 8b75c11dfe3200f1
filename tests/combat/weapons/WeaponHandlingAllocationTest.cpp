// The per-frame hand placement allocates nothing once warmed up: a two-handed rifle turned toward
// the left hand every frame while the hands move.

#include "HandRig.h"

#include "platform/engine/WorldPose.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace WeaponHandlingAllocationTest {
namespace {

using Platform::Vector3;

TEST(HandPlacement, ATwoHandedPlacementPerFrameAllocatesNothingAfterWarmUp) {
    WeaponsTests::Rig rig;
    rig.handle.Handle = Ecs::Games::Weapons::EWeaponTypeHandle::BothHandsRightLead;
    const auto frame = [&](int i) {
        rig.rightHand.LocalPosition(Vector3(0.01f * static_cast<float>(i), 1, 0));
        rig.leftHand.LocalPosition(Vector3(0.3f, 1, 1.0f + 0.01f * static_cast<float>(i)));
        rig.handling.Place();
    };
    for (int i = 0; i < 5; ++i) frame(i);
    std::size_t placing = 0;
    for (int i = 5; i < 25; ++i) {
        Support::Counting::Scope allocations;
        frame(i);
        placing += allocations.Count();
    }
    EXPECT_EQ(placing, 0u);
    // The frames did place: the right grip sits on the right hand.
    const Vector3 gap =
        Platform::Engine::PoseOf(rig.rightGrip).position - Platform::Engine::PoseOf(rig.rightHand).position;
    EXPECT_LT(gap.Magnitude(), 1e-4f);
}

} // namespace
} // namespace WeaponHandlingAllocationTest
