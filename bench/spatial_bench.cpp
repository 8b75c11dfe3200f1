// The base builder's octree queries over 1,000 and 10,000 pieces, beside the walk of a plain array
// of the same boxes: a box-intersect test, a colliding list (about ten pieces) and a 3 m downward ray.

#include "platform/spatial/LooseOctree.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Platform::Bounds;
using Platform::Ray;
using Platform::Vector3;

// Pieces on the base's 1 m grid: floors, walls along the cell edges and a few crates on top.
std::vector<Bounds> BasePieces(int count) {
    // Fills the grid cell by cell, a floor tile and then a wall, until there are exactly count
    // pieces. The Fixture relies on that number, since it indexes the list from 0 to count - 1.
    std::vector<Bounds> pieces;
    // Two pieces go into a cell, so count / 2 cells are needed and the side is rounded up to hold
    // them: 1,000 pieces need 500 cells, the root is about 22.4 and the side is 23; 10,000 pieces
    // give 71.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / 2.0)));
    for (int i = 0; static_cast<int>(pieces.size()) < count; ++i) {
        const float x = static_cast<float>(i % side);
        const float z = static_cast<float>(i / side);
        pieces.push_back({{x, 0.05f, z}, {0.5f, 0.05f, 0.5f}}); // a floor tile
        // The check is repeated between the two pushes so that an odd count ends on a floor tile
        // instead of running one piece over.
        if (static_cast<int>(pieces.size()) < count)
            pieces.push_back({{x + 0.5f, 1.5f, z}, {0.05f, 1.5f, 0.5f}}); // a wall
    }
    return pieces;
}

// The points are spread over the same square that BasePieces fills, so the side must follow the
// same formula there and here.
std::vector<Vector3> Probes(int count, int pieces) {
    // The fixed seed gives the octree and the plain walk the same points, and repeats them from
    // run to run with the same standard library.
    std::mt19937 random(11);
    const float side = std::ceil(std::sqrt(static_cast<float>(pieces) / 2.0f));
    std::uniform_real_distribution<float> place(0.0f, side);
    std::vector<Vector3> probes;
    for (int i = 0; i < count; ++i) probes.push_back({place(random), 1.0f, place(random)});
    return probes;
}

// Holds the pieces, the octree built from them and the result lists the benchmarks reuse. The
// members are built in the order declared, so the pieces are ready before the constructor's body
// adds them to the octree.
struct Fixture {
    std::vector<Bounds> pieces;
    std::vector<Vector3> probes;
    Platform::Spatial::LooseOctree<int> octree{1.0f, {}, 1.0f, 1.0f};
    std::vector<int> hits;
    std::vector<float> distances;

    explicit Fixture(int count) : pieces(BasePieces(count)), probes(Probes(1024, count)) {
        // The octree stores the piece's index, the same number the plain walks push into hits, so
        // both sides fill lists of the same kind.
        for (int i = 0; i < count; ++i) octree.Add(i, pieces[static_cast<std::size_t>(i)]);
        // Room set aside up front keeps the measured loops from allocating while a query finds no
        // more than 64 pieces.
        hits.reserve(64);
        distances.reserve(64);
    }
};

// Both fixtures are built on the first call, whichever size is asked for, and then live until the
// program ends. The benchmarks call this ahead of their timed loops, so the building is not
// measured. A count other than 1000 gets the large fixture, so a new size needs its own branch
// here.
Fixture& FixtureOf(int count) {
    static Fixture small(1000);
    static Fixture large(10000);
    return count == 1000 ? small : large;
}

Bounds ProbeBox(const Vector3& at) { return {at, {1.2f, 0.9f, 1.2f}}; }
// The probe's own height is dropped. From 3.5 a ray of 3 m ends at height 0.5, above the floor
// tiles around 0.05, so walls are what it can meet.
Ray DownFrom(const Vector3& at) { return {{at.x, 3.5f, at.z}, {0.0f, -1.0f, 0.0f}}; }

void OctreeIntersect(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    // The mask wraps the index over the 1,024 probes: 1023 is followed by 0. It works because that
    // number is a power of two, so the probe count in Fixture and this mask have to change
    // together.
    for (auto _ : state) benchmark::DoNotOptimize(f.octree.IsColliding(ProbeBox(f.probes[i++ & 1023])));
}

void WalkIntersect(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Bounds probe = ProbeBox(f.probes[i++ & 1023]);
        bool any = false;
        for (const Bounds& piece : f.pieces) {
            if (piece.Intersects(probe)) {
                any = true;
                // Stopping at the first hit answers the same yes-or-no question as IsColliding.
                // The cost therefore depends on how early in the array a touching piece stands;
                // with no hit the whole array is read.
                break;
            }
        }
        benchmark::DoNotOptimize(any);
    }
}

void OctreeColliding(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so the list is reused without a new allocation.
        f.hits.clear();
        f.octree.GetColliding(ProbeBox(f.probes[i++ & 1023]), f.hits);
        found += f.hits.size();
    }
    // The total is divided by the iterations, which gives the mean number of pieces found for a
    // probe. WalkColliding reports the same counter, so the two can be compared; they may differ
    // slightly when the runs stop at different points in the probe cycle.
    state.counters["hits"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void WalkColliding(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const Bounds probe = ProbeBox(f.probes[i++ & 1023]);
        f.hits.clear();
        for (std::size_t p = 0; p < f.pieces.size(); ++p)
            if (f.pieces[p].Intersects(probe)) f.hits.push_back(static_cast<int>(p));
        found += f.hits.size();
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void OctreeRay(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        f.hits.clear();
        f.distances.clear();
        f.octree.GetColliding(DownFrom(f.probes[i++ & 1023]), 3.0f, f.hits, f.distances);
        benchmark::DoNotOptimize(f.hits.data());
    }
}

void WalkRay(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray ray = DownFrom(f.probes[i++ & 1023]);
        f.hits.clear();
        f.distances.clear();
        for (std::size_t p = 0; p < f.pieces.size(); ++p) {
            float distance = 0.0f;
            // IntersectRay takes no length, so the 3 m limit is tested afterwards. A piece at
            // exactly 3.0 still counts.
            if (f.pieces[p].IntersectRay(ray, distance) && distance <= 3.0f) {
                // The two lists grow together, so a distance belongs to the hit at the same index.
                f.hits.push_back(static_cast<int>(p));
                f.distances.push_back(distance);
            }
        }
        benchmark::DoNotOptimize(f.hits.data());
    }
}

BENCHMARK(OctreeIntersect)->Arg(1000)->Arg(10000);
BENCHMARK(WalkIntersect)->Arg(1000)->Arg(10000);
BENCHMARK(OctreeColliding)->Arg(1000)->Arg(10000);
BENCHMARK(WalkColliding)->Arg(1000)->Arg(10000);
BENCHMARK(OctreeRay)->Arg(1000)->Arg(10000);
BENCHMARK(WalkRay)->Arg(1000)->Arg(10000);

} // namespace
