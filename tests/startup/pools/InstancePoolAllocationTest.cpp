// Objects the pool holds free are handed out and taken back without allocating: a burst of
// requests no larger than an earlier one builds nothing in its frame.

#include "PoolFixture.h"

#include "platform/tasks/Task.h"
#include "startup/pools/InstancePoolProvider.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Engine::SceneObject;

TEST(InstancePoolAllocation, ABurstOfRequestsTakesFreeObjectsWithoutAllocating) {
    PoolTests::PoolScene scene;
    Ecs::InstancePoolProvider pool({scene.provider, scene.engine.assets, scene.scheduler, scene.engine.application});
    constexpr std::size_t Burst = 8;
    // A first burst instantiates its objects over frames, and they come back.
    std::vector<Platform::Tasks::Task<Platform::Engine::Ref<SceneObject>>> made;
    for (std::size_t i = 0; i < Burst; ++i) made.push_back(pool.Get("Zombie"));
    for (int frame = 0; frame < 3; ++frame) scene.engine.loop.RunFrame();
    for (auto& task : made) {
        ASSERT_TRUE(task.IsDone());
        ASSERT_NE(task.Result().Get(), nullptr);
        pool.Return("Zombie", *task.Result().Get());
    }
    made.clear();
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
