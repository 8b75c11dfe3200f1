// The reads the inventory operations make on every cell (quantity, kind, emptiness) over entity
// cells, beside the library's plain cells; and an owner's container of a kind through the owner
// index, beside a plain array walk of (owner, kind) pairs.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/IdGenerators.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
// Compares two kinds of read with plain counterparts. WalkCells runs unchanged over entity cells
// and over CellModel cells, both filled by the same pattern, so the gap comes from the cells
// themselves. The container look-up is set against a flat table that answers the same question for
// the same owners. Contexts, cells and tables are built before each timed loop, which then only
// reads.
constexpr int Cells = 50;

// Every other cell holds a stack of one of two kinds, as a half-full backpack.
std::int32_t WalkCells(const std::vector<Store::CellPtr>& cells, const Store::ItemId& kind) {
    std::int32_t total = 0;
    for (const Store::CellPtr& cell : cells) {
        // Emptiness is tested first, so Contains is asked only of filled cells and Quantity only
        // of matching ones.
        if (!cell->IsEmpty() && cell->Contains(kind)) total += cell->Quantity();
    }
    return total;
}

void BM_EntityCellsWalk(benchmark::State& state) {
    ItemsContext items;
    // The indices are set up before the first entity is created in this context.
    items.InitializeEntityIndices();
    Store::CellIdGenerator cellIds;
    Store::CellsDatabase store;
    Store::CellEntityFactory factory(cellIds, store, items);
    Store::ItemInstanceIdGenerator instances;
    std::vector<Store::CellPtr> cells;
    for (int i = 0; i < Cells; ++i) {
        auto cell = factory.Create(Store::ContainerId(100), i, EContainerType::Backpack);
        // Even positions are filled: multiples of four get Wood, the others Rope. Of 50 cells, 13
        // hold Wood and 12 Rope, three each, so a walk for Wood returns 39.
        if (i % 2 == 0) {
            const Store::ItemInstanceId instance = instances.Next(Store::ItemId(i % 4 == 0 ? "Wood" : "Rope"));
            // The item entity carrying the instance's id is created before the cell is set, in the
            // same context the cell factory was given.
            ItemsEntity* item = items.CreateEntity();
            item->AddItemInstanceId(instance.Id, instance.Target);
            cell->Set(instance, 3);
        }
        cells.push_back(cell);
    }
    const Store::ItemId wood("Wood");
    for (auto _ : state) benchmark::DoNotOptimize(WalkCells(cells, wood));
    state.SetItemsProcessed(state.iterations() * Cells);
}

void BM_PlainCellsWalk(benchmark::State& state) {
    Store::ItemInstanceIdGenerator instances;
    std::vector<Store::CellPtr> cells;
    for (int i = 0; i < Cells; ++i) {
        // The loop index serves as both cell id and position, so no id generator or context is
        // needed.
        auto cell = std::make_shared<Store::CellModel>(Store::CellId(i), Store::ContainerId(100), i);
        if (i % 2 == 0) cell->Set(instances.Next(Store::ItemId(i % 4 == 0 ? "Wood" : "Rope")), 3);
        cells.push_back(cell);
    }
    const Store::ItemId wood("Wood");
    for (auto _ : state) benchmark::DoNotOptimize(WalkCells(cells, wood));
    state.SetItemsProcessed(state.iterations() * Cells);
}

// 200 owners with four containers each.
constexpr int Owners = 200;
// The plain walk steps four entries per owner, so its literal 4 must change with this list. Fists
// comes last, which puts the wanted entry at the end of each group.
constexpr EContainerType Kinds[] = {EContainerType::Pockets, EContainerType::Backpack, EContainerType::Cloth,
                                    EContainerType::Fists};

void BM_FindContainer(benchmark::State& state) {
    ItemsContext items;
    StorekeeperContext storekeeper;
    storekeeper.InitializeEntityIndices();
    Store::CellIdGenerator cellIds;
    Store::ContainerIdGenerator containerIds;
    Store::CellsDatabase store;
    Store::CellEntityFactory cells(cellIds, store, items);
    Store::StorekeeperContainerFactory factory(containerIds, cells, storekeeper);
    for (int owner = 0; owner < Owners; ++owner) {
        for (EContainerType kind : Kinds) {
            // Each owner is linked to one container of every kind, 800 containers in all.
            Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*factory.Create(1, kind), InstanceId(owner));
        }
    }
    int owner = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
            storekeeper, InstanceId(owner), EContainerType::Fists));
        // Moves on to another owner each time and wraps from 199 to 0, so the same answer isn't
        // asked for repeatedly.
        owner = (owner + 1) % Owners;
    }
}

void BM_PlainOwnerKindWalk(benchmark::State& state) {
    // The reference: the same question asked of a flat array of (owner, kind), four entries an owner.
    std::vector<std::pair<std::int32_t, EContainerType>> table;
    for (int owner = 0; owner < Owners; ++owner) {
        // Entries are appended owner by owner, which is what lets the walk compute where a group
        // begins.
        for (EContainerType kind : Kinds) table.emplace_back(owner, kind);
    }
    int owner = 0;
    for (auto _ : state) {
        // Owner 3's group starts at entry 12 and ends before 16.
        const auto* begin = table.data() + owner * 4;
        const std::pair<std::int32_t, EContainerType>* found = nullptr;
        // There is no early exit: all four entries are compared, and found keeps the last match,
        // or null without one.
        for (const auto* at = begin; at != begin + 4; ++at) {
            if (at->first == owner && at->second == EContainerType::Fists) found = at;
        }
        benchmark::DoNotOptimize(found);
        owner = (owner + 1) % Owners;
    }
}

} // namespace

// Names from the unnamed namespace stay visible in this translation unit, so registration works
// outside it.
BENCHMARK(BM_EntityCellsWalk);
BENCHMARK(BM_PlainCellsWalk);
BENCHMARK(BM_FindContainer);
BENCHMARK(BM_PlainOwnerKindWalk);
