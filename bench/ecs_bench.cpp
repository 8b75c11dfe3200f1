// Hot paths of the entity framework.

#include "platform/ecs/EntityIndex.h"
#include "support/ecs/TestContext.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace TestEcs;
using Platform::Ecs::EntityIndex;
using Platform::Ecs::Matcher;

void BM_CreateWithTwoComponentsAndDestroy(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Only(Index::Position));
    context.GetGroup(Only(Index::Owner));
    for (auto _ : state) {
        TestEntity* e = context.CreateEntity();
        e->AddPosition(1, 2);
        e->AddOwner(3);
        e->Destroy();
    }
}
BENCHMARK(BM_CreateWithTwoComponentsAndDestroy);

void BM_AddRemoveOneComponent(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Only(Index::Position));
    TestEntity* e = context.CreateEntity();
    for (auto _ : state) {
        e->AddPosition(1, 2);
        e->RemovePosition();
    }
}
BENCHMARK(BM_AddRemoveOneComponent);

void BM_ReplaceWithThreeGroupsAndAMultiIndex(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Only(Index::Owner));
    context.GetGroup(Matcher().AllOf({Index::Owner, Index::Position}));
    context.GetGroup(Matcher().AllOf({Index::Owner}).NoneOf({Index::Dead}));
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    for (int i = 0; i < 1000; ++i) {
        TestEntity* other = context.CreateEntity();
        other->AddOwner(i % 16);
        other->AddPosition(i, 0);
    }
    TestEntity* e = context.CreateEntity();
    e->AddPosition(0, 0);
    e->AddOwner(0);
    int id = 0;
    for (auto _ : state) {
        e->ReplaceOwner(id);
        id = (id + 1) & 15;
    }
}
BENCHMARK(BM_ReplaceWithThreeGroupsAndAMultiIndex);

// Keys that come and go for good, as ids of spent commands do: each new key takes the set its
// predecessor emptied over, so the index neither grows nor allocates.
void BM_MultiIndexKeyThatNeverComesBack(benchmark::State& state) {
    TestContext context;
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    for (int i = 0; i < 1000; ++i) context.CreateEntity()->AddOwner(i);
    TestEntity* e = context.CreateEntity();
    int id = 1000;
    e->AddOwner(id);
    for (auto _ : state) e->ReplaceOwner(++id);
}
BENCHMARK(BM_MultiIndexKeyThatNeverComesBack);

void BM_IterateGroupOfOneMillion(benchmark::State& state) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    for (int i = 0; i < 1'000'000; ++i) context.CreateEntity()->AddPosition(i, 0);
    for (auto _ : state) {
        long long sum = 0;
        for (TestEntity* e : group) sum += e->creationIndex();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_IterateGroupOfOneMillion)->Unit(benchmark::kMillisecond);

// The group's own cost: walking its members without touching them.
void BM_IterateGroupOfOneMillionPointersOnly(benchmark::State& state) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    for (int i = 0; i < 1'000'000; ++i) context.CreateEntity()->AddPosition(i, 0);
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (TestEntity* e : group) sum += reinterpret_cast<std::uintptr_t>(e);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_IterateGroupOfOneMillionPointersOnly)->Unit(benchmark::kMillisecond);

// Walking the members and reading one component of each.
void BM_IterateGroupOfOneMillionReadingAComponent(benchmark::State& state) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    for (int i = 0; i < 1'000'000; ++i) context.CreateEntity()->AddPosition(i, 0);
    for (auto _ : state) {
        long long sum = 0;
        for (TestEntity* e : group) sum += static_cast<PositionComponent*>(e->TryGetComponent(Index::Position))->X;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_IterateGroupOfOneMillionReadingAComponent)->Unit(benchmark::kMillisecond);

void BM_ReadUniqueComponent(benchmark::State& state) {
    // As the generated context reads a unique component: its cached group's single entity.
    TestContext context;
    for (int i = 0; i < 100; ++i) context.CreateEntity()->AddPosition(i, 0);
    context.CreateEntity()->AddName("settings");
    auto& group = context.GetGroup(Only(Index::Name));
    for (auto _ : state) {
        auto* name = static_cast<NameComponent*>(group.GetSingleEntity()->GetComponent(Index::Name));
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_ReadUniqueComponent);

} // namespace
