// Queries and contact steps of a warmed-up world allocate nothing.

#include "support/core/CountingScope.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>

namespace AllocationTest {
namespace {

using namespace Support::Physics;

TEST(PhysicsAllocation, QueriesAndContactStepsAfterWarmUpAllocateNothing) {
    TestWorld t;
    // Eight boxes to a row, two units apart: box 10 lands at x 4, z 2, since 10 % 8 is 2 and 10 /
    // 8 is 1.
    for (int i = 0; i < 40; ++i) t.Box("Box" + std::to_string(i), {(i % 8) * 2.0f, 0.5f, (i / 8) * 2.0f}, {1, 1, 1});
    for (int i = 0; i < 5; ++i) t.Zone("Zone" + std::to_string(i), {i * 3.0f, 1, 4}, {2, 2, 2});
    std::vector<Physics::CapsuleCollider*> movers;
    for (int i = 0; i < 5; ++i) movers.push_back(&t.Creature("Mover" + std::to_string(i), {i * 3.0f, 0, 0}));
    // Results go into fixed arrays made before the count, so a query has no need of storage of its
    // own for them.
    std::array<Physics::RaycastHit, 5> hits{};
    std::array<Physics::ACollider*, 8> slots{};
    auto frame = [&](int step) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // The depth repeats every ten steps, from 0 to 7.2. The 30 warm-up steps go through
            // that cycle three times, and the counted run then visits the same places again.
            movers[i]->Owner().LocalPosition({static_cast<float>(i) * 3.0f, 0, static_cast<float>(step % 10) * 0.8f});
        }
        t.Physics().Raycast({0, 1, -5}, {0.3f, 0, 1}, 10);
        t.Physics().Linecast({0, 1.6f, 0}, {10, 1.6f, 10});
        t.Physics().RaycastAll({0, 0.5f, -1}, {1, 0, 0.1f}, 30, hits);
        t.Physics().SphereCastAll({0, 0.5f, -2}, 0.3f, {0, 0, 1}, 10, hits);
        t.Physics().BoxCast({4, 0.5f, -2}, {0.3f, 0.3f, 0.3f}, {0, 0, 1}, Quaternion::Identity(), 10);
        t.Physics().OverlapBox({4, 0.5f, 4}, {3, 1, 3}, Quaternion::Identity(), slots);
        t.Physics().OverlapSphere({2, 0.5f, 2}, 2, slots);
        t.Physics().StepContacts();
    };
    for (int step = 0; step < 30; ++step) frame(step); // warm-up: every place and pair seen once
    // Counting starts where this object is made, so it has to stand after the warm-up and before
    // the second run.
    const Support::Counting::Scope counted;
    for (int step = 0; step < 30; ++step) frame(step);
    EXPECT_EQ(counted.Count(), 0u);
}

} // namespace

} // namespace AllocationTest
