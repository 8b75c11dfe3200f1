// The quest condition hooks on their hot paths: a statistics increment told to the quest listener
// over 1,000 conditions on 100 watched keys, for an unwatched key (one look-up) and for a watched
// one (its ten conditions written); and a change of the player's backpack recounting 50 watched
// items. Each beside a plain reference, with the allocations per change (0 once warmed up).

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/Container.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/hooks/QuestChangedListeners.h"
#include "progression/quests/hooks/QuestConditionHookSystems.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "progression/quests/hooks/QuestInventoryListeners.h"
#include "progression/quests/hooks/QuestSceneHookSystems.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "support/core/CountingScope.h"
#include "support/services/analytics/NullStatistics.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Ecs::Quests::EQuestCondition;
using Zelk::Statistics::StatisticsEntry;
using Zelk::Storekeeper::ItemId;

constexpr int Keys = 100;
constexpr int ConditionsPerKey = 10;
constexpr int WatchedItems = 50;

std::string KeyName(int i) { return "Kill.Creature." + std::to_string(i); }
std::string ItemName(int i) { return "Item.Resource." + std::to_string(i); }

// Turns raw totals into per-change figures that the watched, unwatched and plain runs can share.
// Callers pass the allocation difference taken after their warm-up, or a literal 0 where the
// reference does not measure it.
void ReportPerChange(benchmark::State& state, std::int64_t changes, std::size_t allocations) {
    state.SetItemsProcessed(changes);
    // A rate counter divides by the measured time, and the invert flag turns the result over, so
    // the stored value is seconds per change. For example, 1,000 changes in 0.0001 s give 1e-7,
    // which the console shows with a nano suffix.
    state.counters["ns_per_change"] =
        benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // With no changes the counter is 0.0, which avoids a division by zero.
    state.counters["allocs_per_change"] =
        changes ? static_cast<double>(allocations) / static_cast<double>(changes) : 0.0;
}

// The project's Quest context with 1,000 statistics conditions registered through the runner.
struct StatisticsWorld {
    StatisticsWorld() {
        // The indices are set up before the first entity exists, so every quest and condition made
        // below is created with them in place.
        quests.InitializeEntityIndices();
        project.BindInstance(provider);
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.Bind<Ecs::Quests::QuestStatisticsConditionSystem>();
        project.Bind<Ecs::Quests::QuestStatisticsChangedListener>();
        project.Bind<Ecs::Quests::QuestStatisticsHooks>();
        project.Build();
        // Joins the two halves: a Notify on the handler reaches the quest hooks through this
        // listener. The benchmark drives the handler alone and does not call the listener itself.
        handler.Subscribe(project.Resolve<Ecs::Quests::QuestStatisticsChangedListener>());
        // Made before the conditions, as the project runner's systems are, so it collects them.
        auto& registration = project.Resolve<Ecs::Quests::QuestStatisticsConditionSystem>();
        QuestEntity& quest = Ecs::Quests::QuestContextExtensions::CreateQuest(
            *quests.CreateEntity(), Ecs::Quests::QuestId(std::string("Q.Bench")), "Icon",
            Ecs::Quests::EQuestType::Regular, "");
        // 100 keys with 10 conditions each give the 1,000 conditions. All ten conditions of one
        // key share the same string, so one watched change concerns ten of them.
        for (int key = 0; key < Keys; ++key) {
            for (int i = 0; i < ConditionsPerKey; ++i) {
                QuestEntity& condition = Ecs::Quests::QuestContextExtensions::CreateCondition(
                    quests, quest, KeyName(key), 1e9, EQuestCondition::Statistics);
                condition.AddValueKey(Zelk::Statistics::EValueKey::Total);
                condition.AddStartValue(0);
            }
        }
        // Runs once after all the conditions exist, to register what the system has collected. The
        // HasParameter check at the end of the benchmark depends on this step.
        registration.Execute();
    }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    Support::Analytics::NullStatistics statistics;
    Zelk::Statistics::StatisticsEventHandler handler{{}};
    // Declared last, so it is built after the context, provider, statistics and handler, and
    // destroyed before them.
    Platform::Di::Container project{"Project"};
};

void BM_StatisticsIncrement(benchmark::State& state) {
    StatisticsWorld world;
    const bool watched = state.range(0) != 0;
    // The watched key is built by the same KeyName as the conditions, here "Kill.Creature.50", so
    // the strings match exactly. No condition is created for "Distance.Walked".
    const std::string key = watched ? KeyName(Keys / 2) : std::string("Distance.Walked");
    StatisticsEntry entry;
    // The entry keeps growing through the warm-up, and the timed loop carries on from it, so
    // successive notices do not repeat one value.
    for (int i = 0; i < 100; ++i) world.handler.Notify(key, entry = entry + StatisticsEntry::Of(1)); // warm up
    // Read after the warm-up, so the set-up and the first growth of buffers stay out of the
    // allocation count.
    const std::size_t before = Support::Counting::allocations;
    std::int64_t changes = 0;
    for (auto _ : state) {
        entry = entry + StatisticsEntry::Of(1);
        world.handler.Notify(key, entry);
        ++changes;
    }
    ReportPerChange(state, changes, Support::Counting::allocations - before);
    // Guards both runs: the watched key must be registered and the other must not be. Otherwise
    // the figures would belong to the wrong path, so the run is reported as an error. It sits
    // after the loop, so the look-up is not timed.
    if (watched != world.project.Resolve<Ecs::Quests::QuestStatisticsHooks>().HasParameter(key))
        state.SkipWithError("the conditions did not register");
    state.SetLabel(watched ? "watched key, 10 conditions written" : "unwatched key");
}
// Argument 0 runs the unwatched key and argument 1 the watched one.
BENCHMARK(BM_StatisticsIncrement)->Arg(0)->Arg(1);

// The reference: one look-up of the key in a plain map of the 100 watched keys.
void BM_StatisticsPlainLookUp(benchmark::State& state) {
    std::unordered_map<std::string, std::int32_t> watched;
    for (int key = 0; key < Keys; ++key) watched.emplace(KeyName(key), ConditionsPerKey);
    // The same absent key as in the unwatched run, so both hash and compare the same text.
    const std::string key("Distance.Walked");
    std::int64_t changes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(watched.find(key) != watched.end());
        ++changes;
    }
    ReportPerChange(state, changes, 0);
}
BENCHMARK(BM_StatisticsPlainLookUp);

// The player's goods by item id.
class TableInventory final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    // Public so that ItemsWorld can set the quantities directly.
    std::unordered_map<std::string, std::int32_t> counts;

    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId& item, std::int32_t quantity) override { counts[item.Value()] -= quantity; }
    // Searches with find instead of the index operator, so asking for an unknown item gives 0
    // without inserting an entry. A recount therefore leaves the table as it was.
    std::int32_t Count(const ItemId& item) override {
        auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return {}; }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

// 50 watched items, one condition of each inventory kind per item, and a scene with the player's
// backpack and the three inventory listeners (two of the project, one of the scene).
struct ItemsWorld {
    // The child container is made in the initialiser list, which works because project is declared
    // before scene and so already exists. Swapping the two members would call CreateChild on an
    // unbuilt container.
    ItemsWorld() : scene(project.CreateChild("Gameplay")) {
        quests.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        project.BindInstance(provider);
        project.Bind<Ecs::Quests::QuestInventoryConditionSystem>();
        project.Bind<Ecs::Quests::QuestInventoryChangedListener>();
        project.Bind<Ecs::Quests::QuestInventoryOnlyChangedListener>();
        project.Bind<Ecs::Quests::QuestItemsHooks>();
        project.Build();
        // The storekeeper, the umpire and the inventory are bound in the child only, while the
        // quest provider and hooks are bound in the project.
        scene.BindInstance(storekeeper);
        scene.BindInstance(umpire);
        scene.BindInstance<Ecs::Storekeeper::IPlayerInventoryAndChest>(inventory);
        scene.Bind<Ecs::Quests::QuestInventoryRefresh>();
        scene.Bind<Ecs::Quests::BlueprintInventoryChangedListener>();
        scene.Build();
        // Resolved before any condition is created, for the same reason as in StatisticsWorld; it
        // is executed once they all exist.
        auto& registration = project.Resolve<Ecs::Quests::QuestInventoryConditionSystem>();

        UmpireEntity& player = *umpire.CreateEntity();
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        backpack = storekeeper.CreateEntity();
        // The owner id equals the id given to the player entity above. This shared 1 is what ties
        // the backpack to the player, so the two must change together.
        backpack->AddOwner(InstanceId(1));
        backpack->AddContainerType(Ecs::Storekeeper::EContainerType::Backpack);
        backpack->isSharedContainer(true);

        QuestEntity& quest = Ecs::Quests::QuestContextExtensions::CreateQuest(
            *quests.CreateEntity(), Ecs::Quests::QuestId(std::string("Q.Bench")), "Icon",
            Ecs::Quests::EQuestType::Regular, "");
        for (int i = 0; i < WatchedItems; ++i) {
            // Item i is held i times, so the quantities run from 0 to 49 and the first item covers
            // the case of none held. The 1e9 passed to the conditions is far above all of them.
            inventory.counts[ItemName(i)] = i;
            // Three kinds for each of 50 items make 150 conditions, but only 50 distinct item
            // names.
            for (EQuestCondition kind : {EQuestCondition::Inventory, EQuestCondition::ConsumeFromInventory,
                                         EQuestCondition::ConsumeFromInventoryOnly})
                Ecs::Quests::QuestContextExtensions::CreateCondition(quests, quest, ItemName(i), 1e9, kind);
        }
        registration.Execute();
        // Kept as a pointer so that Change does not pay for a container look-up in the timed loop.
        refresh = &scene.Resolve<Ecs::Quests::QuestInventoryRefresh>();
    }

    // Plays one backpack change through the refresh system. The flag is set before Execute and
    // cleared after it, so the next call raises it afresh instead of setting a flag that is
    // already up. No quantity changes in between, so each recount reads the same numbers.
    void Change() {
        backpack->isChanged(true);
        refresh->Execute();
        backpack->isChanged(false);
    }

    QuestContext quests;
    StorekeeperContext storekeeper;
    UmpireContext umpire;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    TableInventory inventory;
    Platform::Di::Container project{"Project"};
    // A reference to the child made by project, so it must stay declared after project.
    Platform::Di::Container& scene;
    StorekeeperEntity* backpack = nullptr;
    Ecs::Quests::QuestInventoryRefresh* refresh = nullptr;
};

void BM_ContainerChangeRecount(benchmark::State& state) {
    ItemsWorld world;
    for (int i = 0; i < 20; ++i) world.Change(); // warm up
    const std::size_t before = Support::Counting::allocations;
    std::int64_t changes = 0;
    for (auto _ : state) {
        world.Change();
        ++changes;
    }
    ReportPerChange(state, changes, Support::Counting::allocations - before);
    // Counts watched items, not conditions: the expected size is 50 although 150 conditions were
    // made, since the three kinds share each item's name.
    const auto watched = world.project.Resolve<Ecs::Quests::QuestItemsHooks>().All().size();
    if (watched != static_cast<std::size_t>(WatchedItems)) state.SkipWithError("the conditions did not register");
    state.counters["items_recounted"] = static_cast<double>(watched);
}
BENCHMARK(BM_ContainerChangeRecount)->Unit(benchmark::kMicrosecond);

// The reference: the same 50 counts looked up in a plain map, three times each (one per
// listener), written into a flat array.
void BM_ContainerChangePlain(benchmark::State& state) {
    std::unordered_map<std::string, std::int32_t> counts;
    std::vector<std::string> items;
    for (int i = 0; i < WatchedItems; ++i) {
        items.push_back(ItemName(i));
        counts[items.back()] = i;
    }
    // One slot per item and pass, 150 in all. Pass 2 with item 49 writes slot 2 * 50 + 49 = 149,
    // the last one.
    std::vector<double> values(static_cast<std::size_t>(WatchedItems) * 3);
    std::int64_t changes = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 3; ++pass) {
            // Every name searched for was inserted above, so the result of find can be
            // dereferenced without a check against end.
            for (std::size_t i = 0; i < items.size(); ++i)
                values[static_cast<std::size_t>(pass) * items.size() + i] = counts.find(items[i])->second;
        }
        // Makes the array's address escape, so the compiler cannot drop the writes as unused.
        benchmark::DoNotOptimize(values.data());
        ++changes;
    }
    ReportPerChange(state, changes, 0);
}
BENCHMARK(BM_ContainerChangePlain)->Unit(benchmark::kMicrosecond);

} // namespace
