// The entity framework's reads and reactive passes beside the physical limit, a plain contiguous
// array of the same component values walked in order, and beside the layouts the fastest entity
// frameworks use (written out here in their plain textbook form): a sparse set per component,
// walked through its dense arrays, and an owning group, whose components' dense arrays are
// sorted so that the members come first in the same order. All in the same run. Figures are per
// entity (the "per_entity" counter, in seconds).

#include "support/ecs/TestContext.h"

#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/ReactiveSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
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

// One component's sparse set: a dense list of entity ids with the component values beside it,
// and per entity id its place in the dense list.
template <typename T>
struct SparseSet {
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> sparse;
    std::vector<std::uint32_t> entities;
    std::vector<T> values;

    void Emplace(std::uint32_t entity, T value) {
        if (entity >= sparse.size()) sparse.resize(entity + 1, None);
        sparse[entity] = static_cast<std::uint32_t>(entities.size());
        entities.push_back(entity);
        values.push_back(value);
    }
    bool Contains(std::uint32_t entity) const { return entity < sparse.size() && sparse[entity] != None; }
    T& Get(std::uint32_t entity) { return values[sparse[entity]]; }
    // Swap-and-pop: the last entry takes the removed one's place.
    void Erase(std::uint32_t entity) {
        const std::uint32_t at = sparse[entity];
        const std::uint32_t last = entities.back();
        entities[at] = last;
        values[at] = values.back();
        sparse[last] = at;
        sparse[entity] = None;
        entities.pop_back();
        values.pop_back();
    }
    // Puts the entity at `at` of the dense list, as an owning group sorts its members to the front.
    void SwapTo(std::uint32_t entity, std::uint32_t at) {
        const std::uint32_t from = sparse[entity];
        const std::uint32_t other = entities[at];
        std::swap(entities[from], entities[at]);
        std::swap(values[from], values[at]);
        sparse[other] = from;
        sparse[entity] = at;
    }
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

// The same members read from the group's own rows.
void BM_GroupWalkReadOne(benchmark::State& state) {
    const auto n = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    for (std::int64_t i = 0; i < n; ++i) context.CreateEntity()->AddPosition(static_cast<int>(i), 0);
    for (auto _ : state) {
        long long sum = 0;
        for (auto [e, position] : group.Each<PositionComponent>(Index::Position)) sum += position.X;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_GroupWalkReadOne)->Apply(Sizes);

void BM_SparseSetViewReadOne(benchmark::State& state) {
    const auto n = state.range(0);
    SparseSet<Position> positions;
    for (std::int64_t i = 0; i < n; ++i) positions.Emplace(static_cast<std::uint32_t>(i), {static_cast<int>(i), 0});
    for (auto _ : state) {
        long long sum = 0;
        // A one-component view walks the dense lists, entity and value side by side.
        for (std::size_t i = 0; i < positions.entities.size(); ++i) {
            benchmark::DoNotOptimize(positions.entities[i]);
            sum += positions.values[i].X;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_SparseSetViewReadOne)->Apply(Sizes);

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

void BM_GroupWalkReadTwo(benchmark::State& state) {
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
        for (auto [e, position, owner] : group.Each<PositionComponent, OwnerComponent>(Index::Position, Index::Owner))
            sum += position.X + owner.Id;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_GroupWalkReadTwo)->Apply(Sizes);

// Two sparse sets walked as an owning group: the members lead both dense lists in one order.
void BM_OwningGroupReadTwo(benchmark::State& state) {
    const auto n = state.range(0);
    SparseSet<Position> positions;
    SparseSet<Owner> owners;
    for (std::int64_t i = 0; i < n; ++i) {
        positions.Emplace(static_cast<std::uint32_t>(i), {static_cast<int>(i), 0});
        owners.Emplace(static_cast<std::uint32_t>(n - 1 - i), {static_cast<int>((n - 1 - i) & 15)});
    }
    std::uint32_t members = 0;
    for (std::uint32_t entity : std::vector<std::uint32_t>(positions.entities)) {
        if (!owners.Contains(entity)) continue;
        positions.SwapTo(entity, members);
        owners.SwapTo(entity, members);
        ++members;
    }
    for (auto _ : state) {
        long long sum = 0;
        for (std::uint32_t i = 0; i < members; ++i) {
            benchmark::DoNotOptimize(positions.entities[i]);
            sum += positions.values[i].X + owners.values[i].Id;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_OwningGroupReadTwo)->Apply(Sizes);

// Two sparse sets walked as a view that owns nothing: the first's dense list, the second looked up.
void BM_SparseSetViewReadTwo(benchmark::State& state) {
    const auto n = state.range(0);
    SparseSet<Position> positions;
    SparseSet<Owner> owners;
    for (std::int64_t i = 0; i < n; ++i) {
        positions.Emplace(static_cast<std::uint32_t>(i), {static_cast<int>(i), 0});
        owners.Emplace(static_cast<std::uint32_t>(i), {static_cast<int>(i & 15)});
    }
    for (auto _ : state) {
        long long sum = 0;
        for (std::size_t i = 0; i < positions.entities.size(); ++i) {
            const std::uint32_t entity = positions.entities[i];
            if (!owners.Contains(entity)) continue;
            sum += positions.values[i].X + owners.Get(entity).Id;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
BENCHMARK(BM_SparseSetViewReadTwo)->Apply(Sizes);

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

// What a replace tells: the entity id, to whoever listens (a plain function, as a delegate is).
using UpdateDelegate = void (*)(void* listener, std::uint32_t entity);

// The changed entities of one component, as reactive storage keeps them: a dense list filled by
// the update delegate, each entity once.
struct ChangedSet {
    std::vector<std::uint32_t> entities;
    std::vector<bool> marked;
    static void OnUpdate(void* listener, std::uint32_t entity) {
        auto& set = *static_cast<ChangedSet*>(listener);
        if (set.marked[entity]) return;
        set.marked[entity] = true;
        set.entities.push_back(entity);
    }
};

void BM_ReactiveStorageTenthChanged(benchmark::State& state) {
    const auto n = state.range(0);
    SparseSet<Position> positions;
    for (std::int64_t i = 0; i < n; ++i) positions.Emplace(static_cast<std::uint32_t>(i), {static_cast<int>(i), 0});
    ChangedSet changed;
    changed.marked.resize(static_cast<std::size_t>(n));
    changed.entities.reserve(static_cast<std::size_t>(n / 10));
    UpdateDelegate onUpdate = &ChangedSet::OnUpdate;
    benchmark::DoNotOptimize(onUpdate);
    int frame = 0;
    long long sum = 0;
    for (auto _ : state) {
        ++frame;
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); i += 10) {
            positions.Get(i) = {frame, 0};
            onUpdate(&changed, i);
        }
        for (std::uint32_t entity : changed.entities) {
            sum += positions.Get(entity).X;
            changed.marked[entity] = false;
        }
        changed.entities.clear();
    }
    benchmark::DoNotOptimize(sum);
    PerEntity(state, n / 10);
}
BENCHMARK(BM_ReactiveStorageTenthChanged)->Apply(Sizes);

// A replace that one collector listens to, beside a replace in a sparse set that calls one update
// delegate.
void BM_ReplaceWithOneListener(benchmark::State& state) {
    TestContext context;
    auto collector = context.CreateCollector(Only(Index::Position));
    for (int i = 0; i < 1000; ++i) context.CreateEntity()->AddPosition(i, 0);
    TestEntity* e = context.CreateEntity();
    e->AddPosition(0, 0);
    int x = 0;
    for (auto _ : state) e->ReplacePosition(++x, 0);
    collector->ClearCollectedEntities();
}
BENCHMARK(BM_ReplaceWithOneListener);

void BM_ReplaceWithUpdateDelegate(benchmark::State& state) {
    SparseSet<Position> positions;
    for (std::uint32_t i = 0; i <= 1000; ++i) positions.Emplace(i, {static_cast<int>(i), 0});
    ChangedSet changed;
    changed.marked.resize(1001);
    UpdateDelegate onUpdate = &ChangedSet::OnUpdate;
    benchmark::DoNotOptimize(onUpdate);
    int x = 0;
    for (auto _ : state) {
        positions.Get(1000) = {++x, 0};
        onUpdate(&changed, 1000);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplaceWithUpdateDelegate);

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

// ---- Adding and removing components while groups follow them, beside the sparse-set layout.

// What a sparse-set component pool calls on construct and on destroy.
using ChangeDelegate = void (*)(void* listener, std::uint32_t entity);

// A group over one component as the sparse-set frameworks keep one that owns nothing: a sparse
// set of its members, filled and emptied by the component pool's delegates.
struct MemberSet {
    SparseSet<char> members;
    static void OnConstruct(void* listener, std::uint32_t entity) {
        static_cast<MemberSet*>(listener)->members.Emplace(entity, 0);
    }
    static void OnDestroy(void* listener, std::uint32_t entity) {
        static_cast<MemberSet*>(listener)->members.Erase(entity);
    }
};

template <typename T>
struct ObservedPool {
    SparseSet<T> set;
    MemberSet group;
    ChangeDelegate onConstruct = &MemberSet::OnConstruct;
    ChangeDelegate onDestroy = &MemberSet::OnDestroy;

    ObservedPool() {
        benchmark::DoNotOptimize(onConstruct);
        benchmark::DoNotOptimize(onDestroy);
    }
    void Emplace(std::uint32_t entity, T value) {
        set.Emplace(entity, value);
        onConstruct(&group, entity);
    }
    void Erase(std::uint32_t entity) {
        onDestroy(&group, entity);
        set.Erase(entity);
    }
};

// A context of n entities, none holding Owner, and the group that follows Owner.
struct OwnerGroupScene {
    TestContext context;
    std::vector<TestEntity*> entities;
    explicit OwnerGroupScene(std::int64_t n) {
        context.GetGroup(Only(Index::Owner));
        for (std::int64_t i = 0; i < n; ++i) entities.push_back(context.CreateEntity());
    }
    void AddAll() {
        for (TestEntity* e : entities) e->AddOwner(1);
    }
    void RemoveAll() {
        for (TestEntity* e : entities) e->RemoveOwner();
    }
};

// Times one half of each round of adds and removes, the other half paused.
template <typename TAdd, typename TRemove>
void TimeOneHalf(benchmark::State& state, bool timeAdds, TAdd add, TRemove remove) {
    for (auto _ : state) {
        if (!timeAdds) state.PauseTiming();
        add();
        if (timeAdds) {
            state.PauseTiming();
        } else {
            state.ResumeTiming();
        }
        remove();
        if (timeAdds) state.ResumeTiming();
    }
    PerEntity(state, state.range(0));
}

void AddsAndRemovesWithAGroup(benchmark::State& state, bool timeAdds) {
    OwnerGroupScene scene(state.range(0));
    TimeOneHalf(
        state, timeAdds, [&] { scene.AddAll(); }, [&] { scene.RemoveAll(); });
}
void BM_AddOneWithAGroup(benchmark::State& state) { AddsAndRemovesWithAGroup(state, true); }
BENCHMARK(BM_AddOneWithAGroup)->Apply(Sizes);
void BM_RemoveOneWithAGroup(benchmark::State& state) { AddsAndRemovesWithAGroup(state, false); }
BENCHMARK(BM_RemoveOneWithAGroup)->Apply(Sizes);

void SparseSetAddsAndRemovesWithAGroup(benchmark::State& state, bool timeAdds) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    ObservedPool<Owner> owners;
    TimeOneHalf(
        state, timeAdds,
        [&] {
            for (std::uint32_t i = 0; i < n; ++i) owners.Emplace(i, {1});
        },
        [&] {
            for (std::uint32_t i = 0; i < n; ++i) owners.Erase(i);
        });
}
void BM_SparseSetAddOneWithAGroup(benchmark::State& state) { SparseSetAddsAndRemovesWithAGroup(state, true); }
BENCHMARK(BM_SparseSetAddOneWithAGroup)->Apply(Sizes);
void BM_SparseSetRemoveOneWithAGroup(benchmark::State& state) { SparseSetAddsAndRemovesWithAGroup(state, false); }
BENCHMARK(BM_SparseSetRemoveOneWithAGroup)->Apply(Sizes);

// n entities made, given two components that two groups follow, and destroyed, every round; from
// the second round on the context reuses its entity objects.
void BM_CreateTwoAndDestroyWithTwoGroups(benchmark::State& state) {
    const auto n = state.range(0);
    TestContext context;
    context.GetGroup(Only(Index::Position));
    context.GetGroup(Only(Index::Owner));
    std::vector<TestEntity*> entities;
    entities.reserve(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (std::int64_t i = 0; i < n; ++i) {
            TestEntity* e = context.CreateEntity();
            e->AddPosition(1, 2);
            e->AddOwner(3);
            entities.push_back(e);
        }
        for (TestEntity* e : entities) e->Destroy();
        entities.clear();
    }
    PerEntity(state, n);
}
BENCHMARK(BM_CreateTwoAndDestroyWithTwoGroups)->Apply(Sizes);

// The same in the sparse-set layout: entity ids with versions from a free list, two observed
// pools, and a destroy that asks every pool whether it holds the entity.
void BM_SparseSetCreateTwoAndDestroyWithTwoGroups(benchmark::State& state) {
    const auto n = state.range(0);
    std::vector<std::uint32_t> versions;
    std::vector<std::uint32_t> freeIds;
    ObservedPool<Position> positions;
    ObservedPool<Owner> owners;
    std::vector<std::uint32_t> entities;
    entities.reserve(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (std::int64_t i = 0; i < n; ++i) {
            std::uint32_t id;
            if (!freeIds.empty()) {
                id = freeIds.back();
                freeIds.pop_back();
            } else {
                id = static_cast<std::uint32_t>(versions.size());
                versions.push_back(0);
            }
            positions.Emplace(id, {1, 2});
            owners.Emplace(id, {3});
            entities.push_back(id);
        }
        for (std::uint32_t id : entities) {
            if (positions.set.Contains(id)) positions.Erase(id);
            if (owners.set.Contains(id)) owners.Erase(id);
            ++versions[id];
            freeIds.push_back(id);
        }
        entities.clear();
    }
    benchmark::DoNotOptimize(versions.data());
    PerEntity(state, n);
}
BENCHMARK(BM_SparseSetCreateTwoAndDestroyWithTwoGroups)->Apply(Sizes);

} // namespace
