/*
 * Checks that a record whose JSON converters take only nlohmann::ordered_json is written with its
 * keys in the order its to_json inserts them, while other records come out sorted by key. The
 * record types differ just in which JSON type their converters accept, and OrderedJsonRecord tells
 * them apart at compile time. ToJson, FromJson and the data service are then run on them and
 * compared with exact text. Zulu is declared before Alpha throughout, so insertion order and
 * sorted order can't give the same string.
 */
#include "persistence/json/JsonRecords.h"

#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Zelk::DataService::BuiltinJsonProvider;
using Zelk::DataService::FromJson;
using Zelk::DataService::OrderedJsonRecord;
using Zelk::DataService::ToJson;

struct Inner {
    int Zulu = 0;
    int Alpha = 0;
};

// Writes its keys in declaration order, which is not alphabetical.
struct OrderedRecord {
    std::string Version;
    Inner Id;
    std::vector<Inner> Cells;
};

void to_json(nlohmann::ordered_json& json, const Inner& value) {
    json = nlohmann::ordered_json{{"Zulu", value.Zulu}, {"Alpha", value.Alpha}};
}
// at() throws on a missing key, so an incomplete object can't pass as one holding zeros.
void from_json(const nlohmann::ordered_json& json, Inner& value) {
    json.at("Zulu").get_to(value.Zulu);
    json.at("Alpha").get_to(value.Alpha);
}
// ordered_json appends each new key, so the order of these assignments is the order of the text;
// swapping two of them breaks the comparisons with OrderedText. Id and Cells go through the
// converters of Inner, which must be declared above.
void to_json(nlohmann::ordered_json& json, const OrderedRecord& value) {
    json = nlohmann::ordered_json::object();
    json["Version"] = value.Version;
    json["Id"] = value.Id;
    json["Cells"] = value.Cells;
}
void from_json(const nlohmann::ordered_json& json, OrderedRecord& value) {
    json.at("Version").get_to(value.Version);
    json.at("Id").get_to(value.Id);
    json.at("Cells").get_to(value.Cells);
}

struct PlainRecord {
    int Zulu = 0;
    int Alpha = 0;
};
void to_json(nlohmann::json& json, const PlainRecord& value) {
    json = nlohmann::json{{"Zulu", value.Zulu}, {"Alpha", value.Alpha}};
}
void from_json(const nlohmann::json& json, PlainRecord& value) {
    json.at("Zulu").get_to(value.Zulu);
    json.at("Alpha").get_to(value.Alpha);
}

// A pair written for any JSON type keeps the sorted form the store always wrote.
struct EitherRecord {
    int Zulu = 0;
    int Alpha = 0;
};
// Json deduces to ordered_json as well as json, so this type can be written either way, yet the
// concept must still turn it down or its text would change order.
template <typename Json>
void to_json(Json& json, const EitherRecord& value) {
    json = Json{{"Zulu", value.Zulu}, {"Alpha", value.Alpha}};
}

static_assert(OrderedJsonRecord<OrderedRecord>);
static_assert(!OrderedJsonRecord<PlainRecord>);
static_assert(!OrderedJsonRecord<EitherRecord>);

// Sorted keys would give Cells, Id, Version, and Alpha before Zulu inside each object.
constexpr const char* OrderedText = R"({"Version":"v","Id":{"Zulu":2,"Alpha":1},"Cells":[{"Zulu":4,"Alpha":3}]})";

TEST(JsonRecords, AnOrderedRecordKeepsTheOrderItWritesItsKeysInAndReadsBack) {
    BuiltinJsonProvider json;
    // {2, 1} fills Zulu with 2 and Alpha with 1, by declaration order.
    const OrderedRecord record{"v", {2, 1}, {{4, 3}}};
    const std::string text = ToJson(json, record);
    EXPECT_EQ(text, OrderedText);

    // Keys are read by name, so any order of the text reads the same record.
    for (const std::string& source : {text, std::string(R"({"Cells":[{"Alpha":3,"Zulu":4}],"Id":{"Alpha":1,"Zulu":2},)"
                                                        R"("Version":"v"})")}) {
        const auto back = FromJson<OrderedRecord>(json, source);
        EXPECT_EQ(back.Version, "v");
        EXPECT_EQ(back.Id.Zulu, 2);
        EXPECT_EQ(back.Id.Alpha, 1);
        ASSERT_EQ(back.Cells.size(), 1u);
        EXPECT_EQ(back.Cells[0].Zulu, 4);
    }
    // Empty text gives a default record, unlike malformed text, which throws.
    EXPECT_EQ(FromJson<OrderedRecord>(json, "").Version, "");
}

TEST(JsonRecords, OtherRecordsKeepTheirSortedText) {
    BuiltinJsonProvider json;
    EXPECT_EQ(ToJson(json, PlainRecord{2, 1}), R"({"Alpha":1,"Zulu":2})");
    EXPECT_EQ(ToJson(json, EitherRecord{2, 1}), R"({"Alpha":1,"Zulu":2})");
    EXPECT_EQ(FromJson<PlainRecord>(json, R"({"Zulu":2,"Alpha":1})").Zulu, 2);
}

TEST(JsonRecords, TheOrderedPathRefusesTextThatIsNotJson) {
    BuiltinJsonProvider json;
    // In turn: an unclosed object, a key with no value, a bare word and a trailing comma.
    for (const char* text : {"{", R"({"Version":)", "nonsense", R"({"Version":"v",})"}) {
        EXPECT_THROW(json.ParseOrdered(text), Platform::DataException) << text;
        EXPECT_THROW(FromJson<OrderedRecord>(json, text), Platform::DataException) << text;
    }
}

TEST(JsonRecords, TheDataServiceStoresAnOrderedRecordInItsOrder) {
    Support::Persistence::MemoryDataService store;
    store.SetObject("Record", OrderedRecord{"v", {2, 1}, {{4, 3}}});
    EXPECT_EQ(store.GetString("Record"), OrderedText);
    EXPECT_EQ(store.GetObject<OrderedRecord>("Record").Cells.at(0).Alpha, 3);
    // A key never stored returns the caller's default.
    EXPECT_EQ(store.GetObject<OrderedRecord>("Missing", OrderedRecord{"default", {}, {}}).Version, "default");
}

} // namespace
