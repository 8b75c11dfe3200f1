// The item look-ups the cells and systems run on every operation: the item of an instance id and
// the item in a cell, through the Items context's primary indices, beside the standard library's
// hash map over the same keys; and the selection flag set and cleared, beside a plain bool array.
#include "ecs/Items/ItemsContext.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

constexpr int Count = 4096;

struct Stock {
    Stock() {
        items.InitializeEntityIndices();
        for (int i = 0; i < Count; ++i) {
            ItemsEntity* item = items.CreateEntity();
            item->AddItemInstanceId(i * 7 + 1, ItemId("Knife"));
            item->AddCellId(CellId(i * 3 + 2));
            entities.push_back(item);
        }
    }
    ItemsContext items;
    std::vector<ItemsEntity*> entities;
};

void BM_ItemByInstanceId(benchmark::State& state) {
    Stock stock;
    std::vector<ItemInstanceId> keys;
    for (int i = 0; i < Count; ++i) keys.emplace_back(i * 7 + 1, ItemId("Knife"));
    for (auto _ : state) {
        for (const ItemInstanceId& key : keys) benchmark::DoNotOptimize(GetEntityWithItemInstanceId(stock.items, key));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_ItemByInstanceId);

void BM_ItemByCell(benchmark::State& state) {
    Stock stock;
    std::vector<CellId> keys;
    for (int i = 0; i < Count; ++i) keys.emplace_back(i * 3 + 2);
    for (auto _ : state) {
        for (const CellId& key : keys) benchmark::DoNotOptimize(GetEntityWithCellId(stock.items, key));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_ItemByCell);

// The reference: the standard library's hash map from the integer key to the entity.
void BM_StdUnorderedMapFind(benchmark::State& state) {
    Stock stock;
    std::unordered_map<std::int32_t, ItemsEntity*> byId;
    std::vector<std::int32_t> keys;
    for (int i = 0; i < Count; ++i) {
        byId.emplace(i * 7 + 1, stock.entities[static_cast<std::size_t>(i)]);
        keys.push_back(i * 7 + 1);
    }
    for (auto _ : state) {
        for (std::int32_t key : keys) benchmark::DoNotOptimize(byId.find(key)->second);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_StdUnorderedMapFind);

void BM_SelectedFlagSetAndClear(benchmark::State& state) {
    Stock stock;
    for (auto _ : state) {
        for (ItemsEntity* item : stock.entities) item->isSelected(true);
        for (ItemsEntity* item : stock.entities) item->isSelected(false);
    }
    state.SetItemsProcessed(state.iterations() * Count * 2);
}
BENCHMARK(BM_SelectedFlagSetAndClear);

// The reference: the same two passes over a plain array of bools.
void BM_PlainBoolArray(benchmark::State& state) {
    std::vector<char> selected(Count, 0);
    for (auto _ : state) {
        for (char& flag : selected) flag = 1;
        benchmark::DoNotOptimize(selected.data());
        for (char& flag : selected) flag = 0;
        benchmark::DoNotOptimize(selected.data());
    }
    state.SetItemsProcessed(state.iterations() * Count * 2);
}
BENCHMARK(BM_PlainBoolArray);

} // namespace
