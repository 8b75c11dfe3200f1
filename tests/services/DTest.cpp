/*
 * Checks the text and level of the lines produced by the logging calls of D. The font size and tag
 * colours are static state of D, shared by the tests, so the fixture captures lines and resets
 * that state after each test. One table covers how arguments are joined, and later tests change
 * the size, the colour source or the nesting of calls and compare whole lines. Expected texts
 * include the newline that ends a line.
 */
#include "services/logging/D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::ELogLevel;

enum class EDoor { Open, Shut };
std::string_view ToString(EDoor door) { return door == EDoor::Open ? "Open" : "Shut"; }
// Has no ToString overload, so it is logged as its underlying number, 7, whereas EDoor::Shut is
// logged as "Shut".
enum class EPlain { First = 7 };

struct Crate {
    std::string ToString() const { return "Crate#3"; }
};

class LoggerTest : public ::testing::Test {
protected:
    // Runs after each test body, also when a fatal assertion left it early, so a size or colour
    // source cannot leak into the next test. The capture member is still alive at this point.
    ~LoggerTest() override { D::Reset(); }

    // Fatal assertions need a void function, so the count check is non-fatal and an empty capture
    // has to be handled here. The static blank line gives the returned reference something lasting
    // to refer to.
    const Platform::LogCapture::Line& OnlyLine() const {
        EXPECT_EQ(capture.Lines().size(), 1u);
        static const Platform::LogCapture::Line none{};
        return capture.Lines().empty() ? none : capture.Lines().back();
    }

    Platform::LogCapture capture;
};

// The call is kept as a function because each case passes different argument types, which a plain
// data table could not hold.
struct FormatCase {
    const char* name;
    std::function<void()> log;
    std::string expected;
};

TEST_F(LoggerTest, ComposesLines) {
    // A typed null variable, so the case goes through the const char* handling and not the one for
    // a literal nullptr.
    const char* missingText = nullptr;
    std::shared_ptr<int> noObject;
    // Arguments are joined by single spaces, and a null pointer or empty optional prints as Null.
    // A first argument that starts with '[' and ends with ']' is a tag. Without colours this shows
    // when the tag stands alone: "[Spreadsheet]" keeps a space after it, while "[a] b" does not.
    const std::vector<FormatCase> cases = {
        {"no arguments", [] { D::Log(); }, "\n"},
        {"lone tag", [] { D::Log("[Spreadsheet]"); }, "[Spreadsheet] \n"},
        {"tag and text", [] { D::Log("[Spreadsheet]", "content/items.json"); }, "[Spreadsheet] content/items.json\n"},
        {"tag and two", [] { D::Log("[Db]", "a", "b"); }, "[Db] a b\n"},
        {"text and number", [] { D::Log("Time out:", 20.5); }, "Time out: 20.5\n"},
        {"null in the middle", [] { D::Log("a", nullptr, "c"); }, "a Null c\n"},
        {"null first is no tag", [] { D::Log(nullptr); }, "Null\n"},
        {"null first then text", [] { D::Log(nullptr, "x"); }, "Null x\n"},
        {"null text pointer", [&] { D::Log(missingText, "x"); }, "Null x\n"},
        {"empty smart pointer", [&] { D::Log("pet", noObject); }, "pet Null\n"},
        {"empty optional", [] { D::Log(std::optional<int>{}, std::optional<int>{4}); }, "Null 4\n"},
        {"opening bracket alone", [] { D::Log("[", "x"); }, "[ x\n"},
        {"closing bracket alone", [] { D::Log("]", "x"); }, "] x\n"},
        {"two brackets are a tag", [] { D::Log("[]", "x"); }, "[] x\n"},
        {"empty first", [] { D::Log("", "x"); }, " x\n"},
        {"bracket not at the end", [] { D::Log("[a] b"); }, "[a] b\n"},
        {"tag later is text", [] { D::Log("a", "[T]"); }, "a [T]\n"},
        {"values", [] { D::Log(3, true, 0.1f, 'c', std::string("s")); }, "3 True 0.1 c s\n"},
        {"named enum, plain enum", [] { D::Log(EDoor::Shut, EPlain::First); }, "Shut 7\n"},
        {"own text", [] { D::Log("[Loot]", Crate{}); }, "[Loot] Crate#3\n"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's line so that index 0 is the line of this case.
        capture.Clear();
        c.log();
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_EQ(capture.Lines()[0].text, c.expected) << c.name;
    }
}

TEST_F(LoggerTest, EachEntryPointHasItsLevel) {
    D::Log("a");
    D::Warning("b");
    D::Error("c");
    D::Exception("[Boot]", "d");
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Log);
    EXPECT_EQ(capture.Lines()[1].level, ELogLevel::Warning);
    EXPECT_EQ(capture.Lines()[2].level, ELogLevel::Error);
    EXPECT_EQ(capture.Lines()[3].level, ELogLevel::Exception);
    EXPECT_EQ(capture.Lines()[3].text, "[Boot] d\n");
}

// The size tag encloses the log tag and the body but closes before the newline, and an empty line
// is wrapped too. Setting 12 brings back plain lines, so this test relies on DEFAULT_SIZE being
// 12.
TEST_F(LoggerTest, SizeTagWrapsTheBodyWhileTheSizeIsNotTheDefault) {
    EXPECT_EQ(D::FontSize(), D::DEFAULT_SIZE);
    D::FontSize(14);
    D::Log("[Db]", "x");
    D::Log();
    D::FontSize(12);
    D::Log("[Db]", "x");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "<size=14>[Db] x</size>\n");
    EXPECT_EQ(capture.Lines()[1].text, "<size=14></size>\n");
    EXPECT_EQ(capture.Lines()[2].text, "[Db] x\n");
}

// Plays back a fixed list of values so that random colours become predictable, and counts how many
// were taken.
class ScriptedRandom : public Platform::IRandom {
public:
    explicit ScriptedRandom(std::vector<float> values) : _values(std::move(values)) {}
    // Returns the lower bound without using up a scripted value, so integer draws do not show in
    // Draws().
    int Range(int min, int) override { return min; }
    // Ignores the bounds, so the script has to hold values that already fit the range asked for.
    float Range(float, float) override { return Next(); }
    float Value() override { return Next(); }
    std::size_t Draws() const { return _next; }

private:
    // The counter keeps growing while the index wraps: with four values, the fifth draw takes
    // index 4 % 4 = 0. The list must not be empty, since the remainder by zero is undefined.
    float Next() { return _values.at(_next++ % _values.size()); }
    std::vector<float> _values;
    std::size_t _next = 0;
};

TEST_F(LoggerTest, EditorColoursATagOncePerTag) {
    // Hue, saturation, value and alpha for each new tag: pure red first, then pure green (hue 1/3).
    ScriptedRandom random({0.0f, 1.0f, 1.0f, 1.0f, 1.0f / 3.0f, 1.0f, 1.0f, 1.0f});
    D::ScopedEditorColours colours(&random);
    D::Log("[Db]", "x");
    D::Log("[Db]");
    D::Log("[Ui]", "y");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "<color=#FF0000><b>[Db]</b></color> x\n");
    EXPECT_EQ(capture.Lines()[1].text, "<color=#FF0000><b>[Db]</b></color> \n");
    EXPECT_EQ(capture.Lines()[2].text, "<color=#00FF00><b>[Ui]</b></color> y\n");
    // Two new tags take four draws each, giving 8. Colouring the repeated [Db] afresh would have
    // made it 12.
    EXPECT_EQ(random.Draws(), 8u);
}

// The lines use different tags because a tag keeps the colour it was first given, which could hide
// the source in force. The inner scope gives green, the outer one is back to red, and after both
// the tag is plain.
TEST_F(LoggerTest, EditorColourSourceIsPutBackWhenItsScopeEnds) {
    ScriptedRandom outer({0.0f, 1.0f, 1.0f, 1.0f});        // red
    ScriptedRandom inner({1.0f / 3.0f, 1.0f, 1.0f, 1.0f}); // green
    {
        D::ScopedEditorColours outerColours(&outer);
        {
            D::ScopedEditorColours innerColours(&inner);
            D::Log("[In]");
        }
        D::Log("[Out]");
    }
    D::Log("[None]");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "<color=#00FF00><b>[In]</b></color> \n");
    EXPECT_EQ(capture.Lines()[1].text, "<color=#FF0000><b>[Out]</b></color> \n");
    EXPECT_EQ(capture.Lines()[2].text, "[None] \n");
}

TEST_F(LoggerTest, ResetForgetsSizeAndColours) {
    ScriptedRandom random({0.0f, 1.0f, 1.0f, 1.0f});
    D::ScopedEditorColours colours(&random);
    D::FontSize(20);
    // Clears the colour source although the scope object is still alive, so the next line has
    // neither a size nor a colour tag.
    D::Reset();
    D::Log("[Db]", "x");
    EXPECT_EQ(OnlyLine().text, "[Db] x\n");
}

// Logs a line of its own while it is being turned into text for another line.
struct Chatty {
    std::string ToString() const {
        D::Warning("[Inner]", "side note");
        return "chatty";
    }
};

// The inner line is finished while the outer one is still being put together, so it is captured
// first. Composing both in one shared buffer would mix their text.
TEST_F(LoggerTest, AnArgumentThatLogsLeavesTheOuterLineWhole) {
    D::Log("[Outer]", "a", Chatty{}, "b");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "[Inner] side note\n");
    EXPECT_EQ(capture.Lines()[1].text, "[Outer] a chatty b\n");
}

} // namespace
