// The parameter rows of an item instance and of an item id, row by row.

#include "../../../items/configuration/ItemTablesFixture.h"
#include "ParameterListScene.h"

#include "character/Character.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/services/localization/TextTable.h"
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ParameterTests::Row;
using ParameterTests::Style;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;

// The tables hang together by id: a ParentId names an entry of items.json. Several entries are
// there for an edge: Sack has no slot count, DogBag has a fractional one, Axe has no extra
// resources, Ore is in no table but items.json, and Rifle alone has infinite durability.
ItemTables::Files Tables() {
    return {
        {"items.json", R"([
            {"Id": "Knife", "Type": "Weapon", "StackSize": 1},
            {"Id": "Rifle", "Type": "Weapon", "StackSize": 1},
            {"Id": "Ammo9", "Type": "Ammo", "StackSize": 30},
            {"Id": "Backpack", "Type": "Cloth", "StackSize": 1},
            {"Id": "Sack", "Type": "Cloth", "StackSize": 1},
            {"Id": "DogBag", "Type": "Cloth", "StackSize": 1},
            {"Id": "DogMask", "Type": "Cloth", "StackSize": 1},
            {"Id": "Jacket", "Type": "Cloth", "StackSize": 1},
            {"Id": "Medkit", "Type": "Consumable", "StackSize": 10},
            {"Id": "Spade", "Type": "Tool", "StackSize": 1},
            {"Id": "Axe", "Type": "Tool", "StackSize": 1},
            {"Id": "Kit", "Type": "Modification", "StackSize": 3},
            {"Id": "Ore", "Type": "Resource", "StackSize": 50}
        ])"},
        {"cloth.json", R"([
            {"ParentId": "Backpack", "TypeId": "Bag", "Durability": 30,
             "Parameters": [{"Type": "InventorySlotsMax", "Amount": 20}, {"Type": "LoadCapacity", "Amount": 5}]},
            {"ParentId": "Sack", "TypeId": "Bag", "Durability": 30},
            {"ParentId": "DogBag", "TypeId": "PetBag", "Durability": 20,
             "Parameters": [{"Type": "InventorySlotsMax", "Amount": 6.7}, {"Type": "Defense", "Amount": 2}]},
            {"ParentId": "DogMask", "TypeId": "PetMask", "Durability": 10,
             "Parameters": [{"Type": "HealthMaximum", "Amount": 50}]},
            {"ParentId": "Jacket", "TypeId": "Body", "Durability": 60,
             "Parameters": [{"Type": "Defense", "Percent": -0.15}, {"Type": "Attack", "Amount": 2.2},
                            {"Type": "InventorySlots", "Amount": 3}, {"Type": "HealthMaximum", "Amount": -1},
                            {"Type": "Defense", "Percent": 0.29}, {"Type": "CriticalChance", "Amount": 1}]}
        ])"},
        {"consumables.json", R"([{"ParentId": "Medkit", "Type": "Medicine",
             "Parameters": [{"Type": "Health", "Amount": 10}, {"Type": "Shield", "Amount": -10},
                            {"Type": "Hunger", "Amount": 2.5}]}])"},
        {"weapons.json", R"([
            {"ParentId": "Knife", "TypeId": "Melee", "Durability": 40, "Attack": 10, "StealthMultiplier": 2.5,
             "CriticalChance": 0.2, "CriticalDamage": 1.5, "AttackCooldown": 0.5, "Duration": 0.25,
             "Parameters": [{"Type": "Defense", "Amount": 1}]},
            {"ParentId": "Rifle", "TypeId": "Ranged", "Durability": 80, "Attack": 30, "AttackCooldown": 1.5,
             "Duration": 0.5, "Range": 12.5, "Ammo": "Ammo9", "CapacityMagazine": 5, "IsInfiniteDurability": true}
        ])"},
        {"tools.json", R"([
            {"ParentId": "Spade", "TypeId": "Spade", "Durability": 50,
             "Parameters": [{"Type": "AdditionalResources", "Amount": 1.5}]},
            {"ParentId": "Axe", "TypeId": "Axe", "Durability": 50}
        ])"},
        {"modification_kits.json",
         R"([{"ParentId": "Kit", "Parameters": [{"Type": "Durability", "Amount": 25.2}, {"Type": "None", "Amount": -3}]}])"},
    };
}

// Every drawing opens the rifle.
class RifleDrawings final : public ::Blueprints::IDrawingsLearnProcessor {
public:
    bool IsDrawingLearned(const ItemId&) const override { return true; }
    void LearnDrawing(ItemsEntity&) override {}
    void ShowEraseDrawingPopup(ItemsEntity&, std::function<void()>) override {}
    // An empty optional: no blueprint needs a drawing here.
    std::optional<ItemId> FindRequiredDrawing(const ::Blueprints::BlueprintId&) const override { return {}; }
    bool IsDrawingNullOrLearnt(const ::Blueprints::BlueprintId&) const override { return true; }
    bool IsVisibleByDrawing(const ::Blueprints::BlueprintId&) const override { return true; }
    // Notes which drawing was asked for before answering, so a test can check that the processor
    // passes on the item's own id. The note is kept in a mutable member because the interface
    // makes this method const.
    Ui::Drawings::OpenedItemData GetOpenedItemData(const ItemId& drawing) const override {
        asked.push_back(drawing.Value());
        Ui::Drawings::OpenedItemData data;
        data.ItemTypeId = ItemId("Rifle");
        return data;
    }
    mutable std::vector<std::string> asked;
};

// Runs two processors over one list: instances describes an item entity with its current state,
// entries describes an item id from the tables alone. Both write to the same scene, so a test can
// describe several items in turn and read each result from Shown.
struct ItemRows : ::testing::Test {
    ItemRows() {
        umpire.InitializeEntityIndices();
        // These are the texts that turn up as values, such as "Yes" for pet equipment or "Endless"
        // for durability. The names in the expected rows are keys that have no text here.
        texts.texts = {
            {"Ui.Buttons.Yes", "Yes"}, {"Ui.Buttons.No", "No"},       {"Ui.Share.InfiniteDurability", "Endless"},
            {"EGrade.Epic", "Epic"},   {"Ammo9.Name", "9 mm rounds"}, {"Rifle.Name", "Rifle"}};
        // The box hangs under the list's object but is not one of its parameter rows, so Shown and
        // Hidden do not see it and the tests check it on its own.
        ammoBox = &scene.root->CreateChild("AmmoBox");
        ammoLabel = &ammoBox->AddBehaviour<Platform::Ui::Label>();
    }

    // Sets the type and nothing else. Which further components an item has decides which rows it
    // gets, so each test adds just those it is about. The entity belongs to the items context; the
    // reference is not owned by the caller.
    ItemsEntity& Item(EItemType type) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemType(type);
        return item;
    }
    // Adds no durability, so the caller has to add it where a durability row is wanted.
    ItemsEntity& Cloth(const std::string& id) {
        ItemsEntity& item = Item(EItemType::Cloth);
        item.AddItemId(ItemId(id));
        item.AddCloth(db.clothes.Get(ItemId(id)));
        return item;
    }
    // Comes with a worn durability of 12.2 out of 40, which is shown as 13/40 because the current
    // value is rounded up. The maximum is the knife's from the table, but the rifle gets the same
    // 40 in place of its 80.
    ItemsEntity& Weapon(const std::string& id) {
        ItemsEntity& item = Item(EItemType::Weapon);
        item.AddItemId(ItemId(id));
        item.AddWeapon(db.weapons.Get(ItemId(id)));
        item.AddDurability(12.2F, 40);
        return item;
    }
    // Box and label are passed together or both as null. Null stands for a place without an
    // ammunition box, such as a hint, and that also changes which rows a ranged weapon has.
    std::vector<Row> Describe(const ItemsEntity& item, bool withAmmo = false) {
        instances.Process(*scene.list, item, withAmmo ? ammoBox : nullptr, withAmmo ? ammoLabel : nullptr);
        return scene.Shown();
    }
    std::vector<Row> DescribeEntry(const std::string& id, bool withAmmo = false) {
        entries.Process(*scene.list, ItemId(id), withAmmo ? ammoBox : nullptr, withAmmo ? ammoLabel : nullptr);
        return scene.Shown();
    }

    // Has to stand before entries, which is built from the databases inside it.
    ItemTables::Databases db{ItemTables::Read(Tables())};
    ItemsContext items;
    UmpireContext umpire;
    Testing::TextTable texts;
    RifleDrawings drawings;
    Ui::Inventory::ItemsParameterListProcessor instances{{texts, umpire, drawings}};
    Ui::Inventory::ItemsEntryParameterListProcessor entries{
        {texts, umpire, drawings, db.database, db.clothes, db.weapons, db.consumables}};
    // Sixteen rows are more than the longest description here needs; the last test counts on this
    // number.
    ParameterTests::ListScene scene{16};
    Platform::Engine::SceneObject* ammoBox = nullptr;
    Platform::Ui::Label* ammoLabel = nullptr;
};

TEST_F(ItemRows, AStackShowsItsQuantityAgainstItsStackSizeWithTheActiveBonus) {
    // The extra 5 counts only when the item is buffed and has the extra size: 10 + 5 = 15 in the
    // first case, plain 10 in the other two. In the third case the component is missing
    // altogether, so the buff flag alone must not lead to reading it.
    const struct {
        bool buffed;
        bool hasBonus;
        const char* shown;
    } cases[] = {{true, true, "7/15"}, {false, true, "7/10"}, {true, false, "7/10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ItemsEntity& ore = Item(EItemType::Resource);
        ore.isStackable(true);
        ore.AddQuantity(7);
        ore.AddStackSize(10);
        if (c.hasBonus) ore.AddAdditionalStackSize(5);
        ore.isActiveItemBuff(c.buffed);
        EXPECT_EQ(Describe(ore), (std::vector<Row>{{"Organizer.Craft.Quantity", c.shown, Style::Quantity}}));
    }
}

TEST_F(ItemRows, ABackpackShowsItsWholeSlotsAndItsDamagedOnes) {
    // The broken cells are counted, their numbers do not matter: cells 2, 5 and 9 are three cells,
    // so 20 - 3 = 17 slots are left. With none broken the damaged row stays, but says "No" in
    // place of 0.
    const struct {
        std::vector<std::int32_t> broken;
        const char* slots;
        const char* damaged;
    } cases[] = {{{2, 5, 9}, "17", "3"}, {{}, "20", "No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        ItemsEntity& bag = Cloth("Backpack");
        bag.AddDurability(30, 30);
        bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(c.broken));
        EXPECT_EQ(Describe(bag), (std::vector<Row>{{"EClothParameter.InventorySlots", c.slots, Style::Capacity},
                                                   {"EClothParameter.DamageSlots", c.damaged, Style::Damage}}))
            << "nothing else: no load capacity, no durability";
    }
}

TEST_F(ItemRows, ABagWithoutASlotCountHasNoSlotRowsAndOneErrorNamingIt) {
    // The capture has to exist before the item is described, or the error would be missed.
    Platform::LogCapture log;
    ItemsEntity& sack = Cloth("Sack");
    // The durability is given on purpose: a bag of this type shows no durability row even when it
    // has the component, so the list stays empty.
    sack.AddDurability(30, 30);
    EXPECT_TRUE(Describe(sack).empty());
    std::size_t errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == Platform::ELogLevel::Error && line.text.find("[Sack]") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1u);
}

TEST_F(ItemRows, ClothParametersShowPercentsOrRoundedUpAmountsAndSkipTheDedicatedOnes) {
    ItemsEntity& jacket = Cloth("Jacket");
    // Rounded up like the amounts, 59.2 is shown as a full 60/60.
    jacket.AddDurability(59.2F, 60);
    EXPECT_EQ(Describe(jacket), (std::vector<Row>{{"EClothParameter.Defense", "-15%", Style::Damage},
                                                  {"EClothParameter.Attack", "+3", Style::Damage},
                                                  {"EClothParameter.HealthMaximum", "-1", Style::Damage},
                                                  {"EClothParameter.Defense", "+29%", Style::Defense},
                                                  {"EClothParameter.CriticalChance", "+1", Style::None},
                                                  {"EClothParameter.Durability", "60/60", Style::Durability}}));
}

// Unlike the backpack, a pet's bag also lists its other parameters and its durability. Its slot
// count is rounded down, 6.7 to 6, because part of a slot cannot be used, while ordinary amounts
// are rounded up.
TEST_F(ItemRows, ThePetsItemsSayTheyArePetEquipment) {
    ItemsEntity& bag = Cloth("DogBag");
    bag.AddDurability(20, 20);
    EXPECT_EQ(Describe(bag), (std::vector<Row>{{"Ui.Pet.PetEquipment", "Yes", Style::None},
                                               {"EClothParameter.InventorySlots", "6", Style::Capacity},
                                               {"EClothParameter.Defense", "+2", Style::Defense},
                                               {"EClothParameter.Durability", "20/20", Style::Durability}}));
    // A pet item that is not a bag has the equipment row too, but no slot row.
    ItemsEntity& mask = Cloth("DogMask");
    mask.AddDurability(4, 10);
    EXPECT_EQ(Describe(mask), (std::vector<Row>{{"Ui.Pet.PetEquipment", "Yes", Style::None},
                                                {"EClothParameter.HealthMaximum", "+50", Style::Damage},
                                                {"EClothParameter.Durability", "4/10", Style::Durability}}));
}

TEST_F(ItemRows, AConsumableShowsSignedAmountsAndHealsAfterThePlayersHealEffect) {
    // The flag is set first because the sheet is then put on playerEntity().
    umpire.isPlayer(true);
    auto sheet = std::make_shared<Ecs::Umpire::BuffedCharacter>();
    sheet->HealEffect = Ecs::Umpire::Operation(0.0F);
    // Added to health alone: 10 + 2.5 = 12.5, shown as +13. Hunger keeps its own 2.5 and is shown
    // as +3, and the negative shield amount keeps its minus sign and gets the damage style.
    sheet->HealEffect.Add = 2.5F;
    umpire.playerEntity()->AddBuffedCharacter(sheet);
    ItemsEntity& medkit = Item(EItemType::Consumable);
    medkit.AddConsumeParameters(db.consumables.Get(ItemId("Medkit"))->Parameters);
    EXPECT_EQ(Describe(medkit), (std::vector<Row>{{"EConsumableParameter.Health", "+13", Style::Capacity},
                                                  {"EConsumableParameter.Shield", "-10", Style::Damage},
                                                  {"EConsumableParameter.Hunger", "+3", Style::Capacity}}));
}

TEST_F(ItemRows, AMeleeWeaponListsItsAttackRowsThenItsParametersAndDurability) {
    ItemsEntity& knife = Weapon("Knife");
    // Stealth attack is 10 x 2.5 = 25, and attack speed is cooldown plus duration, 0.5 + 0.25 =
    // 0.75, so a smaller number means a faster weapon. The damage per second of 15 is more than 10
    // / 0.75 = 13.3, so it is not the plain attack over that time.
    const std::vector<Row> expected{{"EConsumableParameter.Attack", "10", Style::Damage},
                                    {"EClothParameter.StealthAttack", "25", Style::Damage},
                                    {"EClothParameter.CriticalChance", "20%", Style::Damage},
                                    {"EClothParameter.CriticalDamage", "150%", Style::Damage},
                                    {"EClothParameter.AttackSpeed", "0.75", Style::Speed},
                                    {"Ui.Share.DamagePerSeconds", "15", Style::Damage},
                                    {"EClothParameter.Defense", "+1", Style::Defense},
                                    {"EClothParameter.Durability", "13/40", Style::Durability}};
    EXPECT_EQ(Describe(knife), expected);
    // A melee weapon never shows the ammunition box.
    ammoBox->SetActive(true);
    EXPECT_EQ(Describe(knife, true), expected);
    EXPECT_FALSE(ammoBox->ActiveSelf());
}

TEST_F(ItemRows, ARangedWeaponShowsItsRangeAndAmmunitionOnlyWhereTheBoxIsGiven) {
    ItemsEntity& rifle = Weapon("Rifle");
    // The flag on the instance decides here; the durability of 12.2 out of 40 that Weapon added is
    // ignored and the row reads "Endless".
    rifle.isInfiniteDurability(true);
    // Attack speed is 1.5 + 0.5 = 2, and 30 / 2 gives the 15 damage per second. The rifle sets no
    // stealth or critical values in the table, and those rows are left out, not shown as zero.
    EXPECT_EQ(Describe(rifle, true), (std::vector<Row>{{"EConsumableParameter.Attack", "30", Style::Damage},
                                                       {"Weapon.Range", "12.5", Style::Speed},
                                                       {"EClothParameter.AttackSpeed", "2", Style::Speed},
                                                       {"Ui.Share.DamagePerSeconds", "15", Style::Damage},
                                                       {"EClothParameter.Durability", "Endless", Style::Durability}}));
    EXPECT_TRUE(ammoBox->ActiveSelf());
    EXPECT_EQ(ammoLabel->Text(), "9 mm rounds");
    // In a hint there is no box: neither the range nor the box shows.
    ammoBox->SetActive(false);
    EXPECT_EQ(Describe(rifle), (std::vector<Row>{{"EConsumableParameter.Attack", "30", Style::Damage},
                                                 {"EClothParameter.AttackSpeed", "2", Style::Speed},
                                                 {"Ui.Share.DamagePerSeconds", "15", Style::Damage},
                                                 {"EClothParameter.Durability", "Endless", Style::Durability}}));
    EXPECT_FALSE(ammoBox->ActiveSelf());
}

TEST_F(ItemRows, ABuffedItemAddsItsExtraDurability) {
    ItemsEntity& knife = Weapon("Knife");
    // Added up before rounding: 12.2 + 5.5 = 17.7 becomes 18, where rounding each part first would
    // give 13 + 6 = 19. The maximum is 40 + 10 = 50.
    knife.AddAdditionalDurability(5.5F, 10);
    knife.isActiveItemBuff(true);
    EXPECT_EQ(Describe(knife).back(), (Row{"EClothParameter.Durability", "18/50", Style::Durability}));
    // The extra durability stays on the item, yet it no longer counts once the buff is off.
    knife.isActiveItemBuff(false);
    EXPECT_EQ(Describe(knife).back(), (Row{"EClothParameter.Durability", "13/40", Style::Durability}));
}

TEST_F(ItemRows, ToolsModificationsDrawingsAndDropBoxesHaveTheirOwnRows) {
    ItemsEntity& spade = Item(EItemType::Tool);
    spade.AddTool(db.tools.Get(ItemId("Spade")));
    spade.AddDurability(50, 50);
    // The amount is a bonus on top of the normal yield, so 1.5 is shown as 1 + 1.5 = X2.5.
    EXPECT_EQ(Describe(spade), (std::vector<Row>{{"Ui.Share.AdditionalResources.Spade", "X2.5", Style::Defense},
                                                 {"EClothParameter.Durability", "50/50", Style::Durability}}));
    ItemsEntity& axe = Item(EItemType::Tool);
    // Given no durability, so a tool has to cope with the missing component by leaving the row
    // out.
    axe.AddTool(db.tools.Get(ItemId("Axe")));
    EXPECT_TRUE(Describe(axe).empty()) << "no extra resources and no durability component";

    ItemsEntity& kit = Item(EItemType::Modification);
    kit.AddModificationParameters(db.kits.Get(ItemId("Kit"))->Parameters);
    // 25.2 is rounded up to +26. A parameter of type None is not skipped; it gets a row like the
    // others.
    EXPECT_EQ(Describe(kit), (std::vector<Row>{{"EModificationParameter.Durability", "+26", Style::Capacity},
                                               {"EModificationParameter.None", "-3", Style::Damage}}));

    ItemsEntity& plan = Item(EItemType::Drawing);
    plan.AddItemId(ItemId("Drawing.Rifle"));
    EXPECT_EQ(Describe(plan), (std::vector<Row>{{"Ui.Drawings.Opens.Label", "Rifle", Style::Drawing}}));
    // Exactly one question, with the id of the drawing and not that of the rifle it opens.
    EXPECT_EQ(drawings.asked, (std::vector<std::string>{"Drawing.Rifle"}));

    ItemsEntity& box = Item(EItemType::Dropbox);
    // The grade's text is "Epic" in the table of texts; the row shows it in capitals.
    box.AddGrade(Zelk::Storekeeper::EGrade::Epic);
    EXPECT_EQ(Describe(box), (std::vector<Row>{{"Ui.Lootboxes.Rarity", "EPIC", Style::Grade}}));
}

TEST_F(ItemRows, EntriesAreDescribedFromTheTables) {
    // An entry of a bag ends after its slots: the defense and durability rows that the instance of
    // this bag has are missing.
    EXPECT_EQ(DescribeEntry("DogBag"), (std::vector<Row>{{"Ui.Pet.PetEquipment", "Yes", Style::None},
                                                         {"EClothParameter.InventorySlots", "6", Style::Capacity}}));
    // An entry has no broken cells, so the row for damaged slots is left out, where an unharmed
    // instance would say "No".
    EXPECT_EQ(DescribeEntry("Backpack"), (std::vector<Row>{{"EClothParameter.InventorySlots", "20", Style::Capacity}}));
    // With no instance to ask, the table's durability stands for both numbers, 10/10 here and
    // 40/40 for the knife.
    EXPECT_EQ(DescribeEntry("DogMask"), (std::vector<Row>{{"Ui.Pet.PetEquipment", "Yes", Style::None},
                                                          {"EClothParameter.HealthMaximum", "+50", Style::Damage},
                                                          {"EClothParameter.Durability", "10/10", Style::Durability}}));
    // Here the infinite durability comes from the table, not from a flag on an entity.
    EXPECT_EQ(DescribeEntry("Rifle", true).back(), (Row{"EClothParameter.Durability", "Endless", Style::Durability}));
    // The range stands second, right after the attack, and is there because the box is passed.
    EXPECT_EQ(DescribeEntry("Rifle", true).at(1), (Row{"Weapon.Range", "12.5", Style::Speed}));
    EXPECT_EQ(DescribeEntry("Knife").back(), (Row{"EClothParameter.Durability", "40/40", Style::Durability}));
    EXPECT_EQ(DescribeEntry("Medkit").at(1), (Row{"EConsumableParameter.Shield", "-10", Style::Damage}));
    EXPECT_TRUE(DescribeEntry("Ore").empty()) << "no quantity row for an entry";
}

// An unknown id must not end in an empty list, which is what a known item without parameters such
// as Ore gives. The kind of exception is left open.
TEST_F(ItemRows, AnUnknownEntryFailsInTheLookUp) { EXPECT_ANY_THROW(DescribeEntry("Nothing")); }

TEST_F(ItemRows, EachDescriptionStartsFromTheFirstRow) {
    // The knife fills eight rows and the drop box one. Had the second call not cleared the list,
    // the box's row would come ninth or old knife rows would still show; instead 16 - 1 = 15 rows
    // are hidden.
    Describe(Weapon("Knife"));
    ItemsEntity& box = Item(EItemType::Dropbox);
    box.AddGrade(Zelk::Storekeeper::EGrade::Epic);
    EXPECT_EQ(Describe(box).size(), 1u);
    EXPECT_EQ(scene.Hidden(), 15u);
}

} // namespace
