// Hot paths of the entity framework.

#include "platform/ecs/Collector.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/TestContext.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace TestEcs;
using Platform::Ecs::EntityIndex;
using Platform::Ecs::GroupEvent;
using Platform::Ecs::Matcher;

// Both groups exist before the loop, so the adds and the destroy include the work of updating
// them. Destroying the entity in the same iteration keeps the number of live entities from growing
// with the iteration count.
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

// The remove restores the state the next add needs, so one iteration measures the pair and not
// either half alone.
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
    // All three matchers involve Owner, so a replace of that component concerns each group, yet
    // the entity stays a member of all three throughout.
    context.GetGroup(Only(Index::Owner));
    context.GetGroup(Matcher().AllOf({Index::Owner, Index::Position}));
    context.GetGroup(Matcher().AllOf({Index::Owner}).NoneOf({Index::Dead}));
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    // Spreads 1,000 entities over 16 owner ids: 0 to 7 get 63 each and 8 to 15 get 62. No key's
    // set becomes empty when the measured entity leaves it.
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
        // The mask wraps 15 + 1 = 16 back to 0, so the ids stay among the 16 already in the index.
        // The very first replace repeats the id 0 given in setup.
        id = (id + 1) & 15;
    }
}
BENCHMARK(BM_ReplaceWithThreeGroupsAndAMultiIndex);

// A moving creature's replace of its position, the creatures taken in turn: two groups follow
// the component (the position alone, and with the owner), and in the second case a collector
// follows the first, let go of once a round, as a reactive system's pass does. Beside it the
// sparse-set layout: the value written where it lies, then each update listener called by
// pointer (none, or one that keeps a set of the changed).
constexpr int MovingCreatures = 1000;

void ReplaceInTurn(benchmark::State& state, bool collected) {
    TestContext context;
    auto& positions = context.GetGroup(Only(Index::Position));
    context.GetGroup(Matcher().AllOf({Index::Position, Index::Owner}));
    // Stays null when nothing is to be collected, hence the checks below. Being declared after the
    // context, it is destroyed first, while the group it follows still exists.
    std::unique_ptr<Platform::Ecs::Collector<TestEntity>> collector;
    if (collected) collector = std::make_unique<Platform::Ecs::Collector<TestEntity>>(positions, GroupEvent::Added);
    std::vector<TestEntity*> creatures;
    for (int i = 0; i < MovingCreatures; ++i) {
        creatures.push_back(context.CreateEntity());
        creatures.back()->AddPosition(i, 0);
        creatures.back()->AddOwner(i);
    }
    // Setup adds positions while the collector is already listening, so it is emptied here to
    // start the first round with nothing collected.
    if (collector) collector->ClearCollectedEntities();
    std::size_t next = 0;
    int x = 0;
    for (auto _ : state) {
        creatures[next]->ReplacePosition(++x, 0);
        // A round is 1,000 replaces, one per creature, so the cost of clearing is spread over
        // 1,000 iterations. Within a round no creature is replaced twice.
        if (++next == creatures.size()) {
            next = 0;
            if (collector) collector->ClearCollectedEntities();
        }
    }
}
void BM_ReplaceWithTwoGroups(benchmark::State& state) { ReplaceInTurn(state, false); }
BENCHMARK(BM_ReplaceWithTwoGroups);
void BM_ReplaceWithTwoGroupsAndACollector(benchmark::State& state) { ReplaceInTurn(state, true); }
BENCHMARK(BM_ReplaceWithTwoGroupsAndACollector);

struct SparsePositions {
    struct Value {
        int x, y;
    };
    using Listener = void (*)(void* listener, std::uint32_t entity);
    std::vector<std::uint32_t> sparse; // by entity id: the place in dense
    std::vector<Value> dense;
    std::vector<std::pair<Listener, void*>> onUpdate;
    // The entity must already have a place in both lists, as nothing is checked here. The value is
    // written before the listeners run, so a listener that reads it sees the new one.
    void Replace(std::uint32_t entity, Value value) {
        dense[sparse[entity]] = value;
        for (const auto& [listener, data] : onUpdate) listener(data, entity);
    }
};

// An entity is marked exactly while it is in the list, which keeps the list free of duplicates.
// The marks have a fixed size, so ids must stay below MovingCreatures.
struct ChangedSet {
    std::vector<std::uint32_t> entities;
    std::vector<bool> marked = std::vector<bool>(MovingCreatures);
    // Static, with the set passed as an untyped pointer, so that its address fits the plain
    // function pointer type of the listeners.
    static void OnUpdate(void* data, std::uint32_t entity) {
        auto& set = *static_cast<ChangedSet*>(data);
        if (set.marked[entity]) return;
        set.marked[entity] = true;
        set.entities.push_back(entity);
    }
    void Clear() {
        // Unmarks just the listed entities, so the cost follows the number of changes and not the
        // number of marks. It has to come before the list is emptied, or the marks would stay set
        // and later changes would be dropped.
        for (std::uint32_t entity : entities) marked[entity] = false;
        entities.clear();
    }
};

void SparseSetReplaceInTurn(benchmark::State& state, bool collected) {
    SparsePositions positions;
    for (std::uint32_t i = 0; i < MovingCreatures; ++i) {
        // Ids and dense places coincide, so taking the entities in turn also walks the dense
        // values in memory order.
        positions.sparse.push_back(i);
        positions.dense.push_back({static_cast<int>(i), 0});
    }
    ChangedSet changed;
    if (collected) positions.onUpdate.emplace_back(&ChangedSet::OnUpdate, &changed);
    // Makes the listener list observable, so the optimizer is less free to assume what it holds
    // and fold the calls away.
    benchmark::DoNotOptimize(positions.onUpdate.data());
    std::uint32_t next = 0;
    int x = 0;
    for (auto _ : state) {
        positions.Replace(next, {++x, 0});
        // Makes the compiler treat the written value as read; nothing else in the loop reads the
        // positions, so the stores could otherwise be dropped.
        benchmark::ClobberMemory();
        if (++next == MovingCreatures) {
            next = 0;
            changed.Clear();
        }
    }
}
void BM_SparseSetReplace(benchmark::State& state) { SparseSetReplaceInTurn(state, false); }
BENCHMARK(BM_SparseSetReplace);
void BM_SparseSetReplaceWithAListener(benchmark::State& state) { SparseSetReplaceInTurn(state, true); }
BENCHMARK(BM_SparseSetReplaceWithAListener);

// Keys that come and go for good, as ids of spent commands do: each new key takes the set its
// predecessor emptied over, so the index neither grows nor allocates.
void BM_MultiIndexKeyThatNeverComesBack(benchmark::State& state) {
    TestContext context;
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    for (int i = 0; i < 1000; ++i) context.CreateEntity()->AddOwner(i);
    TestEntity* e = context.CreateEntity();
    // Setup uses the owner ids 0 to 999, so 1000 is the first free one. The loop increments before
    // replacing: its first key is 1001, and 1000 is left with no entity.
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
        // Reading the creation index goes through each entity pointer, so this row includes the
        // memory access to the entities themselves.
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
        // The sum means nothing as a number and may wrap, which is well defined for an unsigned
        // type; it only makes the loop depend on each pointer.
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
        // The cast relies on the group's matcher: its members all have a Position. The values 0 to
        // 999,999 add up to 499,999,500,000, beyond 32 bits, hence the long long sum.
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
    // The one entity given a name; the 100 before it have only positions. The Name group therefore
    // has a single member, as GetSingleEntity expects.
    context.CreateEntity()->AddName("settings");
    auto& group = context.GetGroup(Only(Index::Name));
    for (auto _ : state) {
        auto* name = static_cast<NameComponent*>(group.GetSingleEntity()->GetComponent(Index::Name));
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_ReadUniqueComponent);

} // namespace
