/*
 * Checks the named stopwatch against a clock set by hand, so the figures are exact. Start notes
 * the time for a uid, Stop turns the time since then into a sample at 30 units per second, and
 * Print, Report and Csv write the figures as one log entry. The samples are static and shared by
 * all tests, so the fixture clears them on both sides of a test.
 */
#include "services/profiling/Chronometr.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

using Platform::ELogLevel;

class ChronometrTest : public ::testing::Test {
protected:
    ChronometrTest() { Chronometr::Clear(); }
    ~ChronometrTest() override { Chronometr::Clear(); }

    // Sets the clock to an absolute time rather than moving it on: At(5) followed by At(7) means
    // two seconds passed.
    void At(double seconds) { _ticks = static_cast<std::int64_t>(seconds * Chronometr::TicksPerSecond); }

    Platform::LogCapture capture;

private:
    // Declared before the clock that reads it through the lambda, so it is still there until the
    // clock has been removed.
    std::int64_t _ticks = 0;
    Chronometr::ScopedTicks _clock{[this] { return _ticks; }};
};

// From 5 to 7 is two seconds, and 2 times 30 gives 60.
TEST_F(ChronometrTest, TwoSecondsAreSixtyUnits) {
    At(5);
    Chronometr::Start("load");
    At(7);
    Chronometr::Stop("load");
    Chronometr::Print("load");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text, "[] load\tmin: 60.00\tmax: 60.00\tavg: 60.00\ttotal: 60.00\tevents: 1\n");
}

TEST_F(ChronometrTest, AStopwatchSetForAScopeIsPutBackAfterIt) {
    At(1);
    Chronometr::Start("outer");
    {
        // Under this clock the time is 0 at both Start and Stop, so inner measures 0. Outer runs
        // from 1 to 2 on the fixture's clock and gives 30.
        Chronometr::ScopedTicks frozen([] { return std::int64_t{0}; });
        Chronometr::Start("inner");
        Chronometr::Stop("inner");
    }
    At(2);
    Chronometr::Stop("outer");
    Chronometr::Report("t");
    ASSERT_FALSE(capture.Lines().empty());
    const std::string& report = capture.Lines().back().text;
    EXPECT_NE(report.find("outer\tmin: 30.00"), std::string::npos) << report; // the fixture's clock again
    EXPECT_NE(report.find("inner\tmin: 0.00"), std::string::npos) << report;
}

// Stop keeps the start time, so the samples are 0 to 1 (30) and 0 to 3 (90). Their total is 120
// and their average 60.
TEST_F(ChronometrTest, ASecondStopMeasuresFromTheSameStart) {
    Chronometr::Start("ai");
    At(1);
    Chronometr::Stop("ai");
    At(3);
    Chronometr::Stop("ai");
    Chronometr::Print("ai");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[] ai\tmin: 30.00\tmax: 90.00\tavg: 60.00\ttotal: 120.00\tevents: 2\n");
}

// The sample runs from 10 to 11 and gives 30; measured from the first Start it would be 330.
TEST_F(ChronometrTest, AStartAgainReplacesTheEarlierOne) {
    Chronometr::Start("ai");
    At(10);
    Chronometr::Start("ai");
    At(11);
    Chronometr::Stop("ai");
    Chronometr::Print("ai");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[] ai\tmin: 30.00\tmax: 30.00\tavg: 30.00\ttotal: 30.00\tevents: 1\n");
}

// Uid a starts first but b stops first, so b is listed first.
TEST_F(ChronometrTest, ReportListsUidsInOrderOfFirstSampleInOneEntry) {
    Chronometr::Start("a");
    Chronometr::Start("b");
    At(1);
    Chronometr::Stop("b");
    At(2);
    Chronometr::Stop("a");
    Chronometr::Report("ChronometerTask.7");
    Chronometr::Report("again");
    ASSERT_EQ(capture.Lines().size(), 2u);
    const std::string figures = "b\tmin: 30.00\tmax: 30.00\tavg: 30.00\ttotal: 30.00\tevents: 1\n"
                                "a\tmin: 60.00\tmax: 60.00\tavg: 60.00\ttotal: 60.00\tevents: 1\n";
    EXPECT_EQ(capture.Lines()[0].text, "[ChronometerTask.7] " + figures);
    // Reports don't consume samples.
    EXPECT_EQ(capture.Lines()[1].text, "[again] " + figures);
}

TEST_F(ChronometrTest, ReportWithoutSamplesWritesNothing) {
    Chronometr::Start("a");
    At(1);
    Chronometr::Stop("a");
    Chronometr::Clear();
    Chronometr::Report("title");
    Chronometr::Start("b"); // a start alone is no sample
    Chronometr::Report("title");
    EXPECT_TRUE(capture.Lines().empty());
}

// The runs last one and two seconds, 30 and 60 units; the pause from 1 to 2 is not counted. Even
// the event count is written with decimals here, unlike in Print.
TEST_F(ChronometrTest, CsvPrintsEveryFigureWithTwoDecimals) {
    Chronometr::Start("x");
    At(1);
    Chronometr::Stop("x");
    At(2);
    Chronometr::Start("x");
    At(4);
    Chronometr::Stop("x");
    Chronometr::Csv();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[] uid;min;max;avg;total;events\nx;30.00;60.00;45.00;90.00;2.00\n");
}

// The minimum begins at 100000 and a larger sample can't raise it, so it stays there while the
// other figures show 120000.
TEST_F(ChronometrTest, FiguresBeyondTheStartingBoundsAreClamped) {
    Chronometr::Start("long");
    At(4000); // 120,000 units
    Chronometr::Stop("long");
    Chronometr::Print("long");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text,
              "[] long\tmin: 100000.00\tmax: 120000.00\tavg: 120000.00\ttotal: 120000.00\tevents: 1\n");
}

// Stop needs an earlier Start, and Print needs a finished sample, so a start alone is not enough.
TEST_F(ChronometrTest, UnknownUidsAreCallerErrors) {
    EXPECT_THROW(Chronometr::Stop("never"), Platform::Exception);
    Chronometr::Start("started");
    EXPECT_THROW(Chronometr::Print("started"), Platform::Exception);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
