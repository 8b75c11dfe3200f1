// Looking rows up in the item databases, and the small icon and impulse assets with their
// authoring operations.

#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"

#include "ItemTablesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::ELogLevel;
using Platform::LogCapture;
using Zelk::Storekeeper::ItemId;

// The members are built in the order they are declared, and the databases take their rows from
// `tables`, so `tables` has to stay the first member. gtest makes a new fixture for each test, so
// a test starts from newly read tables.
class ItemLookups : public testing::Test {
protected:
    std::shared_ptr<Storekeeper::InventoryDatabase> tables = ItemTables::Read(ItemTables::Fixture());
    Storekeeper::ItemsDatabase items{{Storekeeper::ItemsData(tables->_items)}};
    Storekeeper::ConsumableItemDatabase consumables{Storekeeper::ConsumableData(tables->_consumables)};
    Storekeeper::Clothes::ClothDatabase cloth{Storekeeper::ClothData(tables->_cloth)};
    Storekeeper::ModificationKits::ModificationKitItemDatabase kits{
        Storekeeper::ModificationKitData(tables->_modificationKit)};
};

// Has answers silently, while Get writes one log line and then throws.
TEST_F(ItemLookups, AMissingItemIsLoggedAndThenFails) {
    LogCapture log;
    EXPECT_FALSE(items.Has(ItemId("Nope")));
    EXPECT_THROW(items.Get(ItemId("Nope")), Platform::Exception);
    // Has and Get both missed by now, so a single line shows that the question alone logs nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, ELogLevel::Exception);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("[ItemsDatabase]"), std::string::npos) << line;
    EXPECT_NE(line.find("Can't find item with id \"Nope\""), std::string::npos) << line;
    EXPECT_TRUE(items.Has(ItemId("Knife")));
    EXPECT_EQ(items.Get(ItemId("Knife")).StackSize, 1);
    // The count is still 1, so a lookup that succeeds adds no line.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Knife and Soup are rows of items.json, but Knife has no row in consumables.json and Soup none in
// modification_kits.json. A miss in these extension tables throws without the log line that the
// item database writes first.
TEST_F(ItemLookups, AMissingExtensionRowFailsWithoutAMessage) {
    LogCapture log;
    EXPECT_FALSE(consumables.Has(ItemId("Knife")));
    EXPECT_THROW(consumables.Get(ItemId("Knife")), Platform::Exception);
    EXPECT_THROW(kits.Get(ItemId("Soup")), Platform::Exception);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ItemLookups, TwoRowsOfOneIdStopTheDatabase) {
    // Holds the first item row two times, which is the smallest table with a repeated key.
    auto twice = std::make_shared<const std::vector<Zelk::Storekeeper::Item>>(
        std::vector<Zelk::Storekeeper::Item>{tables->Items()[0], tables->Items()[0]});
    // The message is compared as a whole, which EXPECT_THROW can't do. ADD_FAILURE is reached only
    // if the constructor accepts the repeated row.
    try {
        const Storekeeper::ItemsDatabase database{{Storekeeper::ItemsData(twice)}};
        ADD_FAILURE() << "built";
    } catch (const Platform::DataException& error) {
        EXPECT_EQ(std::string(error.what()), "items.json: An item with the same key has already been added. Key: " +
                                                 tables->Items()[0].Id.ToString());
    }
}

// Three cloth rows are read: Sack and Bag have the type Bag, Hat has Head. The result is therefore
// Sack, then Bag, in row order; the second one is an item whose id happens to equal the type's
// name.
TEST_F(ItemLookups, BagsByTypeInTableOrderAsANewListEachTime) {
    auto bags = cloth.GetAllByType(Ecs::Shared::ECloth::Bag);
    ASSERT_EQ(bags.size(), 2u);
    EXPECT_EQ(bags[0]->ParentId, ItemId("Sack"));
    EXPECT_EQ(bags[1]->ParentId, ItemId("Bag"));
    // Emptying the first result must not reach the database, so the next call has to find two rows
    // again.
    bags.clear();
    EXPECT_EQ(cloth.GetAllByType(Ecs::Shared::ECloth::Bag).size(), 2u);
    EXPECT_TRUE(cloth.GetAllByType(Ecs::Shared::ECloth::PetMask).empty());
}

// Sack carries LoadCapacity 5 and then 9, and Soup carries Hunger 10 and then 99. The earlier
// entry wins and the amounts are not added up. A type without an entry gives null, so a caller has
// to test the pointer before reading Amount.
TEST_F(ItemLookups, FindParameterGivesTheFirstOfItsType) {
    const auto* load = cloth.Get(ItemId("Sack"))->FindParameter(Storekeeper::Clothes::EClothParameter::LoadCapacity);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Amount, 5);
    EXPECT_EQ(cloth.Get(ItemId("Sack"))->FindParameter(Storekeeper::Clothes::EClothParameter::Defense), nullptr);
    const auto* hunger = consumables.Get(ItemId("Soup"))->FindParameter(Storekeeper::EConsumableParameter::Hunger);
    ASSERT_NE(hunger, nullptr);
    EXPECT_EQ(hunger->Amount, 10);
    EXPECT_EQ(consumables.Get(ItemId("Pill"))->FindParameter(Storekeeper::EConsumableParameter::Hunger), nullptr);
    // None is searched for like the other types. Kit has two Durability entries and no None entry,
    // so the result is null.
    EXPECT_EQ(kits.Get(ItemId("Kit"))->FindParameter(Storekeeper::ModificationKits::EModificationParameter::None),
              nullptr);
}

// Kit lists Durability 25 before 40, so its power is 25. Glue has a parameter, but of type None,
// and its amount of 3 is not taken for a repair power. A default-built kit has no parameters and
// also gives -1.
TEST_F(ItemLookups, RepairPowerIsTheFirstDurabilityOrMinusOne) {
    EXPECT_EQ(kits.Get(ItemId("Kit"))->GetRepairPower(), 25);
    EXPECT_EQ(kits.Get(ItemId("Glue"))->GetRepairPower(), -1);
    EXPECT_EQ(Storekeeper::ModificationKits::ModificationKitItem().GetRepairPower(), -1);
}

TEST(ImpulseDatabase, FindsTheFirstEntryOfAnId) {
    auto impulses = Storekeeper::Weapons::ImpulseDatabase::Read(
        nlohmann::json::parse(R"([{"Id": "Shot", "Amplitude": 0.3, "Duration": 0.2},
                                  {"Id": "Hit", "Amplitude": 1, "Duration": 0.5}])"),
        "impulses.json");
    const Storekeeper::Weapons::ImpulseEntry* entry = nullptr;
    EXPECT_TRUE(impulses->TryGet(Ecs::Umpire::ImpulseId("Hit"), entry));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Impulse.Duration, 0.5f);
    EXPECT_EQ(impulses->Find(Ecs::Umpire::ImpulseId("Miss")), nullptr);
    // `entry` still points at the Hit row from the call above, so the null checked next shows that
    // a failed TryGet resets its output.
    EXPECT_FALSE(impulses->TryGet(Ecs::Umpire::ImpulseId("Miss"), entry));
    EXPECT_EQ(entry, nullptr);
    // A missing id and the empty text name no entry either.
    EXPECT_EQ(impulses->Find(Ecs::Umpire::ImpulseId()), nullptr);
    // A second Hit with amplitude 9 goes to the end of the list. The search still stops at the
    // earlier row, whose amplitude is 1.
    impulses->Impulses.push_back({Ecs::Umpire::ImpulseId("Hit"), {9, 9}});
    EXPECT_EQ(impulses->Find(Ecs::Umpire::ImpulseId("Hit"))->Impulse.Amplitude, 1);

    // Duration is required: a row that has only an id and an amplitude fails the whole read
    // instead of getting a default.
    EXPECT_THROW(Storekeeper::Weapons::ImpulseDatabase::Read(nlohmann::json::parse(R"([{"Id": "A", "Amplitude": 1}])"),
                                                             "impulses.json"),
                 Platform::DataException);
}

// Starts from an icon table that matches the item tables, with a picture for each entry. Each test
// then breaks one thing and looks at the log or the list.
class IconAuthoring : public testing::Test {
protected:
    IconAuthoring() {
        icons.inventory = ItemTables::Read(ItemTables::Fixture());
        for (const auto& item : icons.inventory->Items()) {
            // Can (Trash) and Note (Quest) get no entry, which leaves 12 of the 14 items. The
            // entries keep the item order, so index 0 is Knife, 1 is Rifle and 3 is Spade; the
            // tests below rely on these positions.
            if (item.Type != Zelk::Storekeeper::EItemType::Trash && item.Type != Zelk::Storekeeper::EItemType::Quest)
                icons.Icons.push_back({item.Id, Storekeeper::IconPicture("icon_" + item.Id.Value())});
        }
    }

    // Joins the texts with nothing between them, so a line break that a test searches for must
    // come from the logged text itself.
    std::string Logged() const {
        std::string text;
        for (const auto& line : log.Lines()) text += line.text;
        return text;
    }

    Storekeeper::ItemIconsDatabase icons;
    // As a member it exists before the constructor body runs, so it also records what is logged
    // while the tables are read. The one-line check on Compare needs that reading to stay silent.
    LogCapture log;
};

TEST_F(IconAuthoring, CompareOfAMatchingTableLogsNoChanges) {
    icons.Compare();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(Logged().find("[ItemIconsDatabase]"), std::string::npos);
    EXPECT_NE(Logged().find("no changes"), std::string::npos);
}

// One difference in each direction: Knife loses its entry, and Ghost is an entry whose id no item
// has.
TEST_F(IconAuthoring, CompareListsNewItemsThenRemovedEntries) {
    icons.Icons.erase(icons.Icons.begin()); // Knife
    icons.Icons.push_back({ItemId("Ghost"), nullptr});
    icons.Compare();
    const std::string text = Logged();
    const auto added = text.find("\nItem Knife is new!\n");
    const auto removed = text.find("Item Ghost is removed!\n");
    ASSERT_NE(added, std::string::npos) << text;
    ASSERT_NE(removed, std::string::npos) << text;
    EXPECT_LT(added, removed);
    EXPECT_EQ(text.find("no changes"), std::string::npos);
}

// TryFill appends at the end and leaves the picture null. The size grows by exactly one, so Can
// and Note, which have no entry either, are not filled in.
TEST_F(IconAuthoring, TryFillAddsEntriesWithoutPicturesForItemsThatNeedOne) {
    icons.Icons.erase(icons.Icons.begin());
    const std::size_t before = icons.Icons.size();
    icons.TryFill();
    ASSERT_EQ(icons.Icons.size(), before + 1);
    EXPECT_EQ(icons.Icons.back().Item, ItemId("Knife"));
    EXPECT_EQ(icons.Icons.back().Icon, nullptr);
    // The Knife entry has no picture yet, but it counts as present, so a second run adds no
    // duplicate.
    icons.TryFill();
    EXPECT_EQ(icons.Icons.size(), before + 1);
}

TEST_F(IconAuthoring, FindEmptyCountsTheEntriesWithoutAPicture) {
    icons.Icons[1].Icon = nullptr;
    icons.Icons[3].Icon = nullptr;
    icons.FindEmpty();
    const std::string text = Logged();
    EXPECT_NE(text.find("2 items has no icon"), std::string::npos) << text;
    EXPECT_NE(text.find("\nItem[1] Rifle has no icon!\nItem[3] Spade has no icon!\n"), std::string::npos) << text;
}

// The search text is lowered as well as the ids: "SP" finds Spade through "spade". The log still
// shows the text as it was typed, and the number in brackets is the entry's index.
TEST_F(IconAuthoring, FindIconSearchesTheIdsInLowerCase) {
    icons._search = "SP";
    icons.FindIcon();
    const std::string text = Logged();
    EXPECT_NE(text.find("Search:SP, result:1\n[3] Spade (icon_Spade)\n"), std::string::npos) << text;
}

// The whole asset becomes one bound array with a record for each entry. Rifle has no picture but
// still gets its record, with an expired Sprite.
TEST(ItemIconsDatabase, InstallsOneRecordPerEntryNamedByItsItem) {
    Storekeeper::ItemIconsDatabase icons;
    icons.Icons = {{ItemId("Knife"), Storekeeper::IconPicture("knife")}, {ItemId("Rifle"), nullptr}};
    Platform::Di::Container scene("Scene");
    icons.InstallBindings(scene);
    scene.Build();
    const std::vector<Ui::IconRecords*> arrays = scene.ResolveAll<Ui::IconRecords>();
    ASSERT_EQ(arrays.size(), 1u);
    ASSERT_EQ(arrays[0]->size(), 2u);
    EXPECT_EQ((*arrays[0])[0].Name, "Knife");
    // The record refers to the picture without owning it, so lock() gives the very object that the
    // asset holds.
    EXPECT_EQ((*arrays[0])[0].Sprite.lock(), icons.Icons[0].Icon);
    EXPECT_TRUE((*arrays[0])[1].Sprite.expired());
    // A new array: the records do not follow later changes of the asset.
    icons.Icons.clear();
    EXPECT_EQ(scene.Resolve<Ui::IconRecords>().size(), 2u);
}

// A name is the prefix, the picture's name with each ReplaceFrom turned into ReplaceTo, and then
// the postfix. Both underscores of "a__b" are replaced one by one, which gives "Icon.a..b".
TEST(IconsByTheirNameDatabase, FillNamesEachPictureAndEmptiesTheList) {
    Storekeeper::IconsByTheirNameDatabase icons;
    icons.Prefix = "Icon.";
    icons.ReplaceFrom = "_";
    icons.ReplaceTo = ".";
    icons.Sprites = {Storekeeper::IconPicture("knife_big"), Storekeeper::IconPicture("a__b")};
    icons.Fill();
    ASSERT_EQ(icons.Icons.size(), 2u);
    EXPECT_EQ(icons.Icons[0].Name, "Icon.knife.big");
    EXPECT_EQ(icons.Icons[1].Name, "Icon.a..b");
    EXPECT_TRUE(icons.Sprites.empty());
    // The asset keeps the pictures its records name.
    EXPECT_FALSE(icons.Icons[0].Sprite.expired());

    // With no sprites left, Fill keeps the two records it made before instead of clearing them.
    icons.Fill(); // nothing to fill from
    EXPECT_EQ(icons.Icons.size(), 2u);

    // An empty ReplaceFrom replaces nothing, so "x_y" keeps its underscore although ReplaceTo is
    // still ".". Since there is a sprite to fill from, the new record takes the place of the two
    // old ones, and the flag keeps the sprite in the list.
    icons.DontClearSprites = true;
    icons.ReplaceFrom.clear();
    icons.Postfix = "!";
    icons.Sprites = {Storekeeper::IconPicture("x_y")};
    icons.Fill();
    ASSERT_EQ(icons.Icons.size(), 1u);
    EXPECT_EQ(icons.Icons[0].Name, "Icon.x_y!");
    EXPECT_EQ(icons.Sprites.size(), 1u);
}

TEST(IconsByTheirNameDatabase, InstallsItsOwnArray) {
    auto icons = Storekeeper::IconsByTheirNameDatabase::Read(
        nlohmann::json::parse(R"({"Icons": [{"Name": "Bonus.A", "Sprite": "bonus_a"}]})"), "icons.json");
    Platform::Di::Container scene("Scene");
    icons->InstallBindings(scene);
    scene.Build();
    // The addresses are compared: the container hands out the asset's own array, not a copy as
    // ItemIconsDatabase does. The asset therefore has to outlive the users of the scene; here it
    // is declared before the container and destroyed after it.
    EXPECT_EQ(&scene.Resolve<Ui::IconRecords>(), &icons->Icons);
    const auto sprite = icons->Icons[0].Sprite.lock();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "bonus_a");
    EXPECT_THROW(Storekeeper::IconsByTheirNameDatabase::Read(nlohmann::json::parse(R"({"Icons": [{}]})"), "icons.json"),
                 Platform::DataException);
}

} // namespace
