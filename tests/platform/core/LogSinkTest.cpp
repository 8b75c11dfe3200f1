#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

using Platform::ELogLevel;

TEST(LogSink, CaptureReceivesLinesWithLevels) {
    Platform::LogCapture capture;
    Platform::LogSink::Instance().Write(ELogLevel::Warning, "careful\n");
    Platform::LogSink::Instance().Write(ELogLevel::Error, "broken\n");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].text, "careful\n");
    EXPECT_EQ(capture.Count(ELogLevel::Error), 1u);
}

TEST(LogSink, NestedCapturesRestoreTheOuterOne) {
    Platform::LogCapture outer;
    {
        Platform::LogCapture inner;
        Platform::LogSink::Instance().Write(ELogLevel::Log, "inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Platform::LogSink::Instance().Write(ELogLevel::Log, "outer");
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}

// Fixtures do not always end their captures in the order they began them: the newest live one
// takes the lines, and the sink never writes to one that has ended.
TEST(LogSink, CapturesEndingOutOfOrderLeaveTheNewestLiveOneTakingTheLines) {
    auto older = std::make_unique<Platform::LogCapture>();
    auto newer = std::make_unique<Platform::LogCapture>();
    older.reset();
    Platform::LogSink::Instance().Write(ELogLevel::Log, "to the newer");
    ASSERT_EQ(newer->Lines().size(), 1u);
    {
        Platform::LogCapture newest;
        newer.reset();
        Platform::LogSink::Instance().Write(ELogLevel::Log, "to the newest");
        EXPECT_EQ(newest.Lines().size(), 1u);
    }
    Platform::LogCapture after;
    Platform::LogSink::Instance().Write(ELogLevel::Log, "after");
    ASSERT_EQ(after.Lines().size(), 1u);
    EXPECT_EQ(after.Lines()[0].text, "after");
}

// The main job's output wins over the standard error stream while it lives; a capture wins over
// both, so tests see the lines of a game that set its own output.
TEST(LogSink, AScopedOutputTakesTheLinesUntilItEndsAndACaptureTakesThemFromIt) {
    std::vector<std::string> seen;
    {
        Platform::ScopedLogOutput output([&](ELogLevel, std::string_view text) { seen.emplace_back(text); });
        Platform::LogSink::Instance().Write(ELogLevel::Log, "to the output");
        {
            Platform::LogCapture capture;
            Platform::LogSink::Instance().Write(ELogLevel::Log, "to the capture");
            EXPECT_EQ(capture.Lines().size(), 1u);
        }
        Platform::LogSink::Instance().Write(ELogLevel::Log, "to the output again");
    }
    Platform::LogCapture after;
    Platform::LogSink::Instance().Write(ELogLevel::Log, "after");
    EXPECT_EQ(seen, (std::vector<std::string>{"to the output", "to the output again"}));
}

class LogFile : public ::testing::Test {
protected:
    LogFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-log-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    }
    ~LogFile() override {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::string Read(const std::filesystem::path& path) const {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

// Every line to the file; to the stream only from the asked level up.
TEST_F(LogFile, EveryLineGoesToTheFileAndTheStreamGetsThoseFromItsLevelUp) {
    ASSERT_FALSE(folder.empty());
    struct Case {
        ELogLevel streamFrom;
        std::string stream;
    };
    const std::vector<Case> cases = {
        {ELogLevel::Warning, "[Warning] careful\n[Exception] thrown\n"},
        {ELogLevel::Log, "[Log] chatter\n[Warning] careful\n[Exception] thrown\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream stream;
        {
            Platform::LogFileOutput output(stream, c.streamFrom);
            ASSERT_TRUE(output.Open(folder / "game.log").Ok());
            output.Write(ELogLevel::Log, "chatter");
            output.Write(ELogLevel::Warning, "careful\n");
            output.Write(ELogLevel::Exception, "thrown");
        }
        EXPECT_EQ(stream.str(), c.stream);
        // A new run starts the file anew.
        EXPECT_EQ(Read(folder / "game.log"), "[Log] chatter\n[Warning] careful\n[Exception] thrown\n");
    }
}

// A link planted under the log's name is not followed: what it points at stays as it was, and the
// lines still reach the stream.
TEST_F(LogFile, APlantedLinkIsNotFollowed) {
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder / "elsewhere") << "keep";
    std::filesystem::create_symlink(folder / "elsewhere", folder / "game.log");
    std::ostringstream stream;
    Platform::LogFileOutput output(stream, ELogLevel::Warning);
    EXPECT_FALSE(output.Open(folder / "game.log").Ok());
    output.Write(ELogLevel::Error, "still said");
    EXPECT_EQ(stream.str(), "[Error] still said\n");
    EXPECT_EQ(Read(folder / "elsewhere"), "keep");
}

// A FIFO does not hold the start and a second name of a file elsewhere is not emptied: both are
// refused before anything is written, and the lines still reach the stream.
TEST_F(LogFile, AFifoOrASecondNameIsRefusedUntouched) {
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder / "elsewhere") << "keep";
    std::filesystem::create_hard_link(folder / "elsewhere", folder / "linked.log");
    ASSERT_EQ(::mkfifo((folder / "fifo.log").c_str(), 0600), 0);
    for (const char* name : {"linked.log", "fifo.log"}) {
        SCOPED_TRACE(name);
        std::ostringstream stream;
        Platform::LogFileOutput output(stream, ELogLevel::Warning);
        EXPECT_FALSE(output.Open(folder / name).Ok());
        output.Write(ELogLevel::Error, "still said");
        EXPECT_EQ(stream.str(), "[Error] still said\n");
    }
    EXPECT_EQ(Read(folder / "elsewhere"), "keep");
}

} // namespace
