// The end-of-frame removal of destroyed items (ItemsCleanerSystem): items flagged in their cells
// leave them, with one accepting destructor, beside the bare framework walk that only destroys the
// flagged entities; and the idle frame with nothing to remove, beside the same bare walk.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/storekeeper/IdGenerators.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
constexpr int Cells = 64;

struct CountingDestructor final : Ecs::Storekeeper::IItemDestructor {
    bool Accepts(const ItemsEntity&) override { return true; }
    void ProcessBeforeDestroy(ItemsEntity&) override { ++before; }
    void ProcessAfterDestroy() override { ++after; }
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// A backpack of 64 cells; Fill lays a stack into every cell and flags the given share destroyed.
struct Backpack {
    ItemsContext items;
    StorekeeperContext storekeeper;
    Store::CellIdGenerator cellIds;
    Store::ContainerIdGenerator containerIds;
    Store::CellsDatabase cells;
    Store::CellEntityFactory cellFactory{cellIds, cells, items};
    Store::StorekeeperContainerFactory factory{containerIds, cellFactory, storekeeper};
    Store::ItemInstanceIdGenerator instances;
    StorekeeperEntity* container = nullptr;

    Backpack() {
        items.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        container = factory.Create(Cells, EContainerType::Backpack);
    }

    void Fill(int destroyed) {
        int index = 0;
        for (const Store::CellPtr& cell : *container->cells().Array) {
            if (!cell->IsEmpty()) continue;
            const Store::ItemInstanceId instance = instances.Next(Store::ItemId("Wood"));
            ItemsEntity* item = items.CreateEntity();
            item->AddItemInstanceId(instance.Id, instance.Target);
            cell->Set(instance, 3);
            if (index++ < destroyed) item->isDestroyed(true);
        }
        container->isChanged(false);
    }
};

void BM_ItemsCleanup(benchmark::State& state) {
    Backpack backpack;
    CountingDestructor destructor;
    Ecs::Storekeeper::ItemsCleanerSystem cleaner({backpack.items, backpack.cells, {&destructor}, backpack.storekeeper});
    for (auto _ : state) {
        state.PauseTiming();
        backpack.Fill(Cells);
        state.ResumeTiming();
        cleaner.Cleanup();
    }
    benchmark::DoNotOptimize(destructor.after);
    state.SetItemsProcessed(state.iterations() * Cells);
}

// The reference: what the framework's own clean-up does with the same flagged items.
void BM_BareDestroyWalk(benchmark::State& state) {
    Backpack backpack;
    auto& group = backpack.items.GetGroup(ItemsMatcher::Destroyed());
    std::vector<ItemsEntity*> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        backpack.Fill(Cells);
        // The cells let go as the clean-up's reset would; the entities are what this walk ends.
        for (const Store::CellPtr& cell : *backpack.container->cells().Array) cell->Reset();
        state.ResumeTiming();
        for (ItemsEntity* entity : group.GetEntities(buffer)) entity->Destroy();
    }
    state.SetItemsProcessed(state.iterations() * Cells);
}

// A frame with nothing destroyed: 64 live items in cells, an empty group.
void BM_ItemsCleanupIdle(benchmark::State& state) {
    Backpack backpack;
    backpack.Fill(0);
    CountingDestructor destructor;
    Ecs::Storekeeper::ItemsCleanerSystem cleaner({backpack.items, backpack.cells, {&destructor}, backpack.storekeeper});
    for (auto _ : state) cleaner.Cleanup();
    benchmark::DoNotOptimize(destructor.before);
}

void BM_BareDestroyWalkIdle(benchmark::State& state) {
    Backpack backpack;
    backpack.Fill(0);
    auto& group = backpack.items.GetGroup(ItemsMatcher::Destroyed());
    std::vector<ItemsEntity*> buffer;
    for (auto _ : state) {
        for (ItemsEntity* entity : group.GetEntities(buffer)) entity->Destroy();
        benchmark::DoNotOptimize(buffer.data());
    }
}

} // namespace

BENCHMARK(BM_ItemsCleanup);
BENCHMARK(BM_BareDestroyWalk);
BENCHMARK(BM_ItemsCleanupIdle);
BENCHMARK(BM_BareDestroyWalkIdle);
