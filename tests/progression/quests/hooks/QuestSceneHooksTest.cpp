// The scene side of the hooks: a location's rooms and structure signals, the player's containers
// and the storage move the project's conditions, and a completed quest takes what it consumes.

#include "QuestHooksWorld.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace QuestSceneHooksTest {
namespace {

using namespace QuestHooksTests;

// --- Rooms ---

TEST(QuestRoomHooksTest, ARoomAlreadyActiveCountsAtOnceAndStaysCountedWhenLeft) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    StructureEntity& hall = scene.Structure("Hall", EStructureType::Room);
    // The room is active before the scene starts and before the condition exists, so no later
    // change of the room can announce it. The count has to come from registering the condition.
    hall.isActive(true);
    scene.Start();
    world.Frame();
    QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Hall", EQuestCondition::Room);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 1.0);
    EXPECT_TRUE(condition.isComplete());

    // Leaving the room must not take the count back: the value records that the room was entered,
    // not that the player is in it now.
    hall.isActive(false);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 1.0);
}

TEST(QuestRoomHooksTest, ARoomEnteredLaterCountsAlsoInALaterLocation) {
    HooksWorld world;
    HooksScene& first = world.AddScene("City");
    first.Structure("Hall", EStructureType::Room);
    first.Start();
    // The condition is of kind Floor while the first structure is a Room and the second a Floor.
    // The two are matched by the key "Hall", and the inactive room leaves the value at 0.
    QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Hall", EQuestCondition::Floor);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 0.0);
    // The condition belongs to the world and not to the scene, so it outlives this location and is
    // still open when the next one starts.
    first.Leave();

    HooksScene& second = world.AddScene("Base");
    StructureEntity& hall = second.Structure("Hall", EStructureType::Floor);
    second.Start();
    world.Frame();
    EXPECT_EQ(condition.value().Value, 0.0);
    // Starting the second scene with an inactive hall gave 0 above, so the 1 below can come only
    // from this activation.
    hall.isActive(true);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 1.0);
    // The value stands after the frame before; completion is checked after one more.
    world.Frame();
    EXPECT_TRUE(condition.isComplete());
}

TEST(QuestRoomHooksTest, OnlyRoomsFloorsAndOutdoorAreasCount) {
    // The condition's kind stays Room in each case and only the structure's type varies, so the
    // type alone decides whether the activation counts.
    const struct {
        EStructureType type;
        double expected;
    } cases[] = {
        {EStructureType::Room, 1}, {EStructureType::Floor, 1},    {EStructureType::Outdoor, 1},
        {EStructureType::Door, 0}, {EStructureType::Building, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A fresh world for each case, so no "Yard" structure or condition of an earlier row can
        // influence the next.
        HooksWorld world;
        HooksScene& scene = world.AddScene();
        StructureEntity& place = scene.Structure("Yard", c.type);
        scene.Start();
        QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Yard", EQuestCondition::Room);
        world.Frame();
        place.isActive(true);
        world.Frame();
        EXPECT_EQ(condition.value().Value, c.expected);
    }
}

// A scene that left unsubscribed: a condition registered afterwards is not applied to its
// structures, and the next scene applies it on start.
TEST(QuestRoomHooksTest, TheOnAddedCallbackEndsWithTheScene) {
    HooksWorld world;
    HooksScene& first = world.AddScene("City");
    // The hall is active in the scene that is left. If that scene still listened, registering the
    // condition below would read 1 from it instead of 0.
    first.Structure("Hall", EStructureType::Room).isActive(true);
    first.Start();
    first.Leave();
    QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Hall", EQuestCondition::Room);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 0.0);

    HooksScene& second = world.AddScene("Base");
    second.Structure("Hall", EStructureType::Room).isActive(true);
    second.Start();
    // No frame runs between the start and this check, so the value must be written by the start
    // itself.
    EXPECT_EQ(condition.value().Value, 1.0);
}

// --- Structures ---

TEST(QuestStructureHooksTest, ASignalCountsOnlyOnceActiveAndNeverDropsBack) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    StructureEntity& generator = scene.Structure("Generator", EStructureType::Station);
    // A signal is present but below the active level, so registering the condition must leave its
    // value at 0 and not copy 0.5.
    generator.AddSignal(0.5);
    scene.Start();
    QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Generator", EQuestCondition::Structure);
    world.Frame();
    EXPECT_EQ(condition.value().Value, 0.0);

    // The steps run in order on one condition. 0.9 is still inactive and gives 0; 1.0 - 5e-8
    // already counts as active and is written as it is, not rounded to 1; 1.0 then raises the
    // value. The drops to 0.2 and 0.0 leave it at 1.0.
    const struct {
        double signal;
        double expected;
    } steps[] = {{0.9, 0}, {1.0 - 5e-8, 1.0 - 5e-8}, {1.0, 1.0}, {0.2, 1.0}, {0.0, 1.0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.signal);
        generator.ReplaceSignal(step.signal);
        world.Frame();
        EXPECT_EQ(condition.value().Value, step.expected);
    }
    // The signal is 0.0 by now, so completion has survived the drop as well as the value.
    EXPECT_TRUE(condition.isComplete());
}

TEST(QuestStructureHooksTest, AnActiveSignalAtRegistrationCountsAtOnceAndNoSignalKeepsTheValue) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    // The signal is there before the scene starts and does not change afterwards, so the pump's
    // value of 1 comes from registration, not from a signal change.
    scene.Structure("Pump", EStructureType::Station).AddSignal(1.0);
    StructureEntity& silent = scene.Structure("Silent", EStructureType::Station);
    scene.Start();
    QuestEntity& pump = world.Condition(world.Quest("Q.A"), "Pump", EQuestCondition::Structure);
    QuestEntity& quiet = world.Condition(world.Quest("Q.B"), "Silent", EQuestCondition::Structure);
    world.Frame();
    EXPECT_EQ(pump.value().Value, 1.0);
    // A structure without a signal is read as an inactive one.
    EXPECT_EQ(quiet.value().Value, 0.0);
    // The signal component is added here for the first time rather than replaced, and that too has
    // to be heard as a change.
    silent.AddSignal(1.0);
    world.Frame();
    EXPECT_EQ(quiet.value().Value, 1.0);
}

// Room, structure and statistics changes write every Quest entity with the key, whatever its kind.
TEST(QuestStructureHooksTest, RoomStructureAndStatisticsWritesReachEveryKind) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    StructureEntity& hall = scene.Structure("Hall", EStructureType::Room);
    StructureEntity& pump = scene.Structure("Pump", EStructureType::Station);
    // An inactive signal at registration keeps the pump's conditions at 0, so the 1 expected later
    // comes from the replaced signal.
    pump.AddSignal(0);
    scene.Start();
    QuestEntity& quest = world.Quest("Q.A");
    world.Condition(quest, "Hall", EQuestCondition::Room);
    world.Condition(quest, "Pump", EQuestCondition::Structure);
    world.Statistic(quest, "Kills", EValueKey::Total);
    // Two conditions per key, of kinds that have nothing to do with rooms, signals or statistics.
    // They are stored in key order, Hall, Pump, Kills, which is the order of the expected values
    // below. The demand of 9 lies above each value written here.
    std::vector<QuestEntity*> strangers;
    for (const char* key : {"Hall", "Pump", "Kills"}) {
        strangers.push_back(&world.Condition(quest, key, EQuestCondition::Inventory, 9));
        strangers.push_back(&world.Condition(quest, key, EQuestCondition::Interaction, 9));
    }
    world.Frame();
    hall.isActive(true);
    pump.ReplaceSignal(1);
    world.statistics.IncrementValue("Kills", 2);
    world.Frame();
    // The hall and the pump each write 1 to their two strangers, and the statistic writes its
    // total of 2 to the last two.
    const std::vector<double> expected{1, 1, 1, 1, 2, 2};
    for (std::size_t i = 0; i < strangers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strangers[i]->value().Value, expected[i]);
    }
}

// --- The player's containers ---

struct ItemsWorld : HooksWorld {
    // The scene is a reference, so it is bound in the initializer list, once the HooksWorld base
    // is built. The player is added before the start, so the scene starts with the player present;
    // the quest is created last, into a scene already running.
    ItemsWorld() : scene(AddScene()) {
        scene.AddPlayer();
        scene.Start();
        quest = &Quest("Q.A");
    }
    // One change of the container, seen by the scene's next frame.
    void Change(EContainerType type) {
        // Filling the inventory's maps alone marks nothing as changed. A test sets the amounts
        // first and then calls this, so the frame counts the new amounts.
        scene.PlayerContainer(type).isChanged(true);
        Frame();
    }
    HooksScene& scene;
    QuestEntity* quest = nullptr;
};

TEST(QuestInventoryHooksTest, TheListenersAreTheProjectsThenTheScenes) {
    ItemsWorld world;
    std::vector<std::string> names;
    // The typeid is taken of the object and not of the pointer, so it names the concrete listener.
    // The list is compared in order, which fixes the project's two listeners before the scene's
    // one.
    for (auto* listener : world.scene.Refresh().Listeners()) names.push_back(Platform::TypeText(typeid(*listener)));
    EXPECT_EQ(names, (std::vector<std::string>{"Ecs::Quests::QuestInventoryChangedListener",
                                               "Ecs::Quests::QuestInventoryOnlyChangedListener",
                                               "Ecs::Quests::BlueprintInventoryChangedListener"}));
}

TEST(QuestInventoryHooksTest, ANewConditionIsCountedOverInventoryChestsAndStorage) {
    ItemsWorld world;
    // The three sources hold different amounts, so the expected 2 + 3 + 4 = 9 shows that each is
    // counted once. The demand of 20 keeps the conditions open.
    world.scene.inventory.carried["Stone"] = 2;
    world.scene.inventory.chests["Stone"] = 3;
    world.scene.inventory.storage["Stone"] = 4;
    QuestEntity& consume = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventory, 20);
    QuestEntity& only = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventoryOnly, 20);
    QuestEntity& held = world.Condition(*world.quest, "Stone", EQuestCondition::Inventory, 20);
    // The quest's Demand marks the pockets and backpack changed; the refresh bound after it counts.
    world.Frame();
    for (QuestEntity* condition : {&consume, &only, &held}) EXPECT_EQ(condition->value().Value, 9.0);
}

// A change of a chest recounts the consume and held kinds only; pockets and backpack all three.
// The count is always the whole count; each listener writes its own kind only.
TEST(QuestInventoryHooksTest, EachListenerRecountsOnItsContainerTypesIntoItsOwnKind) {
    // The amounts are 2 in chests and 3 in storage with nothing carried, so a recount gives 5 and
    // a condition left alone stays at 0. Even a change of the pockets gives 5, though they hold no
    // stone.
    const struct {
        EContainerType changed;
        double consume;
        double only;
        double held;
    } cases[] = {
        {EContainerType::Chest, 5, 0, 5},
        {EContainerType::Pockets, 5, 5, 5},
        {EContainerType::Backpack, 5, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.changed));
        ItemsWorld world;
        QuestEntity& consume = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventory, 20);
        QuestEntity& only = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventoryOnly, 20);
        QuestEntity& held = world.Condition(*world.quest, "Stone", EQuestCondition::Inventory, 20);
        // It shares the key "Stone" but is of a kind that no container listener writes, so it must
        // stay at 0 in each case.
        QuestEntity& room = world.Condition(*world.quest, "Stone", EQuestCondition::Room, 20);
        // This frame uses up the recount that new conditions cause, while there is still nothing
        // to count. Without it that recount would happen after the stone is added and would set
        // the consume-only condition to 5 in the chest case too.
        world.Frame();
        world.scene.inventory.chests["Stone"] = 2;
        world.scene.inventory.storage["Stone"] = 3;
        world.Change(c.changed);
        EXPECT_EQ(consume.value().Value, c.consume);
        EXPECT_EQ(only.value().Value, c.only);
        EXPECT_EQ(held.value().Value, c.held);
        EXPECT_EQ(room.value().Value, 0.0);
    }
}

TEST(QuestInventoryHooksTest, OnlyThePlayersSharedContainersCauseARecount) {
    // Each row breaks one requirement and keeps the other two: the owner is not the player, the
    // container is not shared, or its type is not one that is listened to.
    const struct {
        const char* name;
        EContainerType type;
        InstanceId owner;
        bool shared;
    } cases[] = {
        {"another owner's backpack", EContainerType::Backpack, InstanceId(99), true},
        {"an unshared backpack", EContainerType::Backpack, HooksScene::Player, false},
        {"the player's belt", EContainerType::Belt, HooksScene::Player, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsWorld world;
        QuestEntity& consume = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventory, 20);
        world.Frame();
        // Four stones are carried by now, so a recount caused by mistake would show as 4 instead
        // of 0.
        world.scene.inventory.carried["Stone"] = 4;
        world.scene.Container(c.type, c.owner, c.shared).isChanged(true);
        world.Frame();
        EXPECT_EQ(consume.value().Value, 0.0);
    }
}

TEST(QuestInventoryHooksTest, WithoutThePlayerNothingIsCounted) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    scene.Start();
    QuestEntity& consume = world.Condition(world.Quest("Q.A"), "Stone", EQuestCondition::ConsumeFromInventory, 20);
    scene.inventory.carried["Stone"] = 4;
    // The container carries the player's id as its owner, but no player entity was added to this
    // scene. The owner id alone is not enough to start a count.
    scene.Container(EContainerType::Backpack, HooksScene::Player, true).isChanged(true);
    world.Frame();
    EXPECT_EQ(consume.value().Value, 0.0);
}

TEST(QuestInventoryHooksTest, APlayerWithoutPocketsIsReportedWhenAQuestNeedsCounting) {
    HooksWorld world;
    HooksScene& scene = world.AddScene();
    // The player is built by hand instead of with AddPlayer, so that a backpack is the one
    // container it has and the pockets are missing.
    UmpireEntity& player = *scene.umpire.CreateEntity();
    player.AddId(HooksScene::Player);
    player.isPlayer(true);
    scene.Container(EContainerType::Backpack, HooksScene::Player, true);
    scene.Start();
    world.Condition(world.Quest("Q.A"), "Stone", EQuestCondition::Inventory);
    // The project's runner is executed outside the try block, so the error is caught only if the
    // scene's own systems throw it.
    world.runner.Execute();
    try {
        scene.systems.Execute();
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Container \"Pockets\" for owner \"#7\" was not found!");
    }
}

// --- Completion ---

TEST(QuestInventoryHooksTest, CompletionTakesEachTruncatedDemandAndPinsOnlyConsumeFromInventory) {
    ItemsWorld world;
    // Stone exceeds its demand of 2.7, and the other three amounts match theirs exactly, so all
    // four conditions can complete.
    world.scene.inventory.carried = {{"Stone", 5}, {"Wood", 3}, {"Rope", 2}, {"Nail", 4}};
    QuestEntity& stone = world.Condition(*world.quest, "Stone", EQuestCondition::ConsumeFromInventory, 2.7);
    QuestEntity& wood = world.Condition(*world.quest, "Wood", EQuestCondition::ConsumeFromInventory, 3);
    QuestEntity& rope = world.Condition(*world.quest, "Rope", EQuestCondition::ConsumeFromInventoryOnly, 2);
    QuestEntity& nail = world.Condition(*world.quest, "Nail", EQuestCondition::Inventory, 4);
    world.Frame();
    world.Frame();
    for (QuestEntity* condition : {&stone, &wood, &rope, &nail}) EXPECT_TRUE(condition->isComplete());

    // The test completes the quest itself; the next frame is what takes the items.
    world.quest->isComplete(true);
    world.Frame();
    // The removals follow the order of the conditions. Stone's 2.7 is taken as 2, and Nail is
    // missing because an Inventory condition only asks for the items to be held.
    EXPECT_EQ(world.scene.inventory.removed,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Stone", 2}, {"Wood", 3}, {"Rope", 2}}));
    // The removal marks the player's containers changed, as the game's inventory does.
    world.Change(EContainerType::Backpack);
    world.Frame();
    // The pinned value is the demand itself, neither the 5 counted before nor the 2 taken. For
    // Wood the pin decides: all 3 are gone, so a recount would give 0 and undo the completion.
    EXPECT_EQ(stone.value().Value, 2.7);
    EXPECT_EQ(wood.value().Value, 3.0);
    EXPECT_TRUE(stone.isComplete() && wood.isComplete());
    // Rope is not pinned: both pieces were taken, so the recount gives 0 and the completion falls
    // back. Nail is recounted too and still finds its 4.
    EXPECT_EQ(rope.value().Value, 0.0);
    EXPECT_FALSE(rope.isComplete());
    EXPECT_EQ(nail.value().Value, 4.0);
}

TEST(QuestInventoryHooksTest, ADemandIsTakenAsWholeItemsWithinTheCountRange) {
    using System = Ecs::Quests::QuestInventoryRemoveItemsSystem;
    // Fractions are cut toward zero, so 0.9 takes nothing, and a negative or NaN demand gives 0.
    // Converting a double outside the range of int32_t is undefined in C++, so 1e12 and infinity
    // have to be limited to INT32_MAX before the conversion.
    const struct {
        double demand;
        std::int32_t quantity;
    } cases[] = {
        {2.7, 2},
        {3, 3},
        {0.9, 0},
        {-4, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e12, INT32_MAX},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.demand);
        EXPECT_EQ(System::Quantity(c.demand), c.quantity);
    }
}

// --- Storage ---

TEST(QuestInventoryHooksTest, TheStorageRefreshesHeldConditionsAndBlueprints) {
    ItemsWorld world;
    QuestEntity& blueprint = world.Quest("B.Saw", EQuestType::Blueprint);
    QuestEntity& saw = world.Condition(blueprint, "Iron", EQuestCondition::Inventory, 5);
    QuestEntity& handle = world.Condition(blueprint, "Wood", EQuestCondition::ConsumeFromInventory, 5);
    QuestEntity& held = world.Condition(*world.quest, "Wood", EQuestCondition::Inventory, 5);
    // Base steps, so the entry is not complete while they are not.
    saw.isBaseStep(true);
    handle.isBaseStep(true);
    world.Frame();
    world.Frame();
    // Both are preconditions: were the entry already complete or refreshed, the refresh expected
    // at the end would prove nothing.
    ASSERT_FALSE(blueprint.isComplete());
    ASSERT_FALSE(blueprint.isRefreshed());

    // A storage context of its own, used to make entities that carry an item id. They are handed
    // to the listener directly; the amounts come from the scene's inventory.
    StorageContext storage;
    storage.InitializeEntityIndices();
    StorageEntity& wood = *storage.CreateEntity();
    wood.AddItemId(ItemId(std::string("Wood")));
    StorageEntity& glass = *storage.CreateEntity();
    glass.AddItemId(ItemId(std::string("Glass")));
    auto& listener = world.scene.container.Resolve<Ecs::Quests::BlueprintInventoryChangedListener>();
    world.scene.inventory.storage = {{"Wood", 3}, {"Iron", 1}, {"Glass", 8}};
    // Storage already holds 3 Wood, yet a change of Glass leaves the Wood condition at 0: the
    // refresh goes by the changed item's id.
    listener.OnStorageChange(glass);
    EXPECT_EQ(held.value().Value, 0.0);
    listener.OnStorageChange(wood);
    EXPECT_EQ(held.value().Value, 3.0);
    // The same item and the same call, but this condition is of the consuming kind, which a
    // storage change leaves alone.
    EXPECT_EQ(handle.value().Value, 0.0);

    // Whatever was removed, every blueprint entry is counted anew, all its conditions.
    listener.OnItemRemoved(ItemId(std::string("Glass")));
    // No frame runs after the call, so the flag and both counts are written by the listener
    // itself. Neither condition asks for Glass, yet Iron becomes 1 and Wood 3.
    EXPECT_TRUE(blueprint.isRefreshed());
    EXPECT_EQ(saw.value().Value, 1.0);
    EXPECT_EQ(handle.value().Value, 3.0);
}

} // namespace

} // namespace QuestSceneHooksTest
