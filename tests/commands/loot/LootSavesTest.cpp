/*
 * Checks how piles on the ground are written into a location's save and laid down again from it.
 * The tests lay piles through the factory, tie a container to a pile by the pile's id, run the
 * save processor into a LocationSave and compare the loot records, or hand records to the load
 * processor and look at the piles it lays. The pool of a LootWorld hands out objects at once, so
 * most steps need no frames; with Delayed set, frames have to run before the piles exist.
 */
#include "LootWorld.h"

#include "commands/loot/LootSaves.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/StructureSaves.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace LootTests {
namespace {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;

// A loot record or a pile on the ground, reduced to what the tests compare. The defaulted
// comparison covers all three fields, so the right stack at the wrong place still fails.
// GoogleTest finds PrintTo by argument lookup and uses it in failure messages.
struct Record {
    std::string item;
    std::int32_t quantity;
    Vector3 position;
    friend bool operator==(const Record&, const Record&) = default;
    friend void PrintTo(const Record& record, std::ostream* out) {
        *out << record.item << " x" << record.quantity << " at (" << record.position.x << ", " << record.position.y
             << ", " << record.position.z << ")";
    }
};

// Copies the records out in the order the save gives them and checks that their keys run 0, 1, 2
// without a gap: keys 0 and 2 would fail at the second entry, where 1 is expected. The check is
// not fatal, so the caller still gets every record to compare.
std::vector<Record> Records(const Saves::LocationSave& save) {
    std::vector<Record> records;
    std::int32_t expectedKey = 0;
    for (const auto& entry : save.Loot.Entries()) {
        EXPECT_EQ(entry.first, expectedKey++);
        records.push_back({entry.second.ItemId, entry.second.Quantity, entry.second.Position});
    }
    return records;
}

// Members are built in the order they are declared, so the world has to stay above the two
// processors, which are built from its contexts and its factory.
struct SavesTest : ::testing::Test {
    // A pile with its container of the given kind, full unless empty.
    StructureEntity& Pile(const std::string& item, std::int32_t count, const Vector3& at,
                          EContainerType type = EContainerType::EnemyLoot, bool empty = false) {
        auto task = world.factory.Create(ItemId(item), count, at);
        StructureEntity& pile = *task.Result();
        StorekeeperEntity& container = *world.storekeeper.CreateEntity();
        container.AddContainerType(type);
        // The owner id is the only link from container to pile here: neither a name nor a
        // container id is set, and the piles are saved all the same.
        container.AddOwner(pile.id().Value);
        container.isEmpty(empty);
        return pile;
    }

    LootWorld world;
    Ecs::Loot::LootLocationSaveProcessor saver{{world.storekeeper, world.structures}};
    Ecs::Loot::LootLoadProcessor loader{world.factory};
};

// Six containers go in and two records come out, the bolts under key 0 and the axe under key 1. A
// skipped pile uses up no key; if it did, the axe would sit under a later one and Records would
// fail.
TEST_F(SavesTest, PilesThatStillHoldSomethingAreSavedInOrder) {
    Pile("Item.Bolt", 3, {1.0f, 0.0f, 2.0f});
    Pile("Item.Rope", 1, {4.0f, 0.5f, 6.0f}, EContainerType::EnemyLoot, true);
    Pile("Item.Can", 2, {7.0f, 0.0f, 8.0f}, EContainerType::Loot);
    Pile("Item.Axe", 1, {9.0f, 0.0f, 1.0f});
    // A container whose owner is gone, and one of a pile that lost its stack.
    StorekeeperEntity& orphan = *world.storekeeper.CreateEntity();
    orphan.AddContainerType(EContainerType::EnemyLoot);
    orphan.AddOwner(InstanceId(987654));
    StructureEntity& robbed = Pile("Item.Nail", 5, {});
    // The container stays of the right type and is not marked empty, so only the missing stack on
    // the pile can keep this one out of the save.
    robbed.RemoveStoredItems();

    Saves::LocationSave save;
    // What an earlier pass left is not kept.
    save.Loot.Set(0, Saves::LootSave{});
    save.Loot.Set(1, Saves::LootSave{});
    // Two piles are saved, so keys 0 and 1 would be overwritten in any case. The record under key
    // 2 shows that the old entries are cleared.
    save.Loot.Set(2, Saves::LootSave{});
    saver.Process(save);
    EXPECT_EQ(Records(save),
              (std::vector<Record>{{"Item.Bolt", 3, {1.0f, 0.0f, 2.0f}}, {"Item.Axe", 1, {9.0f, 0.0f, 1.0f}}}));
}

// With nothing to write, no new record replaces key 0, so the old entries must be cleared even
// when no pile is found.
TEST_F(SavesTest, ALocationWithoutLootWritesAnEmptyDictionary) {
    Saves::LocationSave save;
    save.Loot.Set(0, Saves::LootSave{});
    saver.Process(save);
    EXPECT_TRUE(save.Loot.Values().empty());
}

// A record's quantity is a signed 16-bit number, so 32767 is the most it holds. A pile of 70000
// fills two records, 65534 in all, and leaves 4466 for a third. A pile of 0 gives no record,
// although its container is not marked empty.
TEST_F(SavesTest, APileLargerThanARecordIsSplitAtItsPlace) {
    struct Case {
        std::int32_t quantity;
        std::vector<std::int32_t> records;
    };
    const std::vector<Case> cases{
        {32767, {32767}},
        {32768, {32767, 1}},
        {70000, {32767, 32767, 4466}},
        {0, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.quantity);
        // Each row gets its own world, since piles left from earlier rows would be saved along
        // with this one.
        LootWorld fresh;
        Ecs::Loot::LootLocationSaveProcessor processor{{fresh.storekeeper, fresh.structures}};
        StructureEntity& pile = *fresh.factory.Create(ItemId("Item.Bolt"), row.quantity, {2.0f, 0.0f, 3.0f}).Result();
        StorekeeperEntity& container = *fresh.storekeeper.CreateEntity();
        container.AddContainerType(EContainerType::EnemyLoot);
        container.AddOwner(pile.id().Value);
        Saves::LocationSave save;
        processor.Process(save);
        std::vector<Record> expected;
        for (std::int32_t quantity : row.records) expected.push_back({"Item.Bolt", quantity, {2.0f, 0.0f, 3.0f}});
        EXPECT_EQ(Records(save), expected);
        EXPECT_EQ(fresh.logs.Count(Platform::ELogLevel::Error), 0u);
    }
}

TEST_F(SavesTest, SavedLootComesBackWhereItLayAfterAReturnToTheLocation) {
    Pile("Item.Bolt", 40000, {1.0f, 0.0f, 2.0f});
    Pile("Item.Rope", 2, {-3.0f, 0.25f, 5.0f});
    Saves::LocationSave save;
    saver.Process(save);

    Support::Engine::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "location.bin";
    {
        QuorvelLib::Utils::NetDataWriter writer;
        save.Serialize(writer);
        // The stream closes at the end of this block, which flushes the bytes to disk before the
        // file is opened for reading.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(writer.Data().data()),
                  static_cast<std::streamsize>(writer.Data().size()));
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QuorvelLib::Utils::NetDataReader reader(bytes);
    Saves::LocationSave read;
    read.Deserialize(reader);

    LootWorld back;
    // Objects now come a frame after they are asked for, so Load returns with the piles still
    // pending and they appear during the frames below.
    back.pool.Delayed = true;
    Ecs::Loot::LootLoadProcessor load{back.factory};
    load.Load(read);
    // Several piles are under way at once; none flies in.
    for (int frame = 0; frame < 3; ++frame) back.Frame();
    std::vector<Record> piles;
    for (StructureEntity* entity : back.structures.GetEntities()) {
        // The outdoor structure lives in the same context and holds no stack.
        if (!entity->hasStoredItems()) continue;
        const Blueprints::Ingredient& stack = entity->storedItems().Items->front();
        piles.push_back({stack.Item.Value(), stack.Quantity, entity->position().Vector});
        EXPECT_FALSE(entity->isLocked());
        EXPECT_FALSE(entity->hasReturnToPool());
    }
    EXPECT_EQ(piles, (std::vector<Record>{{"Item.Bolt", 32767, {1.0f, 0.0f, 2.0f}},
                                          {"Item.Bolt", 7233, {1.0f, 0.0f, 2.0f}},
                                          {"Item.Rope", 2, {-3.0f, 0.25f, 5.0f}}}));
}

// A pile is saved as its structure record and its loot record; its stack is not saved a second
// time as a container, and a record under its name is not loaded into the pile laid down again.
TEST_F(SavesTest, APileKeepsItsStructureRecordAndOneCopyOfItsStackAcrossASave) {
    StructureEntity& pile = *world.factory.Create(ItemId("Item.Bolt"), 3, {1.0f, 0.0f, 2.0f}).Result();
    // Its container as the loot builder makes it: named after the pile, and the pile's own.
    StorekeeperEntity& container = *world.storekeeper.CreateEntity();
    container.AddContainer(Zelk::Storekeeper::ContainerId(41));
    container.AddContainerType(EContainerType::EnemyLoot);
    container.AddOwner(pile.id().Value);
    container.AddName(pile.name().Value);
    pile.ReplaceContainer(container.container().Id);
    // Locks the old pile so that its structure record differs from a pile freshly laid by the
    // loader, which is unlocked. The last check of the test relies on this difference.
    pile.isLocked(true);
    EXPECT_TRUE(pile.isPersistent());
    EXPECT_TRUE(pile.isIgnoreRotation());
    Saves::LocationSave save;
    Saves::PersistentStructureLocationSaveProcessor structures{{world.structures, world.storekeeper}};
    structures.Process(save);
    saver.Process(save);
    const Saves::StructureSave* record = save.GetStructure(pile.name().Value);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsLocked);
    // The container bears the pile's name, so a second copy of the stack would turn up under this
    // key.
    EXPECT_EQ(save.Containers.Find(pile.name().Value), nullptr);
    EXPECT_EQ(Records(save), (std::vector<Record>{{"Item.Bolt", 3, {1.0f, 0.0f, 2.0f}}}));

    // Back in the location the loot record lays the pile down again; the record of the old pile,
    // even under the new pile's name, changes nothing.
    LootWorld back;
    Ecs::Loot::LootLoadProcessor load{back.factory};
    load.Load(save);
    for (int frame = 0; frame < 3; ++frame) back.Frame();
    std::vector<StructureEntity*> piles;
    for (StructureEntity* entity : back.structures.GetEntities())
        if (entity->hasStoredItems()) piles.push_back(entity);
    ASSERT_EQ(piles.size(), 1u);
    // Files the old record under whatever name the new pile was given, so that the load has a
    // match to consider. Were it applied, the pile would become locked.
    save.Structures.Set(piles.front()->name().Value, *record);
    Saves::StructuresLocationLoadProcessor{{back.structures}}.Load(save);
    EXPECT_FALSE(piles.front()->isLocked());
}

// Quantities of 0 and -5 and an empty item id are each skipped with one warning, three in all. A
// bad record does not stop the load, as the rope after them is still laid.
TEST_F(SavesTest, ARecordOfNothingIsNotPutBackOnTheGround) {
    Saves::LocationSave save;
    const auto record = [](std::string item, std::int16_t quantity) {
        Saves::LootSave loot;
        loot.ItemId = std::move(item);
        loot.Quantity = quantity;
        return loot;
    };
    save.Loot.Set(0, record("Item.Bolt", 0));
    save.Loot.Set(1, record("Item.Bolt", -5));
    save.Loot.Set(2, record("", 3));
    save.Loot.Set(3, record("Item.Rope", 1));
    loader.Load(save);
    std::vector<std::string> piles;
    for (StructureEntity* entity : world.structures.GetEntities()) {
        if (entity->hasStoredItems()) piles.push_back(entity->storedItems().Items->front().Item.Value());
    }
    EXPECT_EQ(piles, std::vector<std::string>{"Item.Rope"});
    EXPECT_EQ(world.logs.Count(Platform::ELogLevel::Warning), 3u);
}

} // namespace
} // namespace LootTests
