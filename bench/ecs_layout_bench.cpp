// The entity framework's reads and reactive passes beside the physical limit: a plain contiguous
// array of the same component values walked in order, in the same run. Figures are per entity
// (the "per_entity" counter, in seconds).

#include "support/ecs/TestContext.h"

#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/ReactiveSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace TestEcs;
using Platform::Ecs::EntityIndex;
using Platform::Ecs::Matcher;

void PerEntity(benchmark::State& state, std::int64_t entities) {
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(entities), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1'000)->Arg(100'000)->Arg(1'000'000); }

struct Position {
    std::int32_t X;
    std::int32_t Y;
};

void BM_PlainArrayReadOne(benchmark::State& state) {
    const auto n = state.range(0);
    std::vector<Position> positions(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = {static_cast<int>(i), 0};
    for (auto _ : state) {
        long long sum = 0;
        for (const Position& p : positions) sum += p.X;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_PlainArrayReadOne)->Apply(Sizes);

void BM_GroupReadOne(benchmark::State& state) {
    const auto n = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    for (std::int64_t i = 0; i < n; ++i) context.CreateEntity()->AddPosition(static_cast<int>(i), 0);
    for (auto _ : state) {
        long long sum = 0;
        for (TestEntity* e : group) sum += e->position().X;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_GroupReadOne)->Apply(Sizes);

struct Owner {
    std::int32_t Id;
};

void BM_PlainArrayReadTwo(benchmark::State& state) {
    const auto n = state.range(0);
    std::vector<Position> positions(static_cast<std::size_t>(n));
    std::vector<Owner> owners(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        positions[static_cast<std::size_t>(i)] = {static_cast<int>(i), 0};
        owners[static_cast<std::size_t>(i)] = {static_cast<int>(i & 15)};
    }
    for (auto _ : state) {
        long long sum = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) sum += positions[i].X + owners[i].Id;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_PlainArrayReadTwo)->Apply(Sizes);

void BM_GroupReadTwo(benchmark::State& state) {
    const auto n = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Matcher().AllOf({Index::Position, Index::Owner}));
    for (std::int64_t i = 0; i < n; ++i) {
        TestEntity* e = context.CreateEntity();
        e->AddPosition(static_cast<int>(i), 0);
        e->AddOwner(static_cast<int>(i & 15));
    }
    for (auto _ : state) {
        long long sum = 0;
        for (TestEntity* e : group) sum += e->position().X + e->owner().Id;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_GroupReadTwo)->Apply(Sizes);

class PositionSum final : public Platform::Ecs::ReactiveSystem<TestEntity> {
public:
    explicit PositionSum(TestContext& context) : ReactiveSystem(context.CreateCollector(Only(Index::Position))) {}
    long long sum = 0;

protected:
    bool Filter(TestEntity* entity) override { return entity->hasPosition(); }
    void React(std::vector<TestEntity*>& entities) override {
        for (TestEntity* e : entities) sum += e->position().X;
    }
};

// Every tenth entity changes, then the reactive pass reads the changed ones.
void BM_PlainArrayTenthChanged(benchmark::State& state) {
    const auto n = state.range(0);
    std::vector<Position> positions(static_cast<std::size_t>(n));
    std::vector<std::uint32_t> changed;
    changed.reserve(static_cast<std::size_t>(n / 10));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < positions.size(); i += 10) {
            positions[i] = {frame, 0};
            changed.push_back(static_cast<std::uint32_t>(i));
        }
        long long sum = 0;
        for (std::uint32_t i : changed) sum += positions[i].X;
        changed.clear();
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n / 10);
}
BENCHMARK(BM_PlainArrayTenthChanged)->Apply(Sizes);

void BM_ReactivePassTenthChanged(benchmark::State& state) {
    const auto n = state.range(0);
    TestContext context;
    std::vector<TestEntity*> entities;
    for (std::int64_t i = 0; i < n; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(static_cast<int>(i), 0);
    }
    PositionSum system(context);
    system.Clear();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < entities.size(); i += 10) entities[i]->ReplacePosition(frame, 0);
        system.Execute();
    }
    benchmark::DoNotOptimize(system.sum);
    PerEntity(state, n / 10);
}
BENCHMARK(BM_ReactivePassTenthChanged)->Apply(Sizes);

void BM_AddPlusRemove(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Only(Index::Owner));
    TestEntity* e = context.CreateEntity();
    for (auto _ : state) {
        e->AddOwner(1);
        e->RemoveOwner();
    }
}
BENCHMARK(BM_AddPlusRemove);

void BM_ReplaceWithAGroupAndAnIndex(benchmark::State& state) {
    TestContext context;
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    for (int i = 0; i < 1000; ++i) context.CreateEntity()->AddOwner(i % 16);
    TestEntity* e = context.CreateEntity();
    e->AddOwner(0);
    int id = 0;
    for (auto _ : state) {
        e->ReplaceOwner(id);
        id = (id + 1) & 15;
    }
}
BENCHMARK(BM_ReplaceWithAGroupAndAnIndex);

} // namespace

BENCHMARK_MAIN();
