#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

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

} // namespace
