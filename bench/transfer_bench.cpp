// Moving a corpse's 60 cells into the player's pockets and backpack (take-all), asking first
// whether they would fit, and counting an item over the player's inventory, belt and ten base
// chests; beside the inventory library doing the same placement over plain cells, the library's
// room question over the gathered cells and a plain walk of the same cells. Allocations per call
// are counted inside the timed calls only.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/CountingScope.h"
#include "support/items/ContainerWorld.h"
#include "support/items/FakeItems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;

// As many cells as the player's pockets (10) and backpack (50) together, so a full corpse laid out
// one stack to a cell has exactly as many targets. The totals in LibraryIsEnoughSpace60 are
// written out by hand for this number and must change with it.
constexpr int CorpseCells = 60;
// Both the owner the player's containers are linked to and the Id given to the player entity in
// Scene's constructor; the two must match. Base gives its chests owners 100 to 109, clear of this
// one.
const InstanceId Player(1);

std::vector<Store::Item> Kinds() {
    return {Support::Items::Kind("Wood", 10), Support::Items::Kind("Rope", 10), Support::Items::Kind("Knife", 1),
            Support::Items::Kind("Pill", 20)};
}

// A third each: knives (moved whole), four wood, three rope (topped up and spread into new piles).
const char* KindAt(int index) {
    // The order must stay in step with QuantityAt, which tests the same remainder: index 0 is one
    // knife, 1 is four wood, 2 is three rope, 3 a knife again. Over 60 cells that makes 20 stacks
    // of each kind. The index must not be negative, or the remainder would reach before the array.
    static const char* const kinds[] = {"Knife", "Wood", "Rope"};
    return kinds[index % 3];
}
std::int32_t QuantityAt(int index) { return index % 3 == 0 ? 1 : (index % 3 == 1 ? 4 : 3); }

// The mailbox is empty: the count is the containers' alone.
class NoMailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Store::ItemId&) override { return {}; }
    // Throws instead of dropping the items silently, so a path that tried to store something in
    // the mailbox would not pass for a normal run.
    StorageEntity& Add(const Store::ItemId&, std::int32_t) override { throw Platform::Exception("no mailbox"); }
    void Remove(const Store::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Store::ItemId&) override { return 0; }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

private:
    // Declared before _none, which is constructed from it.
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

// The whole world one benchmark run works on. Members are initialised in the order they are
// declared and most are built from earlier ones (stacks needs database, factory and world;
// transfer needs stacks and cellStacks; ours and theirs take the containers' addresses), so moving
// a declaration can hand a constructor something not yet built.
struct Scene {
    Support::Items::CountingItemsDatabase database{Kinds()};
    Support::Items::EntityContainerWorld world;
    Store::ItemInstanceIdGenerator ids;
    Ecs::Storekeeper::ItemsContextFactory factory{{{}, database, ids, world.items}};
    Store::StackManipulator stacks{{database, factory, world.containers}};
    Store::StackCellsManipulator cellStacks{{database, factory}};
    Ecs::Storekeeper::ItemTransferProcessor transfer{
        {world.containerManipulator, stacks, cellStacks, world.storekeeper}};
    Ui::InventoryUi::TemporaryMessageRecorder messages;
    Ecs::Storekeeper::TakeAllEntityContainer takeAll{{world.storekeeper, messages, transfer}};
    GameContext game;
    NoMailbox mailbox;
    Ecs::Storekeeper::PlayerInventoryAndChest inventory{{world.storekeeper, game, stacks, mailbox}};

    // Own is called here while Scene is still being constructed; that works because it uses only
    // its argument and the namespace's Player, not members declared further down.
    StorekeeperEntity& pockets = Own(world.factory.Create(10, EContainerType::Pockets));
    StorekeeperEntity& backpack = Own(world.factory.Create(50, EContainerType::Backpack));
    StorekeeperEntity& corpse = *world.factory.Create(CorpseCells, EContainerType::Corpse);
    std::vector<StorekeeperEntity*> ours{&pockets, &backpack};
    std::vector<StorekeeperEntity*> theirs{&corpse};

    Scene() {
        game.InitializeEntityIndices();
        // The flag must be set before the next line, which asks the context for the player entity
        // to put the Id on.
        game.isPlayer(true);
        game.playerEntity()->AddId(Player);
        pockets.isTossSelf(true);
        backpack.isTossSelf(true);
        corpse.isTossOther(true);
    }

    StorekeeperEntity& Own(StorekeeperEntity* container) {
        return Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*container, Player);
    }

    // Empties the player's side, ends the items left flagged, and lays the corpse out again.
    void Reset() {
        // Clearing the player's cells comes first so that the items it flags are caught by the
        // sweep just below, together with those flagged during the previous take-all.
        for (StorekeeperEntity* container : ours) {
            for (const Store::CellPtr& cell : Store::ContainerCells::Visible(*container)) {
                static_cast<Store::CellEntityModel&>(*cell).ClearAndDestroyItem();
            }
        }
        // The flagged items are gathered into a list before any is destroyed, because destroying
        // an entity takes it out of the group. The _ended buffer is kept between calls for reuse.
        std::vector<ItemsEntity*>& ended = world.items.GetGroup(ItemsMatcher::Destroyed()).GetEntities(_ended);
        for (ItemsEntity* item : ended) item->Destroy();
        const auto cells = Store::ContainerCells::Visible(corpse);
        // Read after the sweep and after the cell list is made, so the difference covers only
        // creating the 60 items and setting them into cells.
        const std::size_t before = Support::Counting::allocations;
        for (int i = 0; i < CorpseCells; ++i) {
            ItemsEntity& item =
                static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(factory).Create(Store::ItemId(KindAt(i)));
            // The corpse's cells are written without being cleared, so Reset relies on them being
            // empty: on the first call they are new, later the take-all has emptied them.
            cells[static_cast<std::size_t>(i)]->Set(item.itemInstanceId().Value, QuantityAt(i));
        }
        lastResetAllocations = Support::Counting::allocations - before;
    }

    std::vector<ItemsEntity*> _ended;
    std::size_t lastResetAllocations = 0;
};

void TakeAll60(benchmark::State& state) {
    Scene scene;
    std::size_t allocations = 0;
    std::size_t madeAllocations = 0;
    std::size_t made = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        const std::size_t before = Support::Counting::allocations;
        // Taken after Reset, so the 60 items just laid out are already in it and the difference
        // after the call is the net growth caused by the transfer itself.
        const int itemsBefore = scene.world.items.count();
        // Self names the receiving side here: the corpse is flagged as the other side, and the
        // check after the loop expects its cells to have been emptied.
        scene.takeAll.TakeFrom(Store::ETossSide::Self);
        allocations += Support::Counting::allocations - before;
        made += static_cast<std::size_t>(scene.world.items.count() - itemsBefore);
        madeAllocations += scene.lastResetAllocations;
        ++calls;
    }
    // Looks at the front cell after the last call; index 0 held a knife, which can only leave its
    // cell whole.
    if (!Store::ContainerCells::Visible(scene.corpse).front()->IsEmpty()) state.SkipWithError("the corpse kept items");
    state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(calls);
    // What making one item entity costs on its own, from the corpse's 60 made anew before each call.
    state.counters["allocs/new item"] = static_cast<double>(madeAllocations) / static_cast<double>(calls * CorpseCells);
    state.counters["new items/call"] = static_cast<double>(made) / static_cast<double>(calls);
    // Counts cells, not units: one call moves 20 knives, 80 wood and 60 rope, 160 units, but is
    // reported as 60 items.
    state.SetItemsProcessed(state.iterations() * CorpseCells);
}
BENCHMARK(TakeAll60);

// The library alone: each plain cell's stack into the plain target cells, then out of its cell.
void LibraryPlace60(benchmark::State& state) {
    Support::Items::CountingItemsDatabase database{Kinds()};
    Support::Items::CountingItemsFactory factory;
    Store::StackCellsManipulator cells{{database, factory}};
    Store::CellList sources;
    Store::CellList targets;
    for (int i = 0; i < CorpseCells; ++i) {
        // Source ids run from 0 to 59 and target ids from 100 to 159, so no cell id occurs on both
        // sides. The cells are made once and reused by each iteration.
        sources.push_back(std::make_shared<Store::CellModel>(Store::CellId(i), Store::ContainerId(1), i));
        targets.push_back(std::make_shared<Store::CellModel>(Store::CellId(100 + i), Store::ContainerId(2), i));
    }
    Store::ItemInstanceIdGenerator ids;
    std::size_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this untimed reset the targets would still hold the stacks of the previous
        // iteration and the next round would find less room.
        for (const Store::CellPtr& cell : targets) cell->Reset();
        for (int i = 0; i < CorpseCells; ++i) sources[i]->Set(ids.Next(Store::ItemId(KindAt(i))), QuantityAt(i));
        // Emptied outside the timing so the record does not grow from one iteration to the next.
        factory.destroyed.clear();
        state.ResumeTiming();
        const std::size_t before = Support::Counting::allocations;
        for (const Store::CellPtr& cell : sources) {
            if (cell->IsEmpty()) continue;
            // The source is reset only after PutAny reports success, since the item and quantity
            // passed in are read from that same cell; a stack that found no place stays where it
            // was.
            if (cells.PutAny(targets, cell->Item().Target, cell->Quantity()).first) cell->Reset();
        }
        allocations += Support::Counting::allocations - before;
        ++calls;
    }
    state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(calls);
    state.SetItemsProcessed(state.iterations() * CorpseCells);
}
BENCHMARK(LibraryPlace60);

void CanTransfer60(benchmark::State& state) {
    Scene scene;
    scene.Reset();
    (void)scene.transfer.CanTransfer(scene.theirs, scene.ours);
    // Opened after one untimed call, so whatever only a first call allocates stays out of the
    // figure. The loop needs no Reset, as the same question is put to the same scene each time.
    const Support::Counting::Scope scope;
    for (auto _ : state) benchmark::DoNotOptimize(scene.transfer.CanTransfer(scene.theirs, scene.ours));
    state.counters["allocs/call"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * CorpseCells);
}
BENCHMARK(CanTransfer60);

// The library's room question over the same target cells, with the totals already summed.
void LibraryIsEnoughSpace60(benchmark::State& state) {
    Scene scene;
    scene.Reset();
    Store::CellList cells;
    for (const StorekeeperEntity* container : scene.ours) {
        const auto visible = Store::ContainerCells::Visible(*container);
        cells.insert(cells.end(), visible.begin(), visible.end());
    }
    // The corpse's layout summed by kind: 20 cells of 1 knife, 20 of 4 wood and 20 of 3 rope.
    // Nothing ties these numbers to KindAt and QuantityAt, so a change there has to be repeated
    // here.
    const std::vector<Store::ItemAmount> totals{
        {Store::ItemId("Knife"), 20}, {Store::ItemId("Wood"), 80}, {Store::ItemId("Rope"), 60}};
    const Support::Counting::Scope scope;
    for (auto _ : state) benchmark::DoNotOptimize(scene.cellStacks.IsEnoughSpace(cells, totals));
    state.counters["allocs/call"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(LibraryIsEnoughSpace60);

// Pockets, backpack and ten chests share the base's group; the belt comes last. Every other cell
// holds wood or rope.
struct Base : Scene {
    // The cells of the chests, then pockets, backpack and belt, in the order Fill saw them: 10 *
    // 20 + 10 + 50 + 1 = 261. The corpse is left out and stays empty, as Base never calls Reset.
    std::vector<Store::CellPtr> walk;

    Base() {
        pockets.isSharedContainer(true);
        backpack.isSharedContainer(true);
        for (int i = 0; i < 10; ++i) {
            StorekeeperEntity& chest = *world.factory.Create(20, EContainerType::Chest);
            Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(chest, InstanceId(100 + i));
            chest.isSharedContainer(true);
            Fill(chest);
        }
        StorekeeperEntity& belt = Own(world.factory.Create(1, EContainerType::Belt));
        Fill(pockets);
        Fill(backpack);
        Fill(belt);
    }

    void Fill(StorekeeperEntity& container) {
        const auto cells = Store::ContainerCells::Visible(container);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Recorded before the skip below, so the plain walk visits the empty cells too.
            walk.push_back(cells[i]);
            if (i % 2 != 0) continue;
            ItemsEntity& item = static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(factory).Create(
                Store::ItemId(i % 4 == 0 ? "Wood" : "Rope"));
            // Indexes 0, 4, 8 and so on get wood, 2, 6, 10 and so on get rope, three units each.
            // That gives wood in 5 cells of each chest, 3 of the pockets, 13 of the backpack and
            // the belt's one: 67 cells, 201 units.
            cells[i]->Set(item.itemInstanceId().Value, 3);
        }
    }
};

void InventoryAndChestCount(benchmark::State& state) {
    Base scene;
    const Store::ItemId wood("Wood");
    // One call before the scope opens keeps first-call allocations out of the count.
    benchmark::DoNotOptimize(scene.inventory.Count(wood));
    const Support::Counting::Scope scope;
    for (auto _ : state) benchmark::DoNotOptimize(scene.inventory.Count(wood));
    state.counters["allocs/call"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
    // The rate is per cell in the walk, empty ones included, the same measure PlainCountWalk uses,
    // so the two rows compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.walk.size()));
}
BENCHMARK(InventoryAndChestCount);

// The same cells, gathered once, walked as a plain array.
void PlainCountWalk(benchmark::State& state) {
    Base scene;
    const Store::ItemId wood("Wood");
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const Store::CellPtr& cell : scene.walk) {
            if (cell->Contains(wood)) total += cell->Quantity();
        }
        // Keeps the compiler from dropping the walk, whose sum is otherwise unused; with Base's
        // layout it is 201 in each iteration.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.walk.size()));
}
BENCHMARK(PlainCountWalk);

} // namespace
