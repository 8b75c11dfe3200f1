/*
 * Feeds JSON text and fixture files through a schema for a sample row type, then checks the loaded
 * rows and the exact wording of refusals. The schema ties JSON field names to struct members, and
 * the table uses it to build its rows in file order. A small database is then filled with pointers
 * into those rows, so the table has to outlive it. Failures are turned into strings by a helper,
 * which lets most error tests be plain text comparisons.
 */
#include "services/databases/ContentTable.h"
#include "services/databases/ADatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ecs::Sound {

enum class ESoundKind { Ambient, Combat };

// Matches exactly, so "ambient" is refused, and leaves kind untouched when it returns false. It
// sits in the namespace of ESoundKind so that argument-dependent lookup can find it from code in
// another namespace.
inline bool TryParse(std::string_view name, ESoundKind& kind) {
    if (name == "Ambient")
        kind = ESoundKind::Ambient;
    else if (name == "Combat")
        kind = ESoundKind::Combat;
    else
        return false;
    return true;
}

// The member initialisers matter for optional fields: a row without "tags" keeps the empty vector
// it was built with.
struct SoundEntry {
    std::string Id;
    int Volume = 0;
    float Pitch = 0;
    ESoundKind Kind = ESoundKind::Ambient;
    std::vector<std::string> Tags;
};

// Fields added with Field are required, and leaving out "pitch" fails the load; one added with
// Optional may be absent. The name passed to Id holds the row's unique key.
Databases::TableSchema<SoundEntry> SoundSchema() {
    Databases::TableSchema<SoundEntry> schema;
    schema.Id("id", &SoundEntry::Id)
        .Field("volume", &SoundEntry::Volume)
        .Field("pitch", &SoundEntry::Pitch)
        .Field("kind", &SoundEntry::Kind)
        .Optional("tags", &SoundEntry::Tags);
    return schema;
}

// A database filled from its table in row order, as every content-backed database is.
class SoundTableDatabase : public Databases::ADatabase<std::string, const SoundEntry*> {
public:
    // Stores the address of each row, not a copy, so the table must stay alive and keep its rows
    // in place for as long as the database is used. A temporary table would bind to this const
    // reference and leave dangling pointers.
    explicit SoundTableDatabase(const Databases::ContentTable<SoundEntry>& table)
        : ADatabase("Ecs.Sound.SoundDatabase") {
        for (const SoundEntry& row : table.Rows()) Add(row.Id, &row);
    }
};

} // namespace Ecs::Sound

namespace {

using Ecs::Sound::SoundEntry;
using Table = Databases::ContentTable<SoundEntry>;

// The macro has to be defined by the build as text a std::string can be made from. Paths are
// formed by appending "/name", so it needs no slash at its end.
const std::string Fixtures = VARNHOLT_SERVICES_FIXTURES;

// Returns the message of the failure, or "(loaded)" when nothing was thrown, so an unexpected
// success shows up as a readable mismatch. The type check is non-fatal and the message is still
// returned. An exception outside Platform::Exception passes through and fails the calling test.
std::string LoadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const Platform::Exception& error) {
        EXPECT_NE(dynamic_cast<const Platform::DataException*>(&error), nullptr)
            << "bad content is a data error: " << error.Message();
        return error.Message();
    }
    return "(loaded)";
}

// No file is opened here: "sounds.json" is just the label that the expected messages start with.
std::string ParseError(const std::string& text) {
    return LoadError([&] { (void)Table::Parse(text, "sounds.json", Ecs::Sound::SoundSchema()); });
}

TEST(ContentTable, LoadsRowsInFileOrderIntoADatabase) {
    auto table = Table::Load(Fixtures + "/sounds.json", Ecs::Sound::SoundSchema());
    // Fatal on purpose, since the lines below index rows 1 and 2.
    ASSERT_EQ(table.Rows().size(), 3u);
    const SoundEntry& shot = table.Rows()[1];
    EXPECT_EQ(shot.Id, "shot.rifle");
    EXPECT_EQ(shot.Volume, 100);
    EXPECT_FLOAT_EQ(shot.Pitch, 0.9f);
    EXPECT_EQ(shot.Kind, Ecs::Sound::ESoundKind::Combat);
    EXPECT_TRUE(shot.Tags.empty()); // optional field left out
    EXPECT_EQ(table.Rows()[0].Tags, (std::vector<std::string>{"door", "wood"}));

    // Declared after the table, so it is destroyed first and its row pointers stay valid to the
    // end.
    Ecs::Sound::SoundTableDatabase db(table);
    std::vector<std::string> order;
    for (const auto* row : db.Values()) order.push_back(row->Id);
    EXPECT_EQ(order, (std::vector<std::string>{"door.open", "shot.rifle", "dog.bark"}));
    // Compares addresses, which shows that the database hands back the table's own row.
    EXPECT_EQ(db.Get("dog.bark"), &table.Rows()[2]);
}

// The row's id is added to the message once it has been read: a wrong volume in row 0 reports (id
// "a"). Missing, empty or mistyped ids have nothing to quote, and a key given twice is reported
// without the id even though that row has one.
TEST(ContentTable, FaultyRowsNameTheFileTheRowAndTheField) {
    // The valid remainder of a row without braces or id, so a case can supply its own id. For
    // example, [{"id": "a", + good + }] becomes one complete row with volume 1, pitch 1 and kind
    // Ambient.
    const std::string good = R"("volume": 1, "pitch": 1, "kind": "Ambient")";
    struct Case {
        std::string text;
        std::string expected;
    };
    // The numeric cases pin the limits of the member types. 3000000000 is above the int maximum of
    // 2147483647, 1.5 is refused for an int instead of being cut to 1, and 1e300 is a valid double
    // but too large for the float pitch. The integer 1 is accepted for pitch.
    const std::vector<Case> cases = {
        {R"({"id": "a"})", "sounds.json: expected an array of rows, found object"},
        {R"([1])", "sounds.json: row [0]: expected an object, found integer"},
        {"[{" + good + "}]", R"(sounds.json: row [0], field "id": missing id)"},
        {R"([{"id": "", )" + good + "}]", R"(sounds.json: row [0], field "id": empty id)"},
        {R"([{"id": 3, )" + good + "}]", R"(sounds.json: row [0], field "id": expected string, found integer)"},
        {R"([{"id": "a", )" + good + R"(}, {"id": "b", )" + good + R"(}, {"id": "a", )" + good + "}]",
         R"(sounds.json: row [2] (id "a"), field "id": duplicate id, first in row [0])"},
        {R"([{"id": "a", "volume": "loud", "pitch": 1, "kind": "Ambient"}])",
         R"(sounds.json: row [0] (id "a"), field "volume": expected integer in [-2147483648, 2147483647], found string)"},
        {R"([{"id": "a", "volume": 3000000000, "pitch": 1, "kind": "Ambient"}])",
         R"(sounds.json: row [0] (id "a"), field "volume": expected integer in [-2147483648, 2147483647], found 3000000000)"},
        {R"([{"id": "a", "volume": 1.5, "pitch": 1, "kind": "Ambient"}])",
         R"(sounds.json: row [0] (id "a"), field "volume": expected integer in [-2147483648, 2147483647], found number)"},
        {R"([{"id": "a", "volume": 1, "pitch": 1e300, "kind": "Ambient"}])",
         R"(sounds.json: row [0] (id "a"), field "pitch": expected number in range, found 1e+300)"},
        {R"([{"id": "a", "volume": 1, "kind": "Ambient"}])",
         R"(sounds.json: row [0] (id "a"), field "pitch": missing)"},
        {R"([{"id": "a", "volume": 1, "pitch": 1, "kind": "Loud"}])",
         R"(sounds.json: row [0] (id "a"), field "kind": unknown name "Loud")"},
        {R"([{"id": "a", )" + good + R"(, "tags": ["x", 2]}])",
         R"(sounds.json: row [0] (id "a"), field "tags": item [1]: expected string, found integer)"},
        {R"([{"id": "a", )" + good + R"(, "colour": "red"}])",
         R"(sounds.json: row [0] (id "a"), field "colour": unknown field)"},
        {R"([{"id": "a", )" + good + R"(}, {"id": "b", "volume": 1, "volume": 2}])",
         R"(sounds.json: row [1], field "volume": given twice)"},
        {R"([{"id": null, )" + good + "}]", R"(sounds.json: row [0], field "id": expected string, found null)"},
    };
    // The cases share this one check, so the input text is printed to tell which of them failed.
    for (const auto& c : cases) EXPECT_EQ(ParseError(c.text), c.expected) << c.text;
}

// A refusal quotes a number as its author wrote it: a float is not shown as the double nearest it.
TEST(ContentTable, ANumberInAMessageReadsAsWritten) {
    using Databases::Content::NumberText;
    // The argument type decides the form: the float -2.0f keeps its ".0" while the int -1 has
    // none. Widening -0.6f to double first would give about -0.6000000238, which is why floats
    // need their own handling.
    const std::pair<std::string, std::string> cases[] = {{NumberText(-0.6f), "-0.6"}, {NumberText(-2.0f), "-2.0"},
                                                         {NumberText(0.0f), "0.0"},   {NumberText(1e30f), "1e+30"},
                                                         {NumberText(0.35), "0.35"},  {NumberText(-1), "-1"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// An array without rows is fine, in contrast to empty text, which is not JSON and is refused in
// the next test.
TEST(ContentTable, AnEmptyTableIsValid) {
    auto table = Table::Parse("[]", "sounds.json", Ecs::Sound::SoundSchema());
    EXPECT_TRUE(table.Rows().empty());
}

TEST(ContentTable, BrokenFilesGiveAClearError) {
    std::string broken =
        LoadError([] { (void)Table::Load(Fixtures + "/sounds_broken.json", Ecs::Sound::SoundSchema()); });
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The parser's own wording after the prefix is left open except for the line number
    // checked next.
    EXPECT_EQ(broken.rfind(Fixtures + "/sounds_broken.json: not valid JSON: ", 0), 0u) << broken;
    EXPECT_NE(broken.find("line 3"), std::string::npos) << broken;

    std::string duplicate =
        LoadError([] { (void)Table::Load(Fixtures + "/sounds_duplicate.json", Ecs::Sound::SoundSchema()); });
    EXPECT_EQ(duplicate,
              Fixtures +
                  R"(/sounds_duplicate.json: row [2] (id "door.open"), field "id": duplicate id, first in row [0])");

    std::string missing = LoadError([] { (void)Table::Load(Fixtures + "/absent.json", Ecs::Sound::SoundSchema()); });
    EXPECT_EQ(missing, Fixtures + "/absent.json: no such table file");
    // Empty text takes the same "not valid JSON" path as a damaged file, with the given label in
    // front.
    EXPECT_EQ(LoadError([] {
                  (void)Table::Parse("", "empty.json", Ecs::Sound::SoundSchema());
              }).rfind("empty.json: not valid JSON: ", 0),
              0u);
}

TEST(ContentTable, ASchemaNeedsAnIdAndDistinctFields) {
    Databases::TableSchema<SoundEntry> noId;
    noId.Field("volume", &SoundEntry::Volume);
    // A schema without an id is refused even for an empty array, so the check does not depend on
    // there being a row to read.
    EXPECT_THROW((void)Table::Parse("[]", "sounds.json", noId), Platform::Exception);
    Databases::TableSchema<SoundEntry> twice;
    twice.Id("id", &SoundEntry::Id);
    // The name clash is caught while the schema is being built, before any parsing. Id and Field
    // share one set of names, so it does not matter that the two bind different members.
    EXPECT_THROW(twice.Field("id", &SoundEntry::Volume), Platform::Exception);
}

} // namespace
