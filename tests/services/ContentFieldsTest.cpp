/*
 * Checks how rows and tables of JSON content are read, and above all the exact wording when they
 * are refused. Two helpers parse a text, run the reader on it and return either the refusal's
 * message or the word accepted, so that cases can be kept in tables of text and expected message.
 * The remaining checks read valid content and look at the values, including what happens to fields
 * and tables that are left out.
 */
#include "services/databases/ContentFields.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Databases::Content::Fields;

enum class EColour { Red = 1, Green = 2 };

// One entry of the name table handed to the enum readers: the number behind a member and the name
// used for it in JSON.
struct ColourMember {
    std::int64_t value;
    std::string_view name;
};

// The numbers must agree with EColour, since the names read from JSON are turned into its members
// through this table.
constexpr ColourMember Colours[] = {{1, "Red"}, {2, "Green"}};

using Read = std::function<void(Fields&)>;

// Parsing stands outside the try block, so malformed JSON in a case surfaces as an exception and
// not as a returned message. Only DataException counts as a refusal.
std::string Refusal(const std::string& text, const Read& read) {
    const nlohmann::json json = Databases::Content::ParseText(text, "t.json");
    try {
        // This label opens the messages about the row, which is why the expected texts begin with
        // it.
        Fields fields(json, "t.json: List row [0]");
        read(fields);
        // Refuses fields that the callback did not read. It has to come after the read, or the
        // row's fields would still count as unknown.
        fields.Done();
    } catch (const Platform::DataException& error) {
        return error.what();
    }
    return "accepted";
}

// The same mistake is worded differently with and without a kind: Blue is an unknown name for
// plain, but an unknown colour for kinded.
TEST(ContentFields, EachTableKeepsItsOwnWordingForEnumerationsAndArrays) {
    // These only give the readers somewhere to write; the cases compare messages, not the values
    // stored here.
    EColour colour = EColour::Red;
    std::vector<EColour> colours;
    const Read plain = [&](Fields& f) { f.Enum("C", colour, Colours); };
    const Read kinded = [&](Fields& f) { f.Enum("C", colour, Colours, "colour"); };
    const struct {
        const char* name;
        std::string text;
        Read read;
        std::string message;
    } cases[] = {
        {"an unknown name", R"({"C": "Blue"})", plain, R"(t.json: List row [0], field "C": unknown name "Blue")"},
        {"an unknown name of a kind", R"({"C": "Blue"})", kinded,
         R"(t.json: List row [0], field "C": unknown colour "Blue")"},
        {"no name", R"({"C": 1})", plain, R"(t.json: List row [0], field "C": expected name, found integer)"},
        {"no name of a kind", R"({"C": 1})", kinded,
         R"(t.json: List row [0], field "C": expected a colour name, found integer)"},
        {"a required one left out", "{}", [&](Fields& f) { f.RequiredEnum("C", colour, Colours, "colour"); },
         R"(t.json: List row [0], field "C": missing)"},
        {"an unknown item of a list", R"({"C": ["Red", "Blue"]})",
         [&](Fields& f) { f.Enums("C", colours, Colours, "colour"); },
         R"(t.json: List row [0], field "C": item [1]: unknown colour "Blue")"},
        {"a list that is no array", R"({"C": "Red"})", [&](Fields& f) { f.Enums("C", colours, Colours, "colour"); },
         R"(t.json: List row [0], field "C": expected array, found string)"},
        {"an array that is none", R"({"C": {}})", [](Fields& f) { (void)f.Array("C"); },
         R"(t.json: List row [0], field "C": expected array, found object)"},
        {"a required array left out", "{}", [](Fields& f) { (void)f.RequiredArray("C"); },
         R"(t.json: List row [0], field "C": missing)"},
        {"an object left unread", R"({"C": {}})", [](Fields&) {}, R"(t.json: List row [0], field "C": unknown field)"},
    };
    // The case's name is added to the failure output, since the loop would otherwise not show
    // which case failed.
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text, c.read), c.message) << c.name;
}

TEST(ContentFields, ListsArraysAndObjectsAreReadOrLeftAsTheRowGivesThem) {
    const nlohmann::json given = Databases::Content::ParseText(R"({"C": ["Green", "Red"], "A": [1, 2], "O": {}})", "t");
    Fields fields(given, "t");
    std::vector<EColour> colours;
    fields.Enums("C", colours, Colours);
    // The list keeps the order of the JSON, Green before Red, and not that of the enum or its name
    // table.
    EXPECT_EQ(colours, (std::vector<EColour>{EColour::Green, EColour::Red}));
    EXPECT_EQ(fields.Array("A").size(), 2u);
    // An object that is present but empty still gives a pointer; a null pointer stands for one
    // that is left out, as checked below.
    EXPECT_NE(fields.Object("O"), nullptr);
    EXPECT_NO_THROW(fields.Done());

    const nlohmann::json empty = nlohmann::json::object();
    Fields none(empty, "t");
    none.Enums("C", colours, Colours);
    // The missing list leaves the vector untouched, so the two colours from the first row are
    // still in it. Clearing it on a missing field would give 0.
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_TRUE(none.Array("A").empty());
    EXPECT_EQ(none.Object("O"), nullptr);
    EXPECT_NO_THROW(none.Done());
}

// A document of named tables, as the quest and incident databases read theirs.
struct TableRowId {
    TableRowId() = default;
    explicit TableRowId(std::string value) : Value(std::move(value)) {}
    std::string Value;
};

// The callbacks below read Count alone; the id is handled by the table reader itself. Count stays
// 0 when a row omits it.
struct TableRow {
    TableRowId Id;
    std::int32_t Count = 0;
};

// CheckTables first judges the shape of the document and its table names against the two allowed
// ones, then ReadTable goes through Rows. A document can thus be refused at either step, and the
// first refusal is the one returned.
std::string TableRefusal(const std::string& text) {
    const nlohmann::json document = Databases::Content::ParseText(text, "t.json");
    try {
        Databases::Content::CheckTables(document, "t.json", "test", {"Rows", "Others"});
        (void)Databases::Content::ReadTable<TableRow>(
            document, "t.json", "Rows", [](Fields& fields, TableRow& row) { fields.Read("Count", row.Count); });
    } catch (const Platform::DataException& error) {
        return error.what();
    }
    return "accepted";
}

// The duplicate case shows both positions in its message: row 1 is refused and row 0 is named as
// the first holder of the id. An empty object is accepted, so tables are optional.
TEST(ContentFields, ADocumentOfTablesKnowsItsTablesAndKeysTheirRowsByAUniqueId) {
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"no object", "[]", "t.json: expected an object of test tables, found array"},
        {"an unknown table", R"({"Rows": [], "Misc": []})", R"(t.json: unknown table "Misc")"},
        {"a table that is no array", R"({"Rows": {}})", "t.json, Rows: expected an array of rows, found object"},
        {"a row without its id", R"({"Rows": [{"Count": 1}]})", R"(t.json, Rows: row [0], field "Id": missing id)"},
        {"an id given twice", R"({"Rows": [{"Id": "a"}, {"Id": "a"}]})",
         R"(t.json, Rows: row [1] (id "a"), field "Id": duplicate id, first in row [0])"},
        {"tables left out", "{}", "accepted"},
    };
    for (const auto& c : cases) EXPECT_EQ(TableRefusal(c.text), c.message) << c.name;

    const nlohmann::json document =
        Databases::Content::ParseText(R"({"Rows": [{"Id": "a", "Count": 2}, {"Id": "b"}]})", "t.json");
    const std::vector<TableRow> rows = Databases::Content::ReadTable<TableRow>(
        document, "t.json", "Rows", [](Fields& fields, TableRow& row) { fields.Read("Count", row.Count); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id.Value, "a");
    EXPECT_EQ(rows[0].Count, 2);
    EXPECT_EQ(rows[1].Id.Value, "b");
    // Row b has no Count, so the member's default remains.
    EXPECT_EQ(rows[1].Count, 0);
    // Others is absent from this document, and reading it gives no rows instead of an error.
    EXPECT_TRUE(
        Databases::Content::ReadTable<TableRow>(document, "t.json", "Others", [](Fields&, TableRow&) {}).empty());
}

} // namespace
