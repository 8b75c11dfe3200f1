// A creature of the City walks from a destination to arrival over the shipped walkable mesh.

#include "PathFollowingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NavigationTests::PathFollowing;
using Platform::Vector3;

TEST(CityWalk, DestinationBecomesASmoothedPathWalkedToArrival) {
    PathFollowing city;
    ASSERT_TRUE(city.service->LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json"));
    city.service->Step();

    const Vector3 start{1.5f, 0.0f, 2.0f};
    const Vector3 goal{10.0f, 0.0f, 14.0f}; // round the corner of the City's L
    GameEntity& walker = city.Walker(start);
    walker.AddDestination(goal);
    city.Frame();
    city.Frame();
    ASSERT_TRUE(walker.hasPath());
    const std::vector<Vector3>& points = *walker.path().Points.List();
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), city.queries.ClosestPointOnNavmesh(city.service.get(), goal));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_LE((points[i + 1] - points[i]).Magnitude(), 0.51f);
    EXPECT_GT(walker.movementDesire().Direction.Magnitude(), 0.99f);
    const Vector3 end = points.back(); // the list goes back to its pool on arrival

    int frames = 0;
    while (walker.hasPath() && frames < 2000) {
        city.Move(walker);
        city.Frame();
        ++frames;
        // Never off the walkable mesh along the way.
        ASSERT_LT(city.service->GetNearest(walker.position().Vector).distance, 0.5f) << "frame " << frames;
    }
    EXPECT_FALSE(walker.hasPath());
    EXPECT_GT(frames, 90); // about 16 m at 4 m/s
    EXPECT_TRUE(walker.isDestinationReached());
    EXPECT_FALSE(walker.isMovementInterrupted());
    EXPECT_LT((walker.position().Vector - end).Magnitude(), 0.3f);
    EXPECT_EQ(walker.movementDesire().Direction, Platform::Vector2{});
}

} // namespace
