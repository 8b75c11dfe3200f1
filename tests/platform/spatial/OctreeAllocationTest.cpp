// A frame of base-building queries allocates nothing once the octree and the caller lists are warm.
#include "platform/spatial/LooseOctree.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OctreeAllocation, AFrameOfQueriesAllocatesNothing) {
    Platform::Spatial::LooseOctree<int> octree(1.0f, {}, 1.0f, 1.0f);
    int id = 0;
    for (int x = -20; x <= 20; x += 2)
        for (int z = -20; z <= 20; z += 2)
            octree.Add(id++, {{static_cast<float>(x), 1.5f, static_cast<float>(z)}, {1.0f, 1.5f, 0.1f}});
    std::vector<int> hits;
    std::vector<float> distances;
    hits.reserve(64);
    distances.reserve(64);
    const auto frame = [&] {
        for (int i = 0; i < 50; ++i) {
            const float x = static_cast<float>(i % 20 - 10);
            const Platform::Bounds probe{{x, 1.0f, -x}, {1.5f, 1.0f, 1.5f}};
            hits.clear();
            octree.GetColliding(probe, hits);
            (void)octree.IsColliding(probe);
            hits.clear();
            distances.clear();
            octree.GetColliding(Platform::Ray{{x, 6.0f, x}, {0.0f, -1.0f, 0.0f}}, 3.0f, hits, distances);
        }
        // A selected piece leaves the octree and comes back: its node's list keeps its room.
        octree.Move(7, {{-18.0f, 1.5f, -6.0f}, {1.0f, 1.5f, 0.1f}});
    };
    frame();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
