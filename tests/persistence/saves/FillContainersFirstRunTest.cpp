// A first visit's container filling: the wait for the player's character, the chance of each row
// with its small tolerance, the counts by luck and container kind, and a wait that ends with its
// scene.

#include "character/Character.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/StackManipulator.h"
#include "persistence/saves/location/cycle/FillContainersFirstRunProcessor.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "support/items/ContainerWorld.h"
#include "world/structures/plan/PresetProviders.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Row = Plan::LocationContainersDatabase::Item;

// Stands in for the scene's own preset source. It hands out a pointer to a member instead of a
// copy, so a row that a test adds after the processor is built is still seen when the processor
// asks for the preset.
class Presets final : public Ecs::Structures::ILocationContainerPresetProvider {
public:
    const Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() override {
        return hasPreset ? &preset : nullptr;
    }
    Plan::LocationContainersDatabase::Preset preset;
    bool hasPreset = true;
};

struct FirstRunFill : ::testing::Test {
    // The entity indices are set up before a test creates its first player. The scheduler is
    // ticked from the engine's update event, so RunFrames is what moves a pending wait on; Build
    // alone gives it no further frames.
    FirstRunFill() {
        umpire.InitializeEntityIndices();
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    StorekeeperEntity& Container(const std::string& name, EContainerType type, std::int32_t cells = 3) {
        StorekeeperEntity& container = *world.factory.Create(cells, type);
        container.AddName(name);
        // Clears the flag after set-up, so that a raised flag later on can only come from the
        // fill.
        container.isChanged(false);
        return container;
    }

    // Rows for a container already in the preset join its entry, in call order. That order matters
    // to the tests, because scripted draws are consumed row by row.
    void AddRow(const std::string& container, Row row) {
        for (auto& existing : presets.preset.Containers) {
            if (existing.Id == container) {
                existing.Items.push_back(std::move(row));
                return;
            }
        }
        presets.preset.Containers.push_back({container, {std::move(row)}, {}});
    }

    // With the defaults of zero, luck settles nothing: a shelf's count comes from the integer
    // draw, and a resource or loot container misses its chance on a draw such as 0.5. The
    // character is added last, once the entity is already marked as the player.
    UmpireEntity& Player(float fortune = 0.0f, float resources = 0.0f, float loot = 0.0f) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Fortune = fortune;
        sheet->MaxResourcesChance = resources;
        sheet->MaxFreeLootChance = loot;
        UmpireEntity& player = *umpire.CreateEntity();
        player.isPlayer(true);
        player.AddCharacter(sheet);
        return player;
    }

    Support::Items::EntityContainerWorld world;
    Support::Items::CountingItemsDatabase kinds{
        {Support::Items::Kind("Bread", 20), Support::Items::Kind("Planks", 20), Support::Items::Kind("Water", 20)}};
    Zelk::Storekeeper::StackManipulator stacks{{kinds, world.itemFactory, world.containers}};
    UmpireContext umpire;
    Presets presets;
    Support::Core::ScriptedRandom random;
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    // Built from the members above, so it must stay declared after them; it is then also destroyed
    // before them. Being optional, it can be ended early with reset() while the scheduler and the
    // world live on, as a scene's end would do.
    std::optional<Saves::FillContainersFirstRunProcessor> fill{
        std::in_place, world.storekeeper, umpire, presets, stacks, random, scheduler};
};

// Each case: one row in one container; the draws it takes (the chance first, then the count's);
// what the container then holds.
TEST_F(FirstRunFill, EachRowPassesItsChanceAndGetsItsCountByLuckAndContainerKind) {
    struct Case {
        const char* what;
        EContainerType type;
        float probability;
        std::int32_t min;
        std::int32_t max;
        float fortune;
        float resources;
        float loot;
        // The first float is compared with the row's probability. A Resource or Loot container
        // takes a second one for its own chance, unless fortune is 1. Other kinds take an integer
        // for the count instead, again unless fortune is 1.
        std::vector<float> floats;
        std::vector<int> ints;
        const char* held;
    };
    // The tolerance shows in the second and third cases: at probability 0 a draw of 0.0001 passes
    // and 0.001 fails. The two cases above their chance give the other kind's chance as 0.9, so a
    // draw of 0.6 would wrongly yield 4 if the fill read the wrong one. Counts below one are
    // raised: a minimum of -3 still puts one Bread.
    const std::vector<Case> cases{
        {"probability 1 always passes", EContainerType::Shelf, 1.0f, 2, 4, 0, 0, 0, {1.0f}, {3}, "Bread:3"},
        {"probability 0 at the tolerance", EContainerType::Shelf, 0.0f, 2, 4, 0, 0, 0, {0.0001f}, {2}, "Bread:2"},
        {"probability 0 fails above it", EContainerType::Shelf, 0.0f, 2, 4, 0, 0, 0, {0.001f}, {}, "_"},
        {"fortune 1 gives the most", EContainerType::Shelf, 1.0f, 2, 4, 1.0f, 0, 0, {0.5f}, {}, "Bread:4"},
        {"fortune 1 on a resource", EContainerType::Resource, 1.0f, 2, 4, 1.0f, 0, 0, {0.5f}, {}, "Bread:4"},
        {"a resource under its chance", EContainerType::Resource, 1.0f, 2, 4, 0, 0.5f, 0, {0.5f, 0.4f}, {}, "Bread:4"},
        {"a resource above it", EContainerType::Resource, 1.0f, 2, 4, 0, 0.5f, 0.9f, {0.5f, 0.6f}, {}, "Bread:2"},
        {"loot under its chance", EContainerType::Loot, 1.0f, 2, 4, 0, 0, 0.5f, {0.5f, 0.4f}, {}, "Bread:4"},
        {"loot above its chance", EContainerType::Loot, 1.0f, 2, 4, 0, 0.9f, 0.5f, {0.5f, 0.6f}, {}, "Bread:2"},
        {"at least one", EContainerType::Shelf, 1.0f, 0, 0, 0, 0, 0, {0.5f}, {0}, "Bread:1"},
        {"a negative count puts one", EContainerType::Loot, 1.0f, -3, -1, 0, 0, 0, {0.5f, 0.5f}, {}, "Bread:1"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Containers of earlier cases stay in the world, so each case needs a name of its own.
        const std::string name = "Outdoor.Box" + std::to_string(index++);
        // Without this, the rows of earlier cases would draw again and take the values scripted
        // for this one.
        presets.preset.Containers.clear();
        StorekeeperEntity& container = Container(name, c.type, 1);
        AddRow(name, {Zelk::Storekeeper::ItemId("Bread"), c.min, c.max, c.probability});
        for (float value : c.floats) random.PushFloat(value);
        for (int value : c.ints) random.PushInt(value);
        // The player exists before Build, so the fill finishes inside the call and no frame has to
        // run.
        UmpireEntity& player = Player(c.fortune, c.resources, c.loot);
        fill->Build();
        EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(container), c.held);
        EXPECT_EQ(container.isChanged(), std::string(c.held) != "_");
        // Leaves the next case's player, with its own luck, as the only one.
        player.Destroy();
    }
    // Eleven chance draws, one per case, plus five second draws for the resource and loot cases
    // without full fortune. The three integer draws belong to the shelves that passed without it.
    // A needless draw would change these totals even where the contents came out right.
    EXPECT_EQ(random.FloatCalls(), 16);
    EXPECT_EQ(random.IntCalls(), 3);
}

TEST_F(FirstRunFill, TheCountOfOtherContainersIsDrawnFromMinToMaxInclusive) {
    StorekeeperEntity& shelf = Container("Outdoor.Shelf", EContainerType::Shelf);
    AddRow("Outdoor.Shelf", {Zelk::Storekeeper::ItemId("Planks"), 2, 5, 1.0f});
    random.PushFloat(0.5f);
    // The scripted draw is the upper bound itself, so 5 must survive as the count.
    random.PushInt(5);
    Player();
    fill->Build();
    EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(shelf), "Planks:5 _ _");
}

TEST_F(FirstRunFill, RowsOfMissingContainersAndEmptyRowsAreSkippedAndNothingPutLeavesTheFlag) {
    StorekeeperEntity& shelf = Container("Outdoor.Shelf", EContainerType::Shelf);
    StorekeeperEntity& empty = Container("Outdoor.Empty", EContainerType::Shelf);
    AddRow("Outdoor.Gone", {Zelk::Storekeeper::ItemId("Bread"), 1, 1, 1.0f});
    presets.preset.Containers.push_back({"Outdoor.Empty", {}, {}});
    AddRow("Outdoor.Shelf", {Zelk::Storekeeper::ItemId("Bread"), 1, 1, 0.0f});
    AddRow("Outdoor.Shelf", {Zelk::Storekeeper::ItemId("Water"), 1, 1, 1.0f});
    // The missing container's row draws nothing, so 0.9 goes to the Bread row, which fails at
    // probability 0 and takes no integer. Then 0.2 passes the Water row, and the 1 is its count.
    random.PushFloat(0.9f);
    random.PushFloat(0.2f);
    random.PushInt(1);
    Player();
    fill->Build();
    EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(shelf), "Water:1 _ _");
    EXPECT_TRUE(shelf.isChanged());
    EXPECT_FALSE(empty.isChanged());
    EXPECT_EQ(random.FloatCalls(), 2);
}

TEST_F(FirstRunFill, TheFillWaitsFrameByFrameForThePlayersCharacter) {
    StorekeeperEntity& shelf = Container("Outdoor.Shelf", EContainerType::Shelf);
    AddRow("Outdoor.Shelf", {Zelk::Storekeeper::ItemId("Bread"), 1, 1, 1.0f});
    // No player exists yet, so Build can only start the wait, and three frames leave the shelf
    // empty.
    fill->Build();
    engine.loop.RunFrames(3);
    EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(shelf), "_ _ _");
    random.PushFloat(0.5f);
    random.PushInt(1);
    // Fortune 1 gives the row's maximum, here 1. One frame is enough for the wait to notice the
    // character and fill the shelf.
    Player(1.0f);
    engine.loop.RunFrames(1);
    EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(shelf), "Bread:1 _ _");
    // A wait that has done its work must leave the scheduler, or it would go on being polled.
    EXPECT_EQ(scheduler.WaitingCount(), 0U);
}

TEST_F(FirstRunFill, AWaitStillPendingEndsWithItsScene) {
    StorekeeperEntity& shelf = Container("Outdoor.Shelf", EContainerType::Shelf);
    AddRow("Outdoor.Shelf", {Zelk::Storekeeper::ItemId("Bread"), 1, 1, 1.0f});
    fill->Build();
    engine.loop.RunFrames(1);
    // The processor goes while its wait is pending, and only then does the player appear. A wait
    // that outlived it would now find its condition met and fill the shelf; zero float draws show
    // that not even a chance was rolled.
    fill.reset();
    Player();
    engine.loop.RunFrames(2);
    EXPECT_EQ(Support::Items::EntityContainerWorld::Describe(shelf), "_ _ _");
    EXPECT_EQ(scheduler.WaitingCount(), 0U);
    EXPECT_EQ(random.FloatCalls(), 0);
}

} // namespace
