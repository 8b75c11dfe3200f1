// The item tables read from JSON: the fixture set into the databases, every check of the loader
// with the file, row and field it names, and the shipped set.

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"

#include "ItemTablesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Storekeeper::InventoryDatabase;
using Zelk::Storekeeper::ItemId;

// Feeds item tables to the loader and checks what comes out. A test starts from the fixture's set
// of files, may replace the text of one or two by name, and has the whole set read together, so
// checks between tables run as well as checks inside one. Good sets are compared row by row, then
// bound into containers to show that data lists and databases share the loader's own rows. Bad
// sets go through this helper, which turns the refusal into text that a parameterised test
// compares in full. The last test loads the shipped folder instead of the fixture.
std::string ReadError(const ItemTables::Files& files) {
    try {
        // The tables read are dropped, since the call is made for its exception. An exception of
        // another type is not caught here and fails the test through gtest.
        ItemTables::Read(files);
    } catch (const Platform::DataException& error) {
        return error.Message();
    }
    // Stands in for a message when nothing was refused, so a fault the loader lets through shows
    // up as a plain text mismatch.
    return "<loaded>";
}

TEST(InventoryTables, TheFixtureFillsEveryTable) {
    auto tables = ItemTables::Read(ItemTables::Fixture());
    // Fatal, unlike the EXPECT checks: a wrong count ends the test here, before the rows are
    // indexed.
    ASSERT_EQ(tables->Items().size(), 14u);
    const auto& knife = tables->Items()[0];
    EXPECT_EQ(knife.Id, ItemId("Knife"));
    EXPECT_EQ(knife.Grade, Zelk::Storekeeper::EGrade::Rare);
    EXPECT_EQ(knife.Level, 2);
    // Left out, an id field is the empty text, not a missing id.
    EXPECT_TRUE(tables->Items()[1].TypeId.HasValue());
    EXPECT_EQ(tables->Items()[1].TypeId.Value(), "");

    ASSERT_EQ(tables->_cloth->size(), 3u);
    const auto& hat = *(*tables->_cloth)[1];
    EXPECT_EQ(hat.TypeId, Ecs::Shared::ECloth::Head);
    // The mask is a sum of bits: HairDisabled is 1 and HeadDisabled is 16, which gives 17.
    EXPECT_EQ(static_cast<int>(hat.Mask), 17);
    EXPECT_EQ(hat.Model, 3);
    ASSERT_EQ(hat.Effects.size(), 1u);
    EXPECT_EQ(hat.Effects[0].Amount, Storekeeper::EPropertyLevel::Tier3);
    EXPECT_EQ(hat.SoundType, Ecs::Games::Weapons::EItemSoundType::Cloth);

    const auto& soup = *(*tables->_consumables)[0];
    EXPECT_EQ(soup.Replacement, ItemId("Can"));
    EXPECT_EQ(soup.Duration, 4);
    ASSERT_EQ(soup.Effects.size(), 1u);
    EXPECT_EQ(soup.Effects[0].Type, Storekeeper::EConsumableEffect::Fullness);
    // Levels count from zero, so Tier2 is stored as 1; comparing with the member avoids mixing up
    // the two.
    EXPECT_EQ(soup.Effects[0].Level, Storekeeper::EPropertyLevel::Tier2);

    const auto& rifle = *(*tables->_weapons)[1];
    EXPECT_EQ(rifle.TypeId, Ecs::Shared::EWeaponType::Ranged);
    EXPECT_EQ(rifle.Ammo, ItemId("Ammo"));
    EXPECT_EQ(rifle.CapacityMagazine, 5);
    EXPECT_EQ((*tables->_weapons)[0]->AnimationType, Ecs::Games::EWeaponAnimationType::Blade);
    // The knife has no ammo, and that too reads as a present but empty id. Code that wants to know
    // whether a weapon takes ammo has to look at the text, not at HasValue.
    EXPECT_EQ((*tables->_weapons)[0]->Ammo.Value(), "");

    EXPECT_TRUE((*tables->_tools)[0]->IsWeapon);
    EXPECT_EQ((*tables->_tools)[0]->TypeId, Storekeeper::Tools::EToolType::Spade);
    EXPECT_EQ((*tables->_boosters)[0]->TypeId, Stations::EStationBooster::WaterCan);
    // Exact comparison works because 0.5 has an exact binary form; the multiplier of 0.1 further
    // down has none and is compared with a tolerance.
    EXPECT_EQ((*tables->_boosters)[0]->EffectAmount, 0.5f);
    ASSERT_EQ(tables->_blueprints->size(), 1u);
    EXPECT_EQ((*tables->_blueprints)[0]->BlueprintType, Blueprints::EBlueprintType::Item);

    // The tiers of one set share its id.
    ASSERT_EQ(tables->_bonusSets->size(), 2u);
    const auto& tier = *(*tables->_bonusSets)[0];
    EXPECT_EQ(tier.Id, Storekeeper::BonusSetId("Set.Hiker"));
    EXPECT_EQ(tier.Items, (std::vector<ItemId>{ItemId("Hat"), ItemId("Sack")}));
    ASSERT_EQ(tier.Effects.size(), 1u);
    EXPECT_EQ(tier.Effects[0].Parameter(), Storekeeper::EConsumableParameter::Health);
    EXPECT_FLOAT_EQ(tier.Effects[0].Multiplier(), 0.1f);
    EXPECT_FLOAT_EQ(tier.Effects[0].Add(), 5);
    ASSERT_EQ(tier.Icons->size(), 2u);
    EXPECT_TRUE((*tables->_bonusSets)[1]->UniqueBuff);
}

// Sharing is tested on two levels: the lists are the loader's own and common to every scene, while
// the object that wraps a list belongs to one container.
TEST(InventoryTables, EachSceneGetsItsOwnDataListsOverTheSameRowsInTableOrder) {
    auto tables = ItemTables::Read(ItemTables::Fixture());
    Platform::Di::Container project("Project");
    Platform::Di::Container& first = project.CreateChild("First");
    Platform::Di::Container& second = project.CreateChild("Second");
    // Bindings go into both containers before either is built, from the same tables object, so
    // installing must not use up or move out the lists.
    tables->InstallBindings(first);
    tables->InstallBindings(second);
    first.Build();
    second.Build();

    // This compares pointers, not contents: a copied list with equal rows would fail here.
    EXPECT_EQ(first.Resolve<Storekeeper::ItemsData>().List, tables->_items);
    EXPECT_EQ(first.Resolve<Storekeeper::ClothData>().List, tables->_cloth);
    EXPECT_EQ(first.Resolve<Storekeeper::BlueprintData>().List, tables->_blueprints);
    EXPECT_EQ(first.Resolve<Storekeeper::ConsumableData>().List, tables->_consumables);
    EXPECT_EQ(first.Resolve<Storekeeper::WeaponData>().List, tables->_weapons);
    EXPECT_EQ(first.Resolve<Storekeeper::ToolData>().List, tables->_tools);
    EXPECT_EQ(first.Resolve<Storekeeper::BoosterData>().List, tables->_boosters);
    EXPECT_EQ(first.Resolve<Storekeeper::ModificationKitData>().List, tables->_modificationKit);
    EXPECT_EQ(first.Resolve<Storekeeper::BonusSetData>().List, tables->_bonusSets);
    // Siblings under one parent get separate wrappers, which shows that the binding lives in the
    // child and not in the project container.
    EXPECT_NE(&first.Resolve<Storekeeper::ItemsData>(), &second.Resolve<Storekeeper::ItemsData>());
    // Resolving twice in one container gives the same object, so the wrapper is made once per
    // container.
    EXPECT_EQ(&first.Resolve<Storekeeper::ItemsData>(), &first.Resolve<Storekeeper::ItemsData>());

    const std::string bindings = first.DumpBindings();
    std::size_t at = 0;
    // The names stand in the order the bindings are expected in the dump; a list that is moved in
    // InstallBindings has to move here too.
    for (const char* list : {"ItemsData", "ClothData", "BlueprintData", "ConsumableData", "WeaponData", "ToolData",
                             "BoosterData", "ModificationKitData", "BonusSetData"}) {
        // Each search begins where the previous name was found, so a name that occurs only earlier
        // in the text counts as missing. That turns a plain search into a check of order.
        const std::size_t found = bindings.find(std::string("Storekeeper::") + list, at);
        ASSERT_NE(found, std::string::npos) << list << " in order in\n" << bindings;
        at = found;
    }
    // Nine names were looked for above; the count shows that nothing besides them was bound in the
    // child.
    EXPECT_EQ(first.BindingCount(), 9u);
}

// Databases are bound by their concrete class and resolved through their interfaces, the way the
// rest of the code asks for them. A database that stops implementing its interface, or a list that
// is not installed, makes the test fail.
TEST(InventoryTables, EveryDatabaseIsBuiltFromItsList) {
    auto tables = ItemTables::Read(ItemTables::Fixture());
    Platform::Di::Container scene("Scene");
    tables->InstallBindings(scene);
    scene.Bind<Storekeeper::ItemsDatabase>();
    scene.Bind<Storekeeper::ConsumableItemDatabase>();
    scene.Bind<Storekeeper::Clothes::ClothDatabase>();
    scene.Bind<Storekeeper::Tools::ToolDatabase>();
    scene.Bind<Storekeeper::Weapons::WeaponDatabase>();
    scene.Bind<Storekeeper::ModificationKits::ModificationKitItemDatabase>();
    scene.Bind<Storekeeper::Boosters::BoosterDatabase>();
    scene.Build();

    EXPECT_EQ(scene.Resolve<Zelk::Storekeeper::IItemsDatabase>().Get(ItemId("Soup")).StackSize, 5);
    // The addresses are compared: All hands out the loaded list itself, not a copy of it.
    EXPECT_EQ(&scene.Resolve<Zelk::Storekeeper::IItemsDatabase>().All(), tables->_items.get());
    EXPECT_EQ(scene.Resolve<Storekeeper::IConsumableItemsDatabase>().Get(ItemId("Pill"))->Durability, 3);
    EXPECT_EQ(scene.Resolve<Storekeeper::Clothes::IClothDatabase>().Get(ItemId("Sack"))->Durability, 50);
    // The cloth database answers to the general item interface as well as to its own, and both
    // must resolve.
    EXPECT_TRUE(scene.Resolve<Zelk::Storekeeper::IInventoryItemsDatabase<Storekeeper::Clothes::ClothItem>>().Has(
        ItemId("Hat")));
    EXPECT_EQ(scene.Resolve<Storekeeper::Tools::IToolDatabase>().All().size(), 1u);
    EXPECT_EQ(scene.Resolve<Storekeeper::Weapons::IWeaponDatabase>().Get(ItemId("Knife"))->Attack, 7);
    EXPECT_TRUE(scene.Resolve<Storekeeper::ModificationKits::IModificationKitItemsDatabase>().Has(ItemId("Glue")));
    EXPECT_EQ(scene.Resolve<Storekeeper::Boosters::IBoosterDatabase>().Get(ItemId("Oil"))->Duration, 60);
    // The rows are the tables' own objects, shared with every item made from them.
    EXPECT_EQ(scene.Resolve<Storekeeper::Weapons::IWeaponDatabase>().Get(ItemId("Rifle")), (*tables->_weapons)[1]);
}

// One faulty table: the file to replace, the text to put in it and the complete message expected.
struct BadTable {
    const char* file;
    const char* text;
    const char* error;
};

// Carries no state of its own, so every case starts from a new fixture.
class InventoryTableFaults : public testing::TestWithParam<BadTable> {};

TEST_P(InventoryTableFaults, NameTheFileTheRowAndTheField) {
    ItemTables::Files files = ItemTables::Fixture();
    // Just this file changes and the rest stay as the fixture has them. A fault may therefore be
    // reported against another file: leaving Spade out of weapons.json is reported on its row in
    // tools.json.
    files[GetParam().file] = GetParam().text;
    EXPECT_EQ(ReadError(files), GetParam().error);
}

// Rows and array elements count from zero, so "Mask[1]" is the second name. The cases on missing
// rows leave out one row and keep the others that are needed, or a different check would answer
// first. The weapons table without Rifle still holds Spade, because the fixture's tool of that
// name is a weapon and needs its row; the message then falls on Rifle, row [1] of items.json.
INSTANTIATE_TEST_SUITE_P(
    Loader, InventoryTableFaults,
    testing::Values(
        BadTable{"items.json",
                 R"([{"Id": "A", "Type": "Trash", "StackSize": 1}, {"Id": "A", "Type": "Trash", "StackSize": 1}])",
                 R"(fixture/items.json: row [1] (id "A"), field "Id": duplicate id, first in row [0])"},
        BadTable{"cloth.json", R"([{"ParentId": "Sack", "TypeId": "Bag"}, {"ParentId": "Sack", "TypeId": "Head"}])",
                 R"(fixture/cloth.json: row [1] (id "Sack"), field "ParentId": duplicate id, first in row [0])"},
        BadTable{"consumables.json", R"([{"Type": "Food"}])",
                 R"(fixture/consumables.json: row [0], field "ParentId": missing id)"},
        BadTable{"cloth.json", R"([{"ParentId": "Sack", "TypeId": "Neck"}])",
                 R"(fixture/cloth.json: row [0] (id "Sack"), field "TypeId": unknown name "Neck")"},
        BadTable{"cloth.json", R"([{"ParentId": "Sack", "TypeId": "Bag", "Mask": ["HairDisabled", "Tail"]}])",
                 R"(fixture/cloth.json: row [0] (id "Sack"), field "Mask[1]": unknown name "Tail")"},
        BadTable{
            "consumables.json", R"([{"ParentId": "Soup", "Parameters": [{"Type": "Hunger"}, {"Type": "Appetite"}]}])",
            R"(fixture/consumables.json: row [0] (id "Soup"), field "Parameters[1].Type": unknown name "Appetite")"},
        BadTable{
            "weapons.json", R"([{"ParentId": "Knife", "TypeId": "Melee", "Attack": "seven"}])",
            R"(fixture/weapons.json: row [0] (id "Knife"), field "Attack": expected integer in [-2147483648, 2147483647], found string)"},
        BadTable{"items.json", R"([{"Id": "A", "Type": "Trash", "StackSize": 1, "Colour": "red"}])",
                 R"(fixture/items.json: row [0] (id "A"), field "Colour": unknown field)"},
        BadTable{"items.json", R"([{"Id": "A", "Type": "Trash", "StackSize": 0}])",
                 R"(fixture/items.json: row [0] (id "A"), field "StackSize": expected at least 1, found 0)"},
        BadTable{
            "weapons.json",
            R"([{"ParentId": "Rifle", "TypeId": "Ranged", "Ammo": "Ammo"}, {"ParentId": "Knife", "TypeId": "Melee"}, {"ParentId": "Spade", "TypeId": "Melee"}])",
            R"(fixture/weapons.json: row [0] (id "Rifle"), field "CapacityMagazine": a weapon with "Ammo" needs more than 0, found 0)"},
        BadTable{
            "weapons.json", R"([{"ParentId": "Knife", "TypeId": "Melee"}, {"ParentId": "Rifle", "TypeId": "Ranged"}])",
            R"(fixture/tools.json: row [0] (id "Spade"), field "IsWeapon": a tool that is a weapon needs its row in fixture/weapons.json)"},
        BadTable{
            "consumables.json", R"([{"ParentId": "Pill"}])",
            R"(fixture/items.json: row [4] (id "Soup"), field "Type": an item of this kind is built from its row in fixture/consumables.json, which has none)"},
        BadTable{
            "modification_kits.json", R"([{"ParentId": "Kit"}])",
            R"(fixture/items.json: row [12] (id "Glue"), field "Type": an item of this kind is built from its row in fixture/modification_kits.json, which has none)"},
        BadTable{
            "cloth.json", R"([{"ParentId": "Sack", "TypeId": "Bag"}, {"ParentId": "Bag", "TypeId": "Bag"}])",
            R"(fixture/items.json: row [9] (id "Hat"), field "Type": an item of this kind is built from its row in fixture/cloth.json, which has none)"},
        BadTable{
            "tools.json", R"([])",
            R"(fixture/items.json: row [3] (id "Spade"), field "Type": an item of this kind is built from its row in fixture/tools.json, which has none)"},
        BadTable{
            "weapons.json", R"([{"ParentId": "Knife", "TypeId": "Melee"}, {"ParentId": "Spade", "TypeId": "Melee"}])",
            R"(fixture/items.json: row [1] (id "Rifle"), field "Type": an item of this kind is built from its row in fixture/weapons.json, which has none)"},
        BadTable{"bonus_sets.json", R"([{"Id": "S", "CountRequired": 1, "Effects": [{"Multiplier": 1}]}])",
                 R"(fixture/bonus_sets.json: row [0] (id "S"), field "Effects[0].Parameter": missing)"},
        BadTable{
            "tools.json", R"([{"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true, "NoiseSourceId": 3}])",
            R"(fixture/tools.json: row [0] (id "Spade"), field "NoiseSourceId": expected a noise source id (a string, or an object with one property holding one), found 3)"},
        BadTable{
            "weapons.json",
            R"([{"ParentId": "Knife", "TypeId": "Melee", "NoiseSourceId": {"Value": "Cut", "Loud": "yes"}}, {"ParentId": "Rifle", "TypeId": "Ranged"}, {"ParentId": "Spade", "TypeId": "Melee"}])",
            R"(fixture/weapons.json: row [0] (id "Knife"), field "NoiseSourceId": expected a noise source id (a string, or an object with one property holding one), found {"Loud":"yes","Value":"Cut"})"},
        BadTable{"boosters.json", R"({"ParentId": "Oil"})",
                 R"(fixture/boosters.json: expected an array of rows, found object)"}));

TEST(InventoryTables, AnIdLeftOutOrEmptyReadsAsTheEmptyText) {
    ItemTables::Files files = ItemTables::Fixture();
    // One row gives an empty Replacement and the other leaves it out. Soup has to stay in the
    // table, as the item of that name is refused without its row.
    files["consumables.json"] = R"([{"ParentId": "Soup", "Replacement": ""}, {"ParentId": "Pill"}])";
    auto tables = ItemTables::Read(files);
    for (const auto& row : *tables->_consumables) {
        EXPECT_TRUE(row->Replacement.HasValue());
        // The id has a value in both rows and the item is still not replaceable, so an empty text
        // has to count as no replacement.
        EXPECT_FALSE(row->IsReplaceable()) << row->ParentId.Value();
    }
    // The opposite case: the fixture's soup names "Can" as its replacement.
    EXPECT_TRUE(ItemTables::Read(ItemTables::Fixture())->_consumables->front()->IsReplaceable());
}

// The property's name does not matter, as "Value" and "_value" are both taken; what counts is that
// the object has one property and that it holds a string. Two properties or a bare number are
// refused in the fault cases above.
TEST(InventoryTables, ANoiseSourceIdIsAStringOrAnObjectHoldingOne) {
    ItemTables::Files files = ItemTables::Fixture();
    // All three rows are needed: Knife and Rifle for their items, and Spade because the tool of
    // that name is marked as a weapon.
    files["weapons.json"] = R"([{"ParentId": "Knife", "TypeId": "Melee", "NoiseSourceId": "Noise.Cut"},
        {"ParentId": "Rifle", "TypeId": "Ranged", "NoiseSourceId": {"Value": "Noise.Cut"}},
        {"ParentId": "Spade", "TypeId": "Melee"}])";
    files["tools.json"] = R"([{"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true,
        "NoiseSourceId": {"_value": "Dig"}}])";
    auto tables = ItemTables::Read(files);
    EXPECT_EQ((*tables->_weapons)[0]->NoiseSourceId, "Noise.Cut");
    EXPECT_EQ((*tables->_weapons)[1]->NoiseSourceId, "Noise.Cut");
    // A noise source that is left out reads as empty text and is no fault.
    EXPECT_EQ((*tables->_weapons)[2]->NoiseSourceId, "");
    EXPECT_EQ((*tables->_tools)[0]->NoiseSourceId, "Dig");
}

TEST(InventoryTables, TheShippedSetLoads) {
    // The folder macro has to expand to a string literal, since it is joined to "/items" at
    // compile time. Any refusal by the loader is thrown from here and fails the test with its
    // message.
    auto tables = InventoryDatabase::Load(VARNHOLT_CONTENT_DIR "/items");
    const auto& weapons = *tables->_weapons;
    auto fists = std::find_if(weapons.begin(), weapons.end(),
                              [](const auto& row) { return row->ParentId == ItemId("Weapon.Fists"); });
    // Has to be fatal, because the next line dereferences the iterator.
    ASSERT_NE(fists, weapons.end());
    EXPECT_EQ((*fists)->TypeId, Ecs::Shared::EWeaponType::Fists);
    // The shipped tables are checked for having rows, not for how many, so adding or removing
    // content does not break the test.
    EXPECT_FALSE(tables->_cloth->empty());
    EXPECT_FALSE(tables->_blueprints->empty());
    EXPECT_FALSE(tables->_consumables->empty());
    EXPECT_FALSE(tables->_tools->empty());
    EXPECT_FALSE(tables->_boosters->empty());
    EXPECT_FALSE(tables->_modificationKit->empty());
    EXPECT_FALSE(tables->_bonusSets->empty());
}

} // namespace
