// Effects taking pooled objects and giving them back allocate nothing while the pool never holds
// more waiting objects than it did before.

#include "CombatStage.h"

#include "combat/scene/CombatPrefabPool.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace CombatSceneTests::PoolAllocationTest {
namespace {

using namespace Ecs::Combat;

TEST(PoolAllocation, TakingAndGivingBackFilledObjectsAllocatesNothing) {
    CombatStage stage;
    SceneObject& parent = stage.engine.host.CreateObject("Effects");
    OneParent parents{parent};
    SlowInstances instances{stage.engine.host, stage.scheduler};
    CombatPrefabPool pool{{parents, instances}};
    pool.FillAhead("Splash", 4);
    stage.Frames(instances.frames + 1);
    ASSERT_EQ(pool.PooledCount("Splash"), 4u);

    // From the first round: one, then three at once, in and out, never more than the four made.
    std::vector<SceneObject*> shown;
    shown.reserve(4);
    const Support::Counting::Scope allocations;
    for (int round = 0; round < 20; ++round) {
        const int take = round % 2 == 0 ? 1 : 3;
        for (int i = 0; i < take; ++i) shown.push_back(pool.TakePooled("Splash"));
        for (SceneObject* object : shown) {
            ASSERT_NE(object, nullptr);
            pool.Despawn("Splash", *object);
        }
        shown.clear();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(pool.PooledCount("Splash"), 4u);
    EXPECT_EQ(instances.made, 4);
}

} // namespace
} // namespace CombatSceneTests::PoolAllocationTest
