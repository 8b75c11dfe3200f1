// A projectile's cast among 200 colliders, beside the bare engine cast into the same kind of
// buffer; and 1,000 pooled combat objects taken and given back each frame, beside a plain vector's
// push and pop. Both count allocations: after warm-up neither path should make any.
#include "combat/projectiles/ProjectileHelper.h"
#include "combat/scene/CombatPrefabPool.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Vector3;

// Each benchmark sets up its data, then times one operation and reports heap allocations per cast
// or frame next to the time. The four cast benchmarks hand a callable to CastAcross, which builds
// a fresh Field, warms it up and walks the rows, so projectile and bare casts meet the same crates
// in the same order. The pool benchmark stocks its pool first and then moves the whole stock out
// and back in each frame. The allocation count is the difference in one shared counter, so it must
// be read after all set-up.
constexpr int Colliders = 200;
constexpr int Pooled = 1000;

// 200 crates on a 20 x 10 grid, 2 m apart, and a flight across their rows.
struct Field {
    Field() : scene(host.AddScene("Bench")), world(std::make_unique<Platform::Physics::PhysicsWorld>()) {
        for (int i = 0; i < Colliders; ++i) {
            auto& object = scene.CreateObject("Crate" + std::to_string(i));
            // The column i % 20 runs along x and the row i / 20, an integer division, along z:
            // crate 27 stands at x = 14, z = 2.
            object.LocalPosition({static_cast<float>(i % 20) * 2.0f, 0.5f, static_cast<float>(i / 20) * 2.0f});
            object.AddBehaviour<Platform::Physics::BoxCollider>(*world, Vector3{}, Vector3{1, 1, 1});
        }
    }
    // The world goes while the scene and the colliders built on it still stand. The explicit reset
    // keeps that order even if the members are rearranged.
    ~Field() { world.reset(); }

    // Must stay above scene: members are initialised in declaration order, and scene is bound to
    // what host.AddScene returns.
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene;
    std::unique_ptr<Platform::Physics::PhysicsWorld> world;
};

// cast takes the field and a row number and returns its hit count as an int. It is a template
// parameter, so the call adds no type-erased wrapper to the measured time.
template <typename TCast>
void CastAcross(benchmark::State& state, TCast&& cast) {
    Field field;
    int hits = 0;
    for (int i = 0; i < 8; ++i) hits += cast(field, i); // warm-up: the world's buffers grow here
    const std::size_t before = Support::Counting::allocations;
    std::int64_t casts = 0;
    for (auto _ : state) {
        // Rows 0 to 9 repeat, matching the ten crate rows: row 3 gives z = 6 in the callers.
        hits += cast(field, static_cast<int>(casts % 10));
        ++casts;
    }
    // Uses the sum of hits, so the compiler can't drop the casts as dead work.
    benchmark::DoNotOptimize(hits);
    state.counters["allocs_per_cast"] =
        casts ? static_cast<double>(Support::Counting::allocations - before) / static_cast<double>(casts) : 0.0;
}

void BM_ProjectileSphereCast(benchmark::State& state) {
    Ecs::Combat::RaycastData data;
    data.RaycastType = Ecs::Combat::ERaycastType::SphereCast;
    data.RaycastRadius = 3.0f;
    // The flight starts at x = -1, before the first crate's centre at x = 0, and at the crates'
    // height of 0.5. data is captured by reference, so one object serves the whole run.
    CastAcross(state, [&data](Field& field, int row) {
        return Ecs::Combat::ProjectileHelper::Raycast(
            *field.world, 1.0f / 30.0f, {-1.0f, 0.5f, static_cast<float>(row) * 2.0f}, {10, 0, 0}, data, nullptr);
    });
}
BENCHMARK(BM_ProjectileSphereCast);

void BM_BareSphereCast(benchmark::State& state) {
    // One buffer of five hits outlives the loop, so the benchmark itself allocates nothing per
    // cast.
    std::array<Platform::Physics::RaycastHit, 5> buffer{};
    CastAcross(state, [&buffer](Field& field, int row) {
        return static_cast<int>(
            field.world->SphereCastAll({-1.0f, 0.5f, static_cast<float>(row) * 2.0f}, 3.0f, {1, 0, 0}, 3.0f, buffer)
                .written);
    });
}
BENCHMARK(BM_BareSphereCast);

void BM_ProjectileLineCast(benchmark::State& state) {
    Ecs::Combat::RaycastData data;
    CastAcross(state, [&data](Field& field, int row) {
        // A factor of 1.0 on 40 along x gives 40, the length that BM_BareRaycast passes.
        return Ecs::Combat::ProjectileHelper::Raycast(*field.world, 1.0f, {-1.0f, 0.5f, static_cast<float>(row) * 2.0f},
                                                      {40, 0, 0}, data, nullptr);
    });
}
BENCHMARK(BM_ProjectileLineCast);

void BM_BareRaycast(benchmark::State& state) {
    std::array<Platform::Physics::RaycastHit, 5> buffer{};
    CastAcross(state, [&buffer](Field& field, int row) {
        return static_cast<int>(
            field.world->RaycastAll({-1.0f, 0.5f, static_cast<float>(row) * 2.0f}, {1, 0, 0}, 40.0f, buffer).written);
    });
}
BENCHMARK(BM_BareRaycast);

// Answers any name with an empty Ref, so no object can enter the pool benchmark from here.
class NoInstances final : public Ecs::IInstanceProvider {
public:
    Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Get(std::string) override {
        co_return Platform::Engine::Ref<Platform::Engine::SceneObject>{};
    }
};

// Leaves the object's parent untouched, which keeps re-parenting cost out of the timing.
class NoParent final : public Ecs::Views::IParentProvider {
public:
    void SetParent(Platform::Engine::SceneObject&) override {}
};

// One frame: every object of the pool taken, as the factory takes them, and given back, as the
// clean-up gives them back.
void BM_PooledSpawnDespawn(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    // Both providers are declared before the pool, so they are destroyed after it.
    NoInstances instances;
    NoParent parents;
    Ecs::Combat::CombatPrefabPool pool{{parents, instances}};
    const std::string names[] = {"Effect.Blood", "Effect.BulletTrail", "Effect.Explosion", "Effect.Grenade"};
    std::vector<Platform::Engine::SceneObject*> taken;
    taken.reserve(Pooled);
    // Stocks 250 objects under each of the four names, exactly what one frame takes of each.
    for (int i = 0; i < Pooled; ++i) pool.Despawn(names[i % 4], host.CreateObject(names[i % 4]));
    const auto frame = [&] {
        for (int i = 0; i < Pooled; ++i) taken.push_back(pool.TakePooled(names[i % 4]));
        // Index i picks the same name as in the taking loop, so each object returns under the name
        // it was taken by. The pointer is dereferenced unchecked and relies on the stock above.
        for (int i = 0; i < Pooled; ++i) pool.Despawn(names[i % 4], *taken[static_cast<std::size_t>(i)]);
        // Clearing keeps the reserved capacity, so the next frame's push_back calls don't
        // allocate.
        taken.clear();
    };
    frame(); // warm-up
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(Support::Counting::allocations - before) / static_cast<double>(frames) : 0.0;
    // The rate is objects per second and kInvert turns it into seconds per object: 1,000 frames in
    // 0.01 s give 1e-8, shown as 10n.
    state.counters["ns_per_reuse"] = benchmark::Counter(static_cast<double>(frames * Pooled),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PooledSpawnDespawn);

// The reference: 1,000 pointers pushed onto and popped off a vector that keeps its capacity.
void BM_VectorPushPop(benchmark::State& state) {
    std::vector<int*> stack;
    stack.reserve(Pooled);
    int value = 0;
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < Pooled; ++i) stack.push_back(&value);
        while (!stack.empty()) {
            // Reading the top element through DoNotOptimize keeps the matching pushes and pops
            // from being removed.
            benchmark::DoNotOptimize(stack.back());
            stack.pop_back();
        }
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(Support::Counting::allocations - before) / static_cast<double>(frames) : 0.0;
    state.counters["ns_per_reuse"] = benchmark::Counter(static_cast<double>(frames * Pooled),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VectorPushPop);

} // namespace
