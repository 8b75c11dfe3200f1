// Showing another container of 40 cells on warm drawer pools, and refreshing 40 cell widgets'
// elements, each beside a plain loop over the same cells; nanoseconds per cell and allocations per
// pass (none once the pools are warm).

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SeededRandom.h"
#include "support/core/CountingScope.h"
#include "support/items/ContainerWorld.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by the chests and the widgets, so the per-cell figures of all four benchmarks divide by
// the same number.
constexpr std::int32_t Cells = 40;

// Answers each lookup with the same sprite and reports each id as present, so finding an icon
// costs next to nothing and no cell goes without one.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return sprite; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return sprite; }
    Ui::IconSprite Find(const std::string&) const override { return sprite; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return true; }
    bool Has(const Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string&) const override { return true; }

    Ui::IconSprite sprite = std::make_shared<Platform::Ui::Sprite>("Icon", 10.0f, 10.0f);
};

struct IndexedDudero : DuderoContext {
    // Done in the constructor so that the indices are ready before the constructor body of Widgets
    // creates its first element.
    IndexedDudero() { InitializeEntityIndices(); }
};

// Two chests of 40 cells, each cell holding a stack, and a panel over warm pools.
struct Shelves {
    // Everything is bound first, then the container is built, then the provider is resolved from
    // it; that order has to be kept when a binding is added.
    Shelves() {
        host.AddScene("Main");
        container.BindInstance(host);
        container.BindInstance(world.items);
        // Bound under the interface, so whatever asks for an icon database receives this one.
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Platform::IRandom>(random);
        container.BindInstance(lootBoxes);
        container.BindInstance(refreshes);
        container.Bind<Zelk::Extensions::SceneObjectExtensions>();
        // The view is transient, so each request builds a fresh one from the template; reuse is
        // left to the pool bound below. The cloth and slot drawers follow the same pattern of
        // view, factory and pool.
        Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::CellDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellDrawerView);
        Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::ClothCellDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildClothCellDrawerView);
        Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::CellSlotDrawerView>().AsTransient(),
                                                 &Ui::InventoryUi::BuildCellSlotDrawerView);
        container.Bind<Ui::InventoryUi::CellDrawerFactory>();
        container.Bind<Ui::InventoryUi::CellDrawerPool>();
        container.Bind<Ui::InventoryUi::ClothCellDrawerFactory>();
        container.Bind<Ui::InventoryUi::ClothCellDrawerPool>();
        container.Bind<Ui::InventoryUi::CellSlotDrawerFactory>();
        container.Bind<Ui::InventoryUi::CellSlotDrawerPool>();
        container.Bind<Ui::InventoryUi::ContainerDrawerPanelProvider>();
        container.Build();
        // Walks the addresses of the two members, so one loop body creates both chests and stores
        // each in its own field.
        for (StorekeeperEntity** chest : {&first, &second}) {
            *chest = world.factory.Create(Cells, Ecs::Storekeeper::EContainerType::Chest);
            for (std::int32_t i = 0; i < Cells; ++i) {
                ItemsEntity& item = world.Put(**chest, i, "Stone", 3);
                // The sprite is attached here, so the items have their icon before the panel first
                // shows them.
                item.AddIconSprite(icons.sprite);
                item.isStackable(true);
            }
        }
        panel = container.Resolve<Ui::InventoryUi::IContainerDrawerPanelProvider>().Create();
        grid = &host.CreateObject("Grid").AddBehaviour<Platform::Ui::RectTransform>();
        panel->Attach(grid);
        // Both chests are shown once, so the drawers exist before anything is measured. The panel
        // ends on the second chest and the timed loop begins with the first, which makes even its
        // first pass a real change.
        panel->SetContainer(first);
        panel->SetContainer(second);
    }

    // Members are destroyed in reverse order, so the panel, declared last, goes first, while the
    // container, the scene host and the world it was built on still exist.
    Support::Items::EntityContainerWorld world;
    Platform::Engine::SceneHost host;
    Platform::Di::Container container{"Gameplay"};
    Icons icons;
    Platform::Engine::SeededRandom random;
    Trade::LootBoxDatabase lootBoxes;
    Zelk::Storekeeper::ContainerRefreshSignalHandler refreshes{{}};
    // Points to an entity made by the world's factory; null until the constructor body fills it.
    StorekeeperEntity* first = nullptr;
    StorekeeperEntity* second = nullptr;
    Platform::Ui::RectTransform* grid = nullptr;
    std::unique_ptr<Ui::InventoryUi::AContainerEntityDrawerPanel> panel;
};

void BM_ShowAnotherContainerOnWarmPools(benchmark::State& state) {
    Shelves shelves;
    std::int64_t passes = 0;
    // Opened after the shelves are built, so the allocations of the setup and the warm-up stay out
    // of the count.
    const Support::Counting::Scope allocations;
    for (auto _ : state) {
        // Alternating by parity means each pass replaces the chest that is showing; setting the
        // same one twice would not measure a change.
        shelves.panel->SetContainer(passes % 2 == 0 ? shelves.first : shelves.second);
        benchmark::DoNotOptimize(shelves.panel->Drawers().data());
        ++passes;
    }
    // The rate is cells per second, and kInvert turns it into time per cell: a pass of 40 cells in
    // 4 microseconds shows as 100 ns.
    state.counters["ns_per_cell"] = benchmark::Counter(static_cast<double>(passes * Cells),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] = static_cast<double>(allocations.Count()) / static_cast<double>(passes);
}
BENCHMARK(BM_ShowAnotherContainerOnWarmPools)->Unit(benchmark::kMicrosecond);

// The reference: a plain loop that reads every cell's item the way a drawer does.
void BM_ShowAnotherContainerReference(benchmark::State& state) {
    Shelves shelves;
    std::int64_t passes = 0;
    for (auto _ : state) {
        StorekeeperEntity& shown = passes % 2 == 0 ? *shelves.first : *shelves.second;
        std::int32_t sum = 0;
        for (const auto& cell : *shown.cells().Array) {
            // Goes from the cell's id to its item through the items context. An empty cell gives
            // null and, like an item without a quantity, adds nothing to the sum.
            const ItemsEntity* item = GetEntityWithCellId(shelves.world.items, cell->Id());
            sum += item != nullptr && item->hasQuantity() ? item->quantity().Value : 0;
        }
        // Using the sum keeps the compiler from removing the loop that computes it.
        benchmark::DoNotOptimize(sum);
        ++passes;
    }
    state.counters["ns_per_cell"] = benchmark::Counter(static_cast<double>(passes * Cells),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShowAnotherContainerReference)->Unit(benchmark::kMicrosecond);

// Element i and stone i belong together, and the benchmarks walk both lists by the same index. The
// entities belong to the two contexts; the lists only point at them.
struct Widgets {
    Widgets() {
        DuderoEntity* root =
            Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root", Ecs::Duderos::EUiType::Window);
        for (std::int32_t i = 0; i < Cells; ++i) {
            elements.push_back(Ecs::Duderos::DuderoContextExtensions::Create(dudero, *root, "C" + std::to_string(i),
                                                                             Ecs::Duderos::EUiType::InventoryCell));
            ItemsEntity& item = *items.CreateEntity();
            // The stones get an icon, quantity, level and durability, the four values the
            // reference loop reads. Quantities run from 0 to 39, so the cells differ from each
            // other.
            item.AddIconId("Stone");
            item.AddQuantity(i);
            item.AddLevel(1);
            item.AddDurability(1.0f, 2.0f);
            stones.push_back(&item);
        }
    }

    ItemsContext items;
    IndexedDudero dudero;
    std::vector<DuderoEntity*> elements;
    std::vector<ItemsEntity*> stones;
};

void BM_RefreshFortyWidgets(benchmark::State& state) {
    Widgets widgets;
    std::int64_t passes = 0;
    const Support::Counting::Scope allocations;
    for (auto _ : state) {
        // Nothing changes the stones between passes, so from the second pass on each refresh meets
        // the values it was given the time before.
        for (std::size_t i = 0; i < widgets.elements.size(); ++i)
            Ui::InventoryUi::DuderoCellsDrawerExtensions::Refresh(*widgets.elements[i], *widgets.stones[i]);
        ++passes;
    }
    state.counters["ns_per_cell"] = benchmark::Counter(static_cast<double>(passes * Cells),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] = static_cast<double>(allocations.Count()) / static_cast<double>(passes);
}
BENCHMARK(BM_RefreshFortyWidgets)->Unit(benchmark::kMicrosecond);

// The reference: the same values copied into plain structs.
void BM_RefreshFortyWidgetsReference(benchmark::State& state) {
    Widgets widgets;
    struct Values {
        std::string icon;
        std::int32_t quantity = 0;
        float durability = 0.0f;
        std::int32_t level = 0;
    };
    // Sized once outside the loop, so the strings keep their storage from pass to pass and only
    // the copying is measured.
    std::vector<Values> values(widgets.elements.size());
    std::int64_t passes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const ItemsEntity& stone = *widgets.stones[i];
            values[i].icon = stone.iconId().Value;
            values[i].quantity = stone.quantity().Value;
            // Stored as a fraction: 1 of 2 gives 0.5. The maximum is set to 2 for each stone, so
            // the division is defined.
            values[i].durability = stone.durability().Value / stone.durability().Max;
            values[i].level = stone.level().Value;
        }
        // Handing out the pointer forces the compiler to carry out the writes to the structs,
        // which nothing else reads.
        benchmark::DoNotOptimize(values.data());
        ++passes;
    }
    state.counters["ns_per_cell"] = benchmark::Counter(static_cast<double>(passes * Cells),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefreshFortyWidgetsReference)->Unit(benchmark::kMicrosecond);

} // namespace
