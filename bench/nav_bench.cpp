// Navigation on an authored base (60 x 60 m, walls) and an outdoor location (200 x 200 m), each
// query beside the bare Detour call it stands on; and the nearest-node query over the City's
// shipped mesh beside the plain scans it replaces.
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/nav/NearestScans.h"
#include "support/physics/PhysicsWorlds.h"

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace Nav = Platform::Nav;
using Platform::Vector3;

class NavPathBench final : public Nav::NavPath {};

struct Location {
    Support::Physics::TestWorld world;
    std::unique_ptr<Nav::NavigationService> service;
    float size = 0.0f;

    // The ground is a grid of 4 m cells, 15 x 15 for the 60 m side and 50 x 50 for 200 m. Ground
    // and walls must be in the world before Scan, which builds the graph from them.
    explicit Location(float side) : size(side) {
        Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Ground"), static_cast<int>(side) / 4,
                                               static_cast<int>(side) / 4, 4.0f);
        // Rows of walls with gaps, so searches wind.
        for (float z = 8.0f; z < side - 4.0f; z += 8.0f) {
            // Openings of neighbouring rows lie at opposite ends. With side 60, the row at z = 8
            // has its gap at x = 6 and walls from 2 to 4 and 8 to 58; the row at z = 16 has its
            // gap at 54 and walls from 2 to 52 and 56 to 58.
            const float gap = (static_cast<int>(z) / 8) % 2 == 0 ? side - 6.0f : 6.0f;
            world.Wall("Wall", {2.0f, 0.0f, z}, {gap - 2.0f, 0.0f, z});
            world.Wall("Wall", {gap + 2.0f, 0.0f, z}, {side - 2.0f, 0.0f, z});
        }
        service = std::make_unique<Nav::NavigationService>(world.host, world.Physics().Layers());
        service->Scan();
        service->Step();
    }
    ~Location() { service.reset(); }
    const Nav::NavGraph& Graph() const { return service->Graph(0); }
};

// One location serves all the benchmarks that ask for it. BM_Update6x2x6 and BM_Rescan work on its
// graph too, and are registered after the queries.
Location& Base() {
    static Location location(60.0f);
    return location;
}
Location& Outdoor() {
    static Location location(200.0f);
    return location;
}
Location& Of(const benchmark::State& state) { return state.range(0) == 0 ? Base() : Outdoor(); }

dtPolyRef BareNearest(const Nav::NavGraph& graph, const Vector3& p, float* at) {
    const float center[3] = {p.x, p.y, p.z};
    const float half[3] = {2.0f, 2.0f, 2.0f};
    dtPolyRef ref = 0;
    // The box reaches 2 m each way from the point. With no polygon in it ref stays 0 and Detour
    // writes no point, so the contents of at count only beside a nonzero ref.
    graph.Query().findNearestPoly(center, half, &graph.Filter(), &ref, at);
    return ref;
}

void BM_Nearest(benchmark::State& state) {
    Location& l = Of(state);
    float i = 0.0f;
    for (auto _ : state) {
        // Points move along a slanted line in 1.37 m steps, then start over. On the base i climbs
        // to about 52.06, passes the limit of 52 and returns to 0, so x stays below 57, inside the
        // ground. BM_BareNearest walks the same points, which makes the two times comparable.
        i = i > l.size - 8.0f ? 0.0f : i + 1.37f;
        benchmark::DoNotOptimize(l.service->GetNearest({4.0f + i, 0.3f, 3.0f + i * 0.5f}));
    }
}
void BM_BareNearest(benchmark::State& state) {
    Location& l = Of(state);
    float i = 0.0f;
    float at[3];
    for (auto _ : state) {
        i = i > l.size - 8.0f ? 0.0f : i + 1.37f;
        benchmark::DoNotOptimize(BareNearest(l.Graph(), {4.0f + i, 0.3f, 3.0f + i * 0.5f}, at));
    }
}

// The City as its navigation cache ships, and query points: on the walkable mesh (0) or anywhere
// over and around it (1), as creatures, their targets and their senses ask.
struct City {
    Support::Physics::TestWorld world;
    std::unique_ptr<Nav::NavigationService> service;
    std::vector<Vector3> onMesh;
    std::vector<Vector3> around;

    City() : service(std::make_unique<Nav::NavigationService>(world.host, world.Physics().Layers())) {
        if (!service->LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json")) {
            std::abort();
        }
        service->Step();
        // The fixed seed repeats the same 1,024 points from run to run with a given standard
        // library, spread over a box of 132 x 2 x 44 m.
        std::mt19937 random(3);
        std::uniform_real_distribution<float> x(-110.0f, 22.0f);
        std::uniform_real_distribution<float> y(-1.0f, 1.0f);
        std::uniform_real_distribution<float> z(-18.0f, 26.0f);
        for (int i = 0; i < 1024; ++i) {
            const Vector3 p{x(random), y(random), z(random)};
            around.push_back(p);
            // Each entry is the snapped twin of the entry at the same index in around, so both
            // arguments cover the same spread.
            onMesh.push_back(service->GetNearest(p, Nav::NNConstraint::None()).position);
        }
    }
    ~City() { service.reset(); }
    const std::vector<Vector3>& Points(const benchmark::State& state) const {
        return state.range(0) == 0 ? onMesh : around;
    }
};

City& TheCity() {
    static City city;
    return city;
}

// Query is a template parameter so that each lambda is called directly, with no std::function in
// the timed loop.
template <typename Query>
void CityNearest(benchmark::State& state, Query query) {
    City& city = TheCity();
    const std::vector<Vector3>& points = city.Points(state);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(*city.service, points[i]));
        i = (i + 1) % points.size();
    }
    state.counters["polygons"] = static_cast<double>(city.service->Graph(0).PolygonCount());
}
void BM_CityNearest(benchmark::State& state) {
    CityNearest(state, [](Nav::NavigationService& s, const Vector3& p) { return s.GetNearest(p); });
}
// The box grown around the point until it holds the best node.
void BM_CityNearestGrownBox(benchmark::State& state) {
    CityNearest(state, [](Nav::NavigationService& s, const Vector3& p) {
        return Support::Nav::GrownBoxNearest(s, p, Nav::NNConstraint::Default());
    });
}
// Every polygon measured.
void BM_CityNearestLinear(benchmark::State& state) {
    CityNearest(state, [](Nav::NavigationService& s, const Vector3& p) {
        return Support::Nav::LinearNearest(s, p, Nav::NNConstraint::Default());
    });
}

void BM_Cast(benchmark::State& state) {
    Location& l = Of(state);
    const auto length = static_cast<float>(state.range(1));
    // The segment runs along z = 4, short of the first wall row at z = 8, so no wall crosses it at
    // either length. The start node is looked up once, outside the timing.
    const Vector3 from{5.0f, 0.0f, 4.0f};
    const Nav::NodeHandle node = l.service->GetNearest(from).node;
    Nav::GraphHitInfo hit;
    for (auto _ : state) benchmark::DoNotOptimize(l.service->Linecast(from, from + Vector3{length, 0, 0}, node, &hit));
}
void BM_BareCast(benchmark::State& state) {
    Location& l = Of(state);
    const auto length = static_cast<float>(state.range(1));
    float start[3];
    const dtPolyRef ref = BareNearest(l.Graph(), {5.0f, 0.0f, 4.0f}, start);
    const float end[3] = {start[0] + length, start[1], start[2]};
    std::vector<dtPolyRef> path(256);
    for (auto _ : state) {
        // raycast writes its result into hit, so each pass starts with a cleared one and hands
        // over the buffer again; maxPath must not exceed the buffer's 256 entries.
        dtRaycastHit hit{};
        hit.path = path.data();
        hit.maxPath = 256;
        benchmark::DoNotOptimize(l.Graph().Query().raycast(ref, start, end, &l.Graph().Filter(), 0, &hit, 0));
    }
}

// What root motion asks per creature and frame: up to five casts of the wall slide and a snap.
void BM_RootMotion100(benchmark::State& state) {
    Location& l = Of(state);
    Nav::GraphHitInfo hit;
    for (auto _ : state) {
        for (int c = 0; c < 100; ++c) {
            // Ten columns 5 m apart and ten rows 0.4 m apart: c = 37 stands at x = 38, z = 4.2. An
            // iteration's time is for all 100.
            const Vector3 p{3.0f + static_cast<float>(c % 10) * 5.0f, 0.0f, 3.0f + static_cast<float>(c / 10) * 0.4f};
            Vector3 next = p + Vector3{0.3f, 0.0f, 0.3f};
            for (int i = 0; i < 5 && l.service->Linecast(p, next, {}, &hit); ++i) {
                // The part of the move beyond the hit is projected on the tangent. With the hit at
                // (10, 0, 7), next at (10.2, 0, 7.2) and tangent (1, 0, 0), the dot product is 0.2
                // and next becomes (10.2, 0, 7). The following cast starts from p again; a free
                // cast ends the loop early.
                next = hit.point + hit.tangent * Vector3::Dot(next - hit.point, hit.tangent);
            }
            benchmark::DoNotOptimize(l.service->GetNearest(next));
        }
    }
}

void BM_Search(benchmark::State& state) {
    Location& l = Of(state);
    const auto distance = static_cast<float>(state.range(1));
    const Vector3 from{3.0f, 0.0f, 3.0f};
    // A distance of 10 gives 7 m on each axis, about 9.9 m in a straight line, ending at (10, 0,
    // 10); 0 selects the opposite corner, (57, 0, 57) on the base.
    const Vector3 to = distance > 0.0f ? Vector3{3.0f + distance * 0.7f, 0.0f, 3.0f + distance * 0.7f}
                                       : Vector3{l.size - 3.0f, 0.0f, l.size - 3.0f};
    Nav::PathPool<NavPathBench> pool;
    // The counter belongs to the shared service and keeps what earlier runs added, so its value
    // before the loop is subtracted afterwards.
    std::uint64_t expanded = l.service->Counters().expandedNodes;
    const std::uint64_t startExpanded = expanded;
    for (auto _ : state) {
        NavPathBench& path = pool.Get();
        path.Setup(from, to);
        l.service->StartPath(path);
        l.service->Step();
    }
    expanded = l.service->Counters().expandedNodes;
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(expanded - startExpanded), benchmark::Counter::kAvgIterations);
}
void BM_BareSearch(benchmark::State& state) {
    Location& l = Of(state);
    const auto distance = static_cast<float>(state.range(1));
    const Vector3 to = distance > 0.0f ? Vector3{3.0f + distance * 0.7f, 0.0f, 3.0f + distance * 0.7f}
                                       : Vector3{l.size - 3.0f, 0.0f, l.size - 3.0f};
    float start[3];
    float end[3];
    const dtPolyRef a = BareNearest(l.Graph(), {3.0f, 0.0f, 3.0f}, start);
    const dtPolyRef b = BareNearest(l.Graph(), to, end);
    // A route passes through a polygon at most once, so room for all polygons plus one cannot run
    // short and cut it off.
    std::vector<dtPolyRef> path(l.Graph().PolygonCount() + 1);
    for (auto _ : state) {
        int count = 0;
        l.Graph().Query().findPath(a, b, start, end, &l.Graph().Filter(), path.data(), &count,
                                   static_cast<int>(path.size()));
        benchmark::DoNotOptimize(count);
    }
}

void BM_Update6x2x6(benchmark::State& state) {
    Location& l = Of(state);
    for (auto _ : state) {
        l.service->UpdateGraphs({{20.0f, 1.0f, 20.0f}, {3.0f, 1.0f, 3.0f}});
        l.service->Step();
    }
}

void BM_Rescan(benchmark::State& state) {
    Location& l = Of(state);
    for (auto _ : state) {
        l.service->Scan();
        l.service->Step();
    }
    state.counters["polygons"] = static_cast<double>(l.Graph().PolygonCount());
}

// Arguments: location (0 base, 1 outdoor), then a length where it matters (0: corner to corner).
BENCHMARK(BM_Nearest)->Arg(0)->Arg(1);
BENCHMARK(BM_BareNearest)->Arg(0)->Arg(1);
// Argument: 0 points on the mesh, 1 points anywhere around it.
BENCHMARK(BM_CityNearest)->Arg(0)->Arg(1);
BENCHMARK(BM_CityNearestGrownBox)->Arg(0)->Arg(1);
BENCHMARK(BM_CityNearestLinear)->Arg(0)->Arg(1);
// Of reads range(0), and the casts and searches also read range(1), so a registration has to
// supply as many arguments as its function reads.
BENCHMARK(BM_Cast)->Args({0, 5})->Args({0, 20})->Args({1, 5})->Args({1, 20});
BENCHMARK(BM_BareCast)->Args({0, 5})->Args({0, 20})->Args({1, 5})->Args({1, 20});
BENCHMARK(BM_RootMotion100)->Arg(0)->Arg(1);
BENCHMARK(BM_Search)->Args({0, 10})->Args({0, 40})->Args({0, 0})->Args({1, 10})->Args({1, 40})->Args({1, 0});
BENCHMARK(BM_BareSearch)->Args({0, 10})->Args({0, 40})->Args({0, 0})->Args({1, 10})->Args({1, 40})->Args({1, 0});
BENCHMARK(BM_Update6x2x6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The count is fixed at three, so the library does not repeat whole scans until its minimum time
// is reached.
BENCHMARK(BM_Rescan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
