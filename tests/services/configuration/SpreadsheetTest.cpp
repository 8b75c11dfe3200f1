// Fetching a configuration sheet: the form sent, the unpacking of a response, time-outs and
// connection errors, and the column-mapping text of a schema.
#include "services/configuration/Spreadsheet.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "platform/engine/Time.h"
#include "services/databases/DatabaseSchema.h"
#include "support/engine/ScriptedFormPost.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Zelk::Spreadsheets::Spreadsheet;
using Zelk::Spreadsheets::SpreadsheetConnection;
using Zelk::Spreadsheets::SpreadsheetSettings;

struct Fetch : ::testing::Test {
    Fetch() {
        settings.Url = "https://sheets.invalid/exec";
        settings.Spreadsheet = "sheet-key_1";
        settings.Password = "hunter22";
    }

    // Runs frames of 0.5 s until the task is done or the frame budget is spent.
    void Run(Platform::Tasks::Task<>& task, int frames = 100) {
        for (int i = 0; i < frames && !task.IsDone(); ++i) {
            time.BeginFrame(0.5);
            scheduler.Update();
        }
    }

    std::string Joined() const {
        std::string text;
        for (const auto& line : capture.Lines()) text += line.text + "\n";
        return text;
    }

    Platform::LogCapture capture;
    Support::Engine::TempFolder folder;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Support::Engine::ScriptedFormPost post;
    SpreadsheetSettings settings;
    std::optional<std::string> table;
};

TEST_F(Fetch, SendsTheSheetThenTheKeyAndPassAndHandsOnTheTable) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    ASSERT_EQ(post.sent.size(), 1u);
    EXPECT_EQ(post.sent[0].url, settings.Url);
    const Platform::Engine::FormFields expected{
        {"action", "GetTableMapped"}, {"type", "Items"}, {"ssid", "sheet-key_1"}, {"pass", "hunter22"}};
    EXPECT_EQ(post.sent[0].fields, expected);
    post.Answer("Item,Count_ENDTYPE\n[{\"Id\":1}]");
    Run(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(table, "[{\"Id\":1}]");
    auto saved = Platform::Engine::Files::ReadWhole(folder.Path() / "json.log");
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(*saved, "Item,Count_ENDTYPE\n[{\"Id\":1}]");
    EXPECT_EQ(Joined().find("hunter22"), std::string::npos);
}

TEST_F(Fetch, UnpackingFindsTheFirstMarker) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    const struct {
        const char* response;
        std::optional<std::string> table;
    } cases[] = {
        {"T_ENDTYPE\n", ""},
        {"T_ENDTYPE\nrows_ENDTYPE\nmore", "rows_ENDTYPE\nmore"},
        {"no marker at all", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response);
        table.reset();
        spreadsheet.Unpack(c.response, [&](const std::string& text) { table = text; });
        EXPECT_EQ(table, c.table);
        auto saved = Platform::Engine::Files::ReadWhole(folder.Path() / "json.log");
        ASSERT_TRUE(saved.Ok());
        EXPECT_EQ(*saved, c.response);
    }
    const std::string log = Joined();
    EXPECT_NE(log.find("Response: no marker at all"), std::string::npos) << log;
    EXPECT_NE(log.find("[Spreadsheet]"), std::string::npos) << log;
    EXPECT_NE(log.find((folder.Path() / "json.log").generic_string()), std::string::npos) << log;
}

TEST_F(Fetch, AFailingCallbackIsLoggedAndTheResponseKept) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    spreadsheet.Unpack("T_ENDTYPE\nbad", [](const std::string&) { throw Platform::DataException("bad row"); });
    const std::string log = Joined();
    EXPECT_NE(log.find("Response: T_ENDTYPE"), std::string::npos) << log;
    EXPECT_NE(log.find("bad row"), std::string::npos) << log;
}

TEST_F(Fetch, ARequestPastItsTimeoutIsLoggedOnceAndDeliversNothing) {
    settings.Timeout = 2.0f;
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    Run(task, 20);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(post.sent[0].request->aborted);
    post.Answer("T_ENDTYPE\nlate");
    Run(task, 5);
    EXPECT_EQ(table, std::nullopt);
    std::size_t timeOuts = 0;
    for (const auto& line : capture.Lines()) timeOuts += line.text.find("Time out:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(timeOuts, 1u);
}

TEST_F(Fetch, AConnectionErrorIsLoggedWithTheSecondsAndDeliversNothing) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    Run(task, 3);
    post.Fail("HTTP/1.1 500 Internal Server Error");
    Run(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(table, std::nullopt);
    const std::string log = Joined();
    EXPECT_NE(log.find("Connection error after 2 seconds: HTTP/1.1 500 Internal Server Error 2"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("hunter22"), std::string::npos);
}

TEST(DatabaseSchema, ASubColumnedColumnTakesNoIndexOfItsOwn) {
    Zelk::DatabaseSchema schema;
    schema.IdColumn = 0;
    schema.Columns = {{"A", {}}, {"B", {{"x", {}}, {"y", {}}}}, {"C", {}}};
    EXPECT_EQ(schema.Text(), "\n{\n  \"startRow\":2,\n  \"complex\":true,\n  \"idColumn\":0\n}\n"
                             "A:0\t"
                             "\n{\n  \"name\":\"B\",\n  \"column\":1,\n  \"schema\": {\n"
                             "    \"x\": 1,\n    \"y\": 2\n  }\n}\n"
                             "C:3\t");
}

TEST(DatabaseSchema, SecondLevelColumnsTakeIndicesAndDeeperOnesNone) {
    Zelk::DatabaseSchema schema;
    schema.StartRow = 3;
    schema.IdColumn = 1;
    schema.Columns = {{"Stats", {{"Hp", {}}, {"Res", {{"Fire", {{"Deep", {{"Deeper"}}}}}, {"Cold", {}}}}}}, {"D", {}}};
    EXPECT_EQ(schema.Text(), "\n{\n  \"startRow\":3,\n  \"complex\":true,\n  \"idColumn\":1\n}\n"
                             "\n{\n  \"name\":\"Stats\",\n  \"column\":0,\n  \"schema\": {\n"
                             "    \"Hp\": 0,\n"
                             "    \"Res\": {\n      \"Fire\": 1,\n      \"Cold\": 2\n    }\n"
                             "  }\n}\n"
                             "D:3\t");
    Platform::LogCapture capture;
    schema.Print();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("[DatabaseSchema]"), std::string::npos);
}

} // namespace
