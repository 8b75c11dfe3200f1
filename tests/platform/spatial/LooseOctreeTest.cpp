// The loose octree answers every query exactly as a walk of all boxes does, in the order the
// objects were added, whatever shape the tree has grown into.
#include "platform/spatial/LooseOctree.h"

#include "platform/core/Exception.h"
#include "platform/engine/SeededRandom.h"
#include "support/platform/spatial/BruteForceIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Platform::Bounds;
using Platform::Ray;
using Platform::Vector3;
using Octree = Platform::Spatial::LooseOctree<int>;

// Tests the octree in two ways: random scenes compared with a brute-force index, and small fixed
// scenes whose answers can be worked out by hand. The random ones go through Scene, which makes
// each change to both indexes before their answers are compared, order included. The fixed ones
// cover touching boxes, ray distances, growth, refused input and the order of answers, all at
// looseness 1. Box takes a full size and halves it into the extents that Bounds holds, so size 1
// around 0.5 spans 0 to 1; a Bounds written out directly must give half sizes itself.
Bounds Box(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }

// Keeps the octree and the brute-force index in step. A change made to just one of them would make
// every later comparison meaningless.
struct Scene {
    Octree octree;
    Support::Spatial::BruteForceIndex<int> oracle;

    void Add(int id, const Bounds& box) {
        octree.Add(id, box);
        oracle.Add(id, box);
    }
    // Both removals run inside the check, so the two stay in step even when their return values
    // differ.
    void Remove(int id) { EXPECT_EQ(octree.Remove(id), oracle.Remove(id)) << id; }
    void Move(int id, const Bounds& box) { EXPECT_EQ(octree.Move(id, box), oracle.Move(id, box)) << id; }

    // Compares all three kinds of query: the boxes hit, the yes or no answer, and the ray hits
    // with their distances. Fresh lists are used for each so that no earlier result can leak into
    // a comparison.
    void ExpectSameAnswers(const Bounds& query, const Ray& ray, float maxDistance) const {
        std::vector<int> got;
        std::vector<int> expected;
        octree.GetColliding(query, got);
        oracle.GetColliding(query, expected);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(octree.IsColliding(query), oracle.IsColliding(query));

        std::vector<int> gotHits;
        std::vector<float> gotDistances;
        std::vector<int> expectedHits;
        std::vector<float> expectedDistances;
        octree.GetColliding(ray, maxDistance, gotHits, gotDistances);
        oracle.GetColliding(ray, maxDistance, expectedHits, expectedDistances);
        EXPECT_EQ(gotHits, expectedHits);
        // Exact float equality without a tolerance: both sides must arrive at the same value, so a
        // change to the distance arithmetic of one has to be matched in the other.
        EXPECT_EQ(gotDistances, expectedDistances);
    }
};

// A point in the cube from -reach to reach. The braces are evaluated left to right, so x, y and z
// take their draws in that order.
Vector3 RandomPoint(Platform::Engine::SeededRandom& random, float reach) {
    return {random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

Ray RandomRay(Platform::Engine::SeededRandom& random, float reach) {
    // Starts at zero so the loop draws at least once. Vectors shorter than 0.1 (squared 0.01) are
    // drawn again, since normalising one close to zero gives no dependable direction.
    Vector3 direction{};
    while (direction.SqrMagnitude() < 0.01f) direction = RandomPoint(random, 1.0f);
    // Now and then a ray along an axis, as the game's downward probes are.
    if (random.Range(0, 4) == 0) direction = {0.0f, -1.0f, 0.0f};
    return {RandomPoint(random, reach), direction.Normalized()};
}

// Adds, removes and moves at random over a growing world, comparing every query with the walk.
TEST(LooseOctree, AnswersAsTheWalkOfAllBoxesOnSeededScenes) {
    for (const std::uint64_t seed : {1ull, 7ull, 42ull, 2024ull}) {
        for (const float looseness : {1.0f, 1.25f, 2.0f}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", looseness " + std::to_string(looseness));
            // Seeded anew for each looseness, and no draw depends on the octree's answers, so the
            // three loosenesses of a seed play the same steps.
            Platform::Engine::SeededRandom random(seed);
            Scene scene{Octree(1.0f, {}, 1.0f, looseness), {}};
            std::vector<int> alive;
            int next = 0;
            for (int step = 0; step < 600; ++step) {
                // The upper end must be exclusive, as the same call picks an index into alive
                // below. So 0 to 5 add, 6 and 7 remove, 8 and 9 move, and the scene gains about
                // four objects in ten steps.
                const int action = random.Range(0, 10);
                // The reach widens with the steps so the root has to grow past its first size.
                const float reach = 2.0f + static_cast<float>(step) * 0.1f;
                // With nothing alive there is no index to pick, so the step adds whatever was
                // drawn.
                if (action < 6 || alive.empty()) {
                    const Vector3 size{random.Range(0.0f, 3.0f), random.Range(0.0f, 3.0f), random.Range(0.0f, 3.0f)};
                    scene.Add(next, Box(RandomPoint(random, reach), size));
                    // Ids are never reused, so a removed object cannot be mistaken for a later
                    // one.
                    alive.push_back(next++);
                } else if (action < 8) {
                    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(alive.size())));
                    scene.Remove(alive[at]);
                    alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(at));
                } else {
                    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(alive.size())));
                    scene.Move(alive[at], Box(RandomPoint(random, reach), {1.0f, 2.0f, 1.0f}));
                }
                // Comparing at every fifth step gives 120 comparisons per scene, spread over all
                // the sizes the tree passes through.
                if (step % 5 == 0) {
                    const Vector3 size{random.Range(0.0f, 6.0f), random.Range(0.0f, 6.0f), random.Range(0.0f, 6.0f)};
                    scene.ExpectSameAnswers(Box(RandomPoint(random, reach), size), RandomRay(random, reach),
                                            random.Range(0.5f, 3.0f * reach));
                }
            }
            ASSERT_EQ(scene.octree.Count(), scene.oracle.Count());
            std::vector<int> got;
            std::vector<int> expected;
            scene.octree.GetAll(got);
            scene.oracle.GetAll(expected);
            // Compares the order too, so moved objects must stand in the same place in both lists.
            EXPECT_EQ(got, expected);
        }
    }
}

// The base's pieces sit on a grid and touch their neighbours: the case the placement rules rely on.
TEST(LooseOctree, BoxesThatOnlyTouchIntersect) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    octree.Add(1, Box({0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}));
    struct Case {
        const char* what;
        Bounds query;
        bool hits;
    };
    // The stored box spans 0 to 1 on each axis. The touching queries begin exactly at 1 (1.5 -
    // 0.5, exact in float), so they need no tolerance; the gap case begins at 1.01 and must miss.
    const Case cases[] = {
        {"a face shared", Box({1.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}), true},
        {"an edge shared", Box({1.5f, 1.5f, 0.5f}, {1.0f, 1.0f, 1.0f}), true},
        {"a corner shared", Box({1.5f, 1.5f, 1.5f}, {1.0f, 1.0f, 1.0f}), true},
        {"a gap of a hundredth", Box({1.51f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}), false},
        {"a point on the face", Box({1.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}), true},
        {"a flat box on the top", Box({0.5f, 1.0f, 0.5f}, {4.0f, 0.0f, 4.0f}), true},
        {"inside", Box({0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}), true},
    };
    for (const Case& c : cases) {
        std::vector<int> hits;
        octree.GetColliding(c.query, hits);
        EXPECT_EQ(!hits.empty(), c.hits) << c.what;
        // The yes or no query is checked apart from the list, as both must treat touching alike.
        EXPECT_EQ(octree.IsColliding(c.query), c.hits) << c.what;
    }
}

TEST(LooseOctree, RaysReportWhereTheyEnterWithinTheirReach) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    octree.Add(1, Box({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f})); // top face at y = 1
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        bool hits;
        // Read for hits alone; the misses carry 0 as a filler.
        float distance;
    };
    const Vector3 down{0.0f, -1.0f, 0.0f};
    // From y = 3 to the top face at 1 is a distance of 2, so a reach of 2 hits and 1.9 does not. A
    // ray starting inside reports 0. The ray along the top starts at x = -3 and enters at the side
    // x = -1, again 2 away.
    const Case cases[] = {
        {"down onto the top", {{0.0f, 3.0f, 0.0f}, down}, 3.0f, true, 2.0f},
        {"reach ends on the face", {{0.0f, 3.0f, 0.0f}, down}, 2.0f, true, 2.0f},
        {"reach ends short", {{0.0f, 3.0f, 0.0f}, down}, 1.9f, false, 0.0f},
        {"from inside", {{0.0f, 0.5f, 0.0f}, down}, 0.1f, true, 0.0f},
        {"grazing a side face", {{1.0f, 3.0f, 0.0f}, down}, 5.0f, true, 2.0f},
        {"just beside", {{1.01f, 3.0f, 0.0f}, down}, 5.0f, false, 0.0f},
        {"pointing away", {{0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, 10.0f, false, 0.0f},
        {"along the top face", {{-3.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, 10.0f, true, 2.0f},
    };
    for (const Case& c : cases) {
        std::vector<int> hits;
        std::vector<float> distances;
        octree.GetColliding(c.ray, c.maxDistance, hits, distances);
        // Fatal, because distances[0] is read below and must exist.
        ASSERT_EQ(hits.size(), c.hits ? 1u : 0u) << c.what;
        ASSERT_EQ(distances.size(), hits.size()) << c.what;
        if (c.hits) {
            EXPECT_FLOAT_EQ(distances[0], c.distance) << c.what;
        }
    }
}

// The base builder's two octrees start at size 1 or 2 around the origin, and the base is far larger.
TEST(LooseOctree, GrowsPastItsFirstSizeAndKeepsEveryObject) {
    for (const float size : {1.0f, 2.0f}) {
        Octree octree(size, {}, 1.0f, 1.0f);
        std::vector<int> added;
        int id = 0;
        // The step of 7.5 is exact in float, so both ends are reached: 17 positions per axis, 289
        // walls with ids 0 to 288.
        for (float x = -60.0f; x <= 60.0f; x += 7.5f) {
            for (float z = -60.0f; z <= 60.0f; z += 7.5f) {
                octree.Add(id, Box({x, 1.5f, z}, {2.0f, 3.0f, 0.2f}));
                added.push_back(id++);
            }
        }
        octree.Add(id, Box({0.0f, -1.05f, 0.0f}, {100.0f, 2.0f, 100.0f})); // the ground, straddling the root
        added.push_back(id);
        std::vector<int> all;
        octree.GetAll(all);
        EXPECT_EQ(all, added);
        std::vector<int> hits;
        // Spans 59.75 to 60.25 in x and z, around the last wall added. The ground's top is at y =
        // -0.05 and its edge at 50, so it is not hit.
        octree.GetColliding(Box({60.0f, 1.5f, 60.0f}, {0.5f, 0.5f, 0.5f}), hits);
        // added holds 290 ids with the ground last, so the size minus 2 is 288, the last wall.
        EXPECT_EQ(hits, (std::vector<int>{static_cast<int>(added.size()) - 2}));
        bool nodeHoldsRoot = false;
        octree.ForEachNode([&](const Bounds& node, int depth) {
            // Depth 0 is the root. Extents are half sizes, so at least 60 means a root 120 or more
            // wide.
            if (depth == 0) nodeHoldsRoot = node.extents.x >= 60.0f;
        });
        EXPECT_TRUE(nodeHoldsRoot);
    }
}

TEST(LooseOctree, RemovingAnAbsentObjectIsFalseAndChangesNothing) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    octree.Add(1, Box({}, {1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(octree.Remove(2));
    EXPECT_TRUE(octree.Remove(1));
    EXPECT_FALSE(octree.Remove(1));
    EXPECT_EQ(octree.Count(), 0u);
    // The query covers where object 1 was, so a box left behind in a node would show up here.
    EXPECT_FALSE(octree.IsColliding(Box({}, {5.0f, 5.0f, 5.0f})));
    // A move of an absent object adds it.
    EXPECT_FALSE(octree.Move(3, Box({}, {1.0f, 1.0f, 1.0f})));
    // The false from Move tells that the object was not there before, not that the move was
    // refused.
    EXPECT_TRUE(octree.Contains(3));
}

TEST(LooseOctree, RefusesBrokenBoxesNamingTheObject) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Bounds box;
        const char* message;
    };
    // Written as raw Bounds, extents included. One bad axis is enough: the first case is negative
    // in y alone.
    const Case cases[] = {
        {"inverted", {{}, {1.0f, -0.5f, 1.0f}}, "[LooseOctree] The box of 17 is inverted (a negative extent)"},
        {"not a number", {{nan, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, "[LooseOctree] The box of 17 is not finite"},
        {"infinite", {{}, {infinity, 1.0f, 1.0f}}, "[LooseOctree] The box of 17 is not finite"},
    };
    for (const Case& c : cases) {
        try {
            octree.Add(17, c.box);
            // Reached only when Add did not throw.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        // A refused box must leave no trace, which also lets the next case use the same id.
        EXPECT_FALSE(octree.Contains(17)) << c.what;
    }
    octree.Add(17, Box({}, {1.0f, 1.0f, 1.0f}));
    // A second add of a present id throws instead of replacing its box; Move is the call that
    // replaces it.
    EXPECT_THROW(octree.Add(17, Box({}, {1.0f, 1.0f, 1.0f})), Platform::Exception);
    EXPECT_THROW(Octree(0.0f, {}, 1.0f, 1.0f), Platform::Exception);
    // Looseness below 1 is refused; 1 itself is accepted throughout these tests.
    EXPECT_THROW(Octree(1.0f, {}, 1.0f, 0.5f), Platform::Exception);
}

TEST(LooseOctree, FindsFlatAndPointBoxes) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    octree.Add(1, Box({3.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 0.0f}));
    octree.Add(2, Box({-3.0f, 2.0f, 0.0f}, {4.0f, 0.0f, 4.0f}));
    std::vector<int> hits;
    // The query is the same zero-sized point as object 1, so their bounds touch on every axis.
    octree.GetColliding(Box({3.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 0.0f}), hits);
    EXPECT_EQ(hits, std::vector<int>{1});
    std::vector<float> distances;
    // The list is used again, so the first query's hit has to go before the ray fills it.
    hits.clear();
    octree.GetColliding(Ray{{-3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 3.0f, hits, distances);
    EXPECT_EQ(hits, std::vector<int>{2});
    // From y = 5 down to the flat box at 2 is 3, exactly the ray's reach.
    EXPECT_EQ(distances, std::vector<float>{3.0f});
}

// Answers follow the order of adding even when the objects sit in different nodes, and a moved
// object counts as added anew.
TEST(LooseOctree, AnswersInTheOrderOfAddingNotOfTheTree) {
    Octree octree(1.0f, {}, 1.0f, 1.0f);
    // Ids run against the x axis: 0 sits at x = 39 and 39 at x = 0, so an answer sorted by
    // position would come out reversed.
    for (int i = 0; i < 40; ++i) octree.Add(i, Box({static_cast<float>(39 - i), 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}));
    // The box stays the same; only the place in the order changes, from first to last.
    octree.Move(0, Box({39.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}));
    std::vector<int> hits;
    // Spans x from -30 to 70, which takes in all 40 objects.
    octree.GetColliding(Box({20.0f, 0.0f, 0.0f}, {50.0f, 1.0f, 1.0f}), hits);
    std::vector<int> expected;
    for (int i = 1; i < 40; ++i) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(hits, expected);
}

} // namespace
