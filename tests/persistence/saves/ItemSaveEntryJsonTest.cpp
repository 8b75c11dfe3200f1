#include "persistence/saves/ItemSaveEntryJson.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/json/JsonRecords.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Saves::ItemSaveEntry;
using Zelk::DataService::BuiltinJsonProvider;
using Zelk::DataService::FromJson;
using Zelk::DataService::ToJson;
using CellType = Ui::Organizers::EContainerCellType;
using Ecs::Storekeeper::EContainerType;

static_assert(Zelk::DataService::OrderedJsonRecord<ItemSaveEntry>);

// A worn rifle in the belt: fractional wear, a magazine, two special cells and a broken cell.
ItemSaveEntry Rifle() {
    ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId("Rifle");
    entry.Quantity = 1;
    entry.Container = EContainerType::Belt;
    entry.Cell = 3;
    entry.Durability = 0.1f;
    entry.AdditionalDurability = 12.5f;
    entry.AdditionalDurabilityMax = 20.0f;
    entry.IsBroken = true;
    entry.Magazine = 30;
    entry.AdditionalMagazine = 5;
    entry.AdditionalMagazineMax = 10;
    entry.BackpackSize = -1;
    entry.CellSettings->emplace_back(CellType::Ads, 4);
    entry.CellSettings->emplace_back(CellType::LockedCell5, 1);
    entry.BrokenCells->push_back(2);
    return entry;
}

constexpr const char* RifleText =
    R"({"Version":1,"Id":{"_value":"Rifle"},"Quantity":1,"Container":5,"Cell":3,"Durability":0.1,)"
    R"("AdditionalDurability":12.5,"AdditionalDurabilityMax":20.0,"Advertises":0,"IsAutoEquipProcessed":false,)"
    R"("IsBroken":true,"IsRepairable":false,"Magazine":30,"AdditionalMagazine":5,"AdditionalMagazineMax":10,)"
    R"("BackpackSize":-1,"CellSettings":[{"Type":2,"Quantity":4},{"Type":7,"Quantity":1}],"BrokenCells":[2]})";

TEST(ItemSaveEntryJson, KeysInFieldOrderWithTheIdAsAValueObject) {
    EXPECT_EQ(ToJson(BuiltinJsonProvider{}, Rifle()), RifleText);
}

TEST(ItemSaveEntryJson, RoundTripsEveryFieldExactly) {
    const BuiltinJsonProvider json;
    const ItemSaveEntry read = FromJson<ItemSaveEntry>(json, ToJson(json, Rifle()));
    EXPECT_EQ(read, Rifle());
    // Unlike the binary form, text keeps a sizeless item's -1 and a number past 16 bits.
    ItemSaveEntry big = Rifle();
    big.Quantity = 40000;
    big.Version = 3;
    EXPECT_EQ(FromJson<ItemSaveEntry>(json, ToJson(json, big)), big);
}

TEST(ItemSaveEntryJson, MissingKeysKeepTheDefaults) {
    const BuiltinJsonProvider json;
    EXPECT_EQ(FromJson<ItemSaveEntry>(json, "{}"), ItemSaveEntry{});
    const ItemSaveEntry read = FromJson<ItemSaveEntry>(json, R"({"Quantity":4,"CellSettings":[{"Quantity":2}]})");
    EXPECT_EQ(read.Quantity, 4);
    EXPECT_EQ(read.Durability, -1.0f);
    ASSERT_EQ(read.CellSettings->size(), 1u);
    EXPECT_EQ((*read.CellSettings)[0], Ecs::ContainerCell(CellType::Cell, 2));
    ASSERT_NE(read.BrokenCells, nullptr);
}

// A value of the wrong kind is damaged input: refused naming the record and the field, never cast.
// A text the reader refuses, and the field the refusal names.
struct RefusedText {
    const char* text;
    const char* field;
};

// The text is refused with a data error naming the record and the field.
void ExpectRefused(const BuiltinJsonProvider& json, const char* text, const char* field) {
    try {
        (void)FromJson<ItemSaveEntry>(json, text);
        ADD_FAILURE() << text;
    } catch (const Platform::DataException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("ItemSaveEntry"), std::string::npos) << message;
        EXPECT_NE(message.find(field), std::string::npos) << text << ": " << message;
    }
}

TEST(ItemSaveEntryJson, ValuesOfTheWrongKindAreRefused) {
    const BuiltinJsonProvider json;
    for (const RefusedText c :
         {RefusedText{"[]", "entry"}, RefusedText{R"({"Id":"Rifle"})", "Id"}, RefusedText{R"({"Id":{}})", "Id"},
          RefusedText{R"({"Id":{"_value":7}})", "Id"}, RefusedText{R"({"Quantity":"2"})", "Quantity"},
          RefusedText{R"({"Quantity":1e20})", "Quantity"}, RefusedText{R"({"Cell":4294967296})", "Cell"},
          RefusedText{R"({"Magazine":-2147483649})", "Magazine"}, RefusedText{R"({"IsBroken":1})", "IsBroken"},
          RefusedText{R"({"Durability":"worn"})", "Durability"}, RefusedText{R"({"CellSettings":{}})", "CellSettings"},
          RefusedText{R"({"CellSettings":[3]})", "CellSettings"},
          RefusedText{R"({"BrokenCells":[1.5]})", "BrokenCells"}}) {
        ExpectRefused(json, c.text, c.field);
    }
}

// Values of the right kind but outside their domain are refused as the binary entry refuses them;
// a durability beyond the float range would read as infinite wear.
TEST(ItemSaveEntryJson, ValuesOutOfTheirDomainAreRefused) {
    const BuiltinJsonProvider json;
    for (const RefusedText c :
         {RefusedText{R"({"Quantity":-50})", "Quantity"}, RefusedText{R"({"Container":-1})", "Container"},
          RefusedText{R"({"Container":26})", "Container"}, RefusedText{R"({"Cell":-1})", "Cell"},
          RefusedText{R"({"Durability":1e300})", "Durability"},
          RefusedText{R"({"AdditionalDurabilityMax":-1})", "AdditionalDurabilityMax"},
          RefusedText{R"({"Magazine":-1})", "Magazine"},
          RefusedText{R"({"AdditionalMagazineMax":-7})", "AdditionalMagazineMax"},
          RefusedText{R"({"CellSettings":[{"Type":11,"Quantity":1}]})", "CellSettings"},
          RefusedText{R"({"CellSettings":[{"Type":3,"Quantity":-1}]})", "CellSettings"},
          RefusedText{R"({"BrokenCells":[-4]})", "BrokenCells"}}) {
        ExpectRefused(json, c.text, c.field);
    }
    // A negative durability stands for the item's own value, and a sizeless backpack is -1.
    const ItemSaveEntry own = FromJson<ItemSaveEntry>(json, R"({"Durability":-1,"BackpackSize":-1})");
    EXPECT_EQ(own.Durability, -1.0f);
    EXPECT_EQ(own.BackpackSize, -1);
}

} // namespace
