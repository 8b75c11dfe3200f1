// Fetching a configuration sheet: the form sent, the unpacking of a response, time-outs and
// connection errors, and the column-mapping text of a schema.
#include "services/configuration/Spreadsheet.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "services/databases/DatabaseSchema.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"
#include "support/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Zelk::Spreadsheets::Spreadsheet;
using Zelk::Spreadsheets::SpreadsheetConnection;
using Zelk::Spreadsheets::SpreadsheetSettings;

struct Fetch : ::testing::Test {
    Fetch() {
        settings.Url = server.Url("/exec");
        settings.Spreadsheet = "sheet-key_1";
        settings.Password = "hunter22";
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // Runs frames of 0.5 s of game time until the task is done or the frame budget is spent,
    // giving the loopback server a moment of real time each frame.
    void Run(Platform::Tasks::Task<>& task, int frames = 400) {
        for (int i = 0; i < frames && !task.IsDone(); ++i) {
            engine.loop.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Support::Http::ScriptedAnswer Answer(std::string body, int status = 200) {
        Support::Http::ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }

    std::string Joined() const {
        std::string text;
        for (const auto& line : capture.Lines()) text += line.text + "\n";
        return text;
    }

    Platform::LogCapture capture;
    Support::Engine::TempFolder folder;
    Support::Http::LoopbackServer server;
    Support::Engine::HeadlessEngine engine{0.5};
    Platform::Engine::EngineTime& time = engine.time;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Http::HttpClient post{engine.loop, engine.network, {}};
    SpreadsheetSettings settings;
    std::optional<std::string> table;
};

TEST_F(Fetch, SendsTheSheetThenTheKeyAndPassAndHandsOnTheTable) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    server.Answer("/exec", Answer("Item,Count_ENDTYPE\n[{\"Id\":1}]"));
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    Run(task);
    ASSERT_TRUE(task.IsDone());
    const auto sent = server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/exec");
    const Support::Http::Pairs expected{
        {"action", "GetTableMapped"}, {"type", "Items"}, {"ssid", "sheet-key_1"}, {"pass", "hunter22"}};
    EXPECT_EQ(sent[0].form, expected);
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
    auto late = Answer("T_ENDTYPE\nlate");
    late.delay = std::chrono::milliseconds(600);
    server.Answer("/exec", late);
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    // Four frames of 0.5 s of game time pass long before the server answers.
    for (int i = 0; i < 6; ++i) engine.loop.RunFrame();
    ASSERT_TRUE(task.IsDone());
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    for (int i = 0; i < 5; ++i) engine.loop.RunFrame();
    EXPECT_EQ(table, std::nullopt);
    EXPECT_EQ(post.PendingCount(), 0u) << "the dropped exchange is gone";
    std::size_t timeOuts = 0;
    for (const auto& line : capture.Lines()) timeOuts += line.text.find("Time out:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(timeOuts, 1u);
}

TEST_F(Fetch, AConnectionErrorIsLoggedWithTheSecondsAndDeliversNothing) {
    SpreadsheetConnection connection(settings, post, time, scheduler);
    Spreadsheet spreadsheet(connection, folder.Path());
    server.Answer("/exec", Answer("Internal Server Error", 500));
    auto task = spreadsheet.GetTable("Items", [&](const std::string& text) { table = text; });
    Run(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(table, std::nullopt);
    const std::string log = Joined();
    EXPECT_NE(log.find("Connection error after "), std::string::npos) << log;
    EXPECT_NE(log.find(" seconds: the server answered 500 "), std::string::npos) << log;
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
