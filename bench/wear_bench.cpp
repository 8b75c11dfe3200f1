// Wear over a carried inventory: DamageItem on 60 items that lie with their carrier (extra
// durability used first, both components replaced), beside a plain array walk doing the same
// arithmetic on four floats per item.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Items = 60;
// Small enough that nothing breaks within a run.
constexpr float Damage = 1e-7F;

void DamageItemOverInventory(benchmark::State& state) {
    ItemsContext items;
    std::vector<ItemsEntity*> inventory;
    for (int i = 0; i < Items; ++i) {
        ItemsEntity* item = items.CreateEntity();
        item->AddDurability(1000, 1000);
        item->AddAdditionalDurability(1000, 1000);
        item->isActiveItemBuff(true);
        inventory.push_back(item);
    }
    for (auto _ : state) {
        for (ItemsEntity* item : inventory) {
            benchmark::DoNotOptimize(Ecs::Storekeeper::ItemsContextExtension::DamageItem(*item, Damage));
        }
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(DamageItemOverInventory);

struct Wear {
    float value, max, additional, additionalMax;
};

void PlainWalkReference(benchmark::State& state) {
    std::vector<Wear> inventory(Items, Wear{1000, 1000, 1000, 1000});
    for (auto _ : state) {
        for (Wear& wear : inventory) {
            const float a = wear.additional;
            wear.additional = std::max(a - Damage, 0.0F);
            wear.value = std::max(wear.value - std::max(Damage - a, 0.0F), 0.0F);
            benchmark::DoNotOptimize(wear.value < 0.001F);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(PlainWalkReference);

} // namespace
