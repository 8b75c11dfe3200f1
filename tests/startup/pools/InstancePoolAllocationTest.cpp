// Objects the pool made ahead are handed out and taken back without allocating: a burst of
// requests after the scene's start builds nothing in its frame.

#include "PoolFixture.h"

#include "startup/pools/InstancePoolProvider.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Engine::SceneObject;

TEST(InstancePoolAllocation, ABurstOfRequestsTakesObjectsMadeAheadWithoutAllocating) {
    PoolTests::PoolScene scene;
    Ecs::InstancePoolProvider pool({scene.provider, scene.engine.assets, scene.scheduler, scene.engine.application});
    constexpr std::size_t Burst = 8;
    pool.FillAhead("Zombie", Burst);
    scene.engine.loop.RunFrame();
    scene.engine.loop.RunFrame();
    ASSERT_EQ(pool.FreeCount("Zombie"), Burst);

    std::vector<SceneObject*> taken;
    taken.reserve(Burst);
    const auto burst = [&] {
        for (std::size_t i = 0; i < Burst; ++i) {
            auto task = pool.Get("Zombie");
            taken.push_back(task.IsDone() ? task.Result().Get() : nullptr);
        }
        for (SceneObject* object : taken) {
            if (object != nullptr) pool.Return("Zombie", *object);
        }
    };
    burst(); // the free lists of task frames reach the burst's size
    const int requests = scene.InstantiateRequests();
    taken.clear();

    Support::Counting::Scope scope;
    burst();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(scene.InstantiateRequests(), requests);
    for (SceneObject* object : taken) EXPECT_NE(object, nullptr);
    EXPECT_EQ(pool.FreeCount("Zombie"), Burst);
}

} // namespace
