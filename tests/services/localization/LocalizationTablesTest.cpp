// The text tables from their bytes: the key table read once, a language's texts read over it in
// place, and the tables the build writes from content/ read back.
#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "services/localization/LocalizationDataFile.h"
#include "services/localization/ResourceLocalizationData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace LocalizationTablesTest {

namespace {

using Zelk::Localization::Language;
using Zelk::Localization::ResourceLocalizationData;

// Zero-terminated strings, one after the other.
std::string Terminated(std::initializer_list<std::string_view> parts) {
    std::string bytes;
    for (std::string_view part : parts) {
        bytes += part;
        // The zero follows the last part too, so a table cut short is made by appending bytes
        // after this call, as Terminated({"p"}) + "q" does.
        bytes += '\0';
    }
    return bytes;
}

// Returns the row's optional itself, so a row without a text gives nullopt and a row with an empty
// text gives "". A miss is only recorded as a failure and the pointer is still read, which works
// because TryGet sets it on a miss as well.
std::optional<std::string> TextOf(const ResourceLocalizationData& data, std::string_view key) {
    const std::optional<std::string>* text = nullptr;
    EXPECT_TRUE(data.TryGet(key, text)) << key;
    return *text;
}

// Runs a change that is expected to succeed. The task must be finished on return, since nothing
// here drives a scheduler, and Result throws if the change faulted. A failed ASSERT leaves only
// this helper, not the test that called it.
void Load(ResourceLocalizationData& data, Language language) {
    auto task = data.OnLocalizationChanged(language);
    ASSERT_TRUE(task.IsDone());
    task.Result();
}

// Holds the tables in memory. A test must add its key table before it builds
// ResourceLocalizationData, because a missing key table already throws in the constructor.
class Tables : public ::testing::Test {
protected:
    // The strings alternate key and id, so two of them make one row: {"A.b", "u1", "A.c", "u2"} is
    // row 0 and row 1.
    void Keys(std::initializer_list<std::string_view> pairs) { resources.Add("Localization/keys", Terminated(pairs)); }
    // A text table holds no keys, only one text per row in the order of the key table. The bytes
    // come in raw so that a test can pass a table that is cut, too long or empty.
    void Texts(const char* table, std::string bytes) { resources.Add(std::string("Localization/") + table, bytes); }

    Platform::Engine::MemoryResources resources;
};

TEST_F(Tables, TextsAndIdsFollowTheRowsOfTheKeyTable) {
    Keys({"A.b", "u1", "A.c", "u2"});
    Texts("english", Terminated({"x", "y"}));
    ResourceLocalizationData data({resources});
    Load(data, Language::English);

    // TryGet and TryGetId look up by key, Get by id. A.c is the second pair and so takes the
    // second text, y, while u1 leads to row 0 and its x.
    EXPECT_EQ(TextOf(data, "A.c"), "y");
    const std::string* id = nullptr;
    ASSERT_TRUE(data.TryGetId("A.c", id));
    EXPECT_EQ(*id, "u2");
    EXPECT_EQ(data.Get("u1"), "x");
}

TEST_F(Tables, MissesAndAbsentTexts) {
    Keys({"A.b", "u1"});
    ResourceLocalizationData data({resources});

    // A known row before any text table: found, with no text yet (not the empty one).
    EXPECT_EQ(TextOf(data, "A.b"), std::nullopt);
    // On a miss the pointer is set all the same, to an empty text and not to nullopt, so the
    // result tells an unknown key from a known row whose text is not loaded.
    const std::optional<std::string>* text = nullptr;
    EXPECT_FALSE(data.TryGet("A.missing", text));
    EXPECT_EQ(*text, "");
    const std::string* id = nullptr;
    EXPECT_FALSE(data.TryGetId("A.missing", id));
    EXPECT_EQ(*id, "");
    EXPECT_FALSE(data.Has(""));
    EXPECT_FALSE(data.Has("A.missing"));
    EXPECT_TRUE(data.Has("A.b"));
    // Get has no result to report a miss with, so an unknown id throws where the Try methods
    // return false.
    EXPECT_THROW(data.Get("u2"), Platform::Exception);
}

// Each case reads a first table, then a second over it.
struct Reread {
    const char* name;
    std::string first;
    std::string second;
    // What A.b and A.c hold after both reads. This is checked even when the second read fails,
    // because the rows written before the failure stay written.
    std::optional<std::string> row0;
    std::optional<std::string> row1;
    bool secondFails;
};

TEST_F(Tables, ASecondTableIsReadOverTheFirstInPlace) {
    // Each table runs over two rows. After a, b the table z writes row 0 only, which leaves z, b.
    // The table p, q, r fills both rows and then faults on r, which has no row to go to.
    const Reread cases[] = {
        {"empty text is a text", Terminated({"a", "b"}), Terminated({"", "c"}), "", "c", false},
        {"short table keeps the old rows", Terminated({"a", "b"}), Terminated({"z"}), "z", "b", false},
        {"unterminated last text reads to the end", Terminated({"a", "b"}), Terminated({"p"}) + "q", "p", "q", false},
        {"extra texts fail after the rows", Terminated({"a", "b"}), Terminated({"p", "q", "r"}), "p", "q", true},
        {"empty table changes nothing", Terminated({"a", "b"}), "", "a", "b", false},
    };
    for (const Reread& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are added again under the same names in each pass, and the expected rows
        // count on the latest bytes being the ones read.
        Keys({"A.b", "u1", "A.c", "u2"});
        Texts("english", c.first);
        Texts("german", c.second);
        ResourceLocalizationData data({resources});
        Load(data, Language::English);
        // Not done through Load, whose Result call would throw on the case that is meant to fault.
        auto second = data.OnLocalizationChanged(Language::German);
        ASSERT_TRUE(second.IsDone());
        EXPECT_EQ(second.IsFaulted(), c.secondFails);
        EXPECT_EQ(TextOf(data, "A.b"), c.row0);
        EXPECT_EQ(TextOf(data, "A.c"), c.row1);
    }
}

TEST_F(Tables, AMissingTextTableFailsTheChangeAndKeepsTheTexts) {
    Keys({"A.b", "u1"});
    Texts("english", Terminated({"x"}));
    ResourceLocalizationData data({resources});
    Load(data, Language::English);
    // There is no french table. The call itself does not throw: the task comes back finished and
    // faulted, and the exception appears when Result is asked for.
    auto change = data.OnLocalizationChanged(Language::French);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(change.Result(), Platform::Exception);
    EXPECT_EQ(TextOf(data, "A.b"), "x");
}

TEST(TablesConstruction, AMissingKeyTableFails) {
    Platform::Engine::MemoryResources none;
    EXPECT_THROW(ResourceLocalizationData{{none}}, Platform::Exception);
}

// A key given twice: its later row is the one found, and the texts still have a row each, so a
// table of one text per row reads whole and nothing is read or written past the rows.
TEST_F(Tables, ADuplicateKeyKeepsOneTextPerRow) {
    Keys({"A.b", "u1", "A.c", "u2", "A.b", "u3"});
    Texts("english", Terminated({"first", "second", "third"}));
    ResourceLocalizationData data({resources});
    // Rows are counted by pairs and not by distinct keys, so two keys over three pairs give 3.
    EXPECT_EQ(data.RowCount(), 3u);
    Load(data, Language::English);
    EXPECT_EQ(TextOf(data, "A.b"), "third");
    // The id still reaches row 0, although its key A.b now leads to row 2.
    EXPECT_EQ(data.Get("u1"), "first");
    const std::string* id = nullptr;
    ASSERT_TRUE(data.TryGetId("A.b", id));
    EXPECT_EQ(*id, "u3");
}

// The id of a key is the first id, in the order ids first appeared, whose row is the key's row.
TEST_F(Tables, ARepeatedIdAnswersForItsLastRowOnly) {
    // The id "same" is read for row 0 and again for row 2, and the later row wins. A.a sits on row
    // 0, which no id points at any more, so its lookup fails.
    Keys({"A.a", "same", "A.b", "other", "A.c", "same"});
    ResourceLocalizationData data({resources});
    const std::string* id = nullptr;
    EXPECT_FALSE(data.TryGetId("A.a", id)); // its id moved on to row 2
    ASSERT_TRUE(data.TryGetId("A.c", id));
    EXPECT_EQ(*id, "same");
    ASSERT_TRUE(data.TryGetId("A.b", id));
    EXPECT_EQ(*id, "other");
}

TEST_F(Tables, AKeyTableCutAfterAKeyReadsThatRowWithAnEmptyId) {
    // The bytes end inside a pair: A.c has neither a terminator nor an id, yet it becomes row 1.
    resources.Add("Localization/keys", Terminated({"A.b", "u1"}) + "A.c");
    ResourceLocalizationData data({resources});
    EXPECT_EQ(data.RowCount(), 2u);
    const std::string* id = nullptr;
    ASSERT_TRUE(data.TryGetId("A.c", id));
    EXPECT_EQ(*id, "");
}

// What the build wrote from content/localization/texts.json reads back row for row.
TEST(ShippedTables, TheConvertersOutputReadsBackAsTheTextsFile) {
    auto file = Platform::Engine::Files::ReadWhole(std::string(VARNHOLT_CONTENT_DIR) + "/localization/texts.json");
    ASSERT_TRUE(file.Ok()) << file.Error();
    const nlohmann::json texts = Platform::Json::Parse(*file, "texts.json");
    Platform::Engine::FolderResources resources(VARNHOLT_RESOURCES_DIR);
    ResourceLocalizationData data({resources});
    Load(data, Language::English);
    // The counts are compared first because the loop walks the file's rows only and would not
    // notice extra rows in the built table.
    ASSERT_EQ(data.RowCount(), texts["rows"].size());
    for (const auto& row : texts["rows"]) {
        const std::string key = row["key"].get<std::string>();
        const std::string* id = nullptr;
        // The id is looked up by key and the text by that id, so both lookups are checked for a
        // row. An id shared by two keys would fail here, since its earlier row no longer answers.
        ASSERT_TRUE(data.TryGetId(key, id)) << key;
        EXPECT_EQ(*id, row["id"].get<std::string>());
        EXPECT_EQ(data.Get(*id), row["texts"]["English"].get<std::string>());
    }
    const auto settings =
        Zelk::Localization::LoadLocalizationData(std::string(VARNHOLT_CONTENT_DIR) + "/localization/localization.json");
    EXPECT_EQ(settings.Languages(), std::vector<Language>{Language::English});
    ASSERT_EQ(settings.Atlases().size(), 1u);
}

TEST(FolderResources, NamesThatLeaveTheFolderAreRefused) {
    Platform::Engine::FolderResources resources(VARNHOLT_RESOURCES_DIR);
    // The third name steps into Localization and then two levels up, so it ends outside the folder
    // although it starts inside.
    for (const char* name : {"../CMakeFiles", "/etc/passwd", "Localization/../../app", ""}) {
        EXPECT_THROW(resources.Load(name), Platform::Exception) << name;
    }
    // An ordinary name with a subfolder still loads, so the refusals above come from the names and
    // not from an unreadable folder.
    EXPECT_NO_THROW(resources.Load("Localization/keys"));
}

TEST(LocalizationDataFile, ReadsTheFontGroups) {
    const auto data = Zelk::Localization::ParseLocalizationData(
        R"({"sheets": ["Main"], "languages": ["English"],
            "atlases": [{"languages": ["English"], "atlas": "Fonts/Latin"}, {"languages": [], "atlas": "Fonts/Other"}]})",
        "l.json");
    ASSERT_EQ(data.Atlases().size(), 2u);
    EXPECT_EQ(data.Atlases()[0].Atlas, "Fonts/Latin");
    EXPECT_EQ(data.Atlases()[0].Languages, std::vector<Language>{Language::English});
    EXPECT_EQ(data.Atlases()[1].Atlas, "Fonts/Other");
    // A group without languages is kept as an empty group, not dropped or refused.
    EXPECT_TRUE(data.Atlases()[1].Languages.empty());
}

TEST(LocalizationDataFile, RefusesWhatItCanNotRead) {
    // Each text has one fault, and field is the path the error must name, counted from zero. An
    // unknown language in the list is reported at languages[0], a languages value that is no list
    // at languages itself.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"sheets": [], "languages": ["Klingon"], "atlases": []})", "languages[0]"},
        {R"({"sheets": [], "languages": "English", "atlases": []})", "languages"},
        {R"({"sheets": [], "languages": [], "atlases": [{"languages": ["English"]}]})", "atlases[0].atlas"},
        {R"({"sheets": [], "languages": [], "atlases": [{"languages": [], "atlas": 7}]})", "atlases[0].atlas"},
        {R"({"sheets": [], "languages": [], "atlases": [{"languages": [], "atlas": ""}]})", "atlases[0].atlas"},
        {R"({"languages": [], "atlases": []})", "sheets"},
    };
    for (const auto& c : cases) {
        try {
            (void)Zelk::Localization::ParseLocalizationData(c.text, "l.json");
            ADD_FAILURE() << c.text;
        } catch (const Platform::DataException& error) {
            // The path is searched for with its quotes, so "languages" does not match a message
            // about "languages[0]".
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.field + "\""), std::string::npos)
                << error.what();
        }
    }
}

} // namespace

} // namespace LocalizationTablesTest
