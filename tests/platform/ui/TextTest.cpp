#include "support/ui/UiFixture.h"

#include "platform/ui/Label.h"

namespace TextTest {
namespace {

using Platform::Vector2;
using namespace Platform::Ui;

class TextTest : public Tests::UiFixture {
protected:
    // The default size of 10 gives the 5-wide advance the tests count with. Every call adds
    // another object to the canvas.
    Label& MakeLabel(const std::string& text, float width, float height, int size = 10) {
        auto& object = Box(*canvasObject, "Label", 500, 500, width, height);
        auto& label = object.AddBehaviour<Label>();
        label.FontSize(size);
        label.Text(text);
        return label;
    }
};

TEST_F(TextTest, TagsAreKeptInTheTextAndLeftOutOfWhatIsMeasured) {
    // The stray </i> is dropped although nothing opened it, while "<b" at the end has no closing
    // bracket and stays text.
    auto& label = MakeLabel("<b>Hi</b> <color=#ff0000>there</color></i> <uppercase>you</uppercase> a<b", 1000, 100);
    EXPECT_EQ(label.Text(), "<b>Hi</b> <color=#ff0000>there</color></i> <uppercase>you</uppercase> a<b");
    EXPECT_EQ(label.VisibleTextString(), "Hi there YOU a<b");
    // One quad per visible character that is not a space.
    EXPECT_EQ(label.Mesh().CurrentVertCount(), 13u * 4u);
}

TEST_F(TextTest, TheColourShorthandIsATagAndOnlyWithThreeFourSixOrEightHexDigits) {
    const struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<#FFB02E>13</color>", "13"},
        {"<#fff>a</color>", "a"},
        {"<#FFFA>a</color>", "a"},
        {"<#FFB02E80>a</color>", "a"},
        {"<#FFB02>a", "<#FFB02>a"},
        {"<#GGGGGG>a", "<#GGGGGG>a"},
        {"<#>a", "<#>a"},
        {"<# FFF>a", "<# FFF>a"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeLabel(c.text, 1000, 100).VisibleTextString(), c.shown) << c.text;
}

TEST_F(TextTest, PreferredSizeAndLineBreaksFollowTheFixedAdvance) {
    struct Case {
        const char* text;
        float width;
        std::size_t lines;
        Vector2 preferred;
    };
    // Wrapping adds to the preferred height but does not narrow the preferred width: at width 30
    // it is still 9 x 5 = 45, with 2 x 12 = 24 high. After a forced break the longest line counts,
    // here "two three".
    const Case cases[] = {
        {"aaaa bbbb", 100, 1, {45, 12}},       // 9 characters of 5
        {"aaaa bbbb", 30, 2, {45, 24}},        // breaks at the space
        {"aaaaaaaaaa bb", 20, 2, {65, 24}},    // a long word keeps its own line
        {"one\ntwo three", 1000, 2, {45, 24}}, // a new line always breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& label = MakeLabel(c.text, c.width, 100);
        EXPECT_EQ(label.LineCount(), c.lines);
        EXPECT_EQ(label.PreferredSize(), c.preferred);
        label.Owner().Destroy();
    }
}

TEST_F(TextTest, AutoSizePicksTheLargestWholeSizeThatFits) {
    auto& label = MakeLabel("abcd", 40, 100);
    label.AutoSize(true);
    label.MinSize(5);
    label.MaxSize(30);
    EXPECT_EQ(label.FittedSize(), 20); // 4 x 20 x 0.5 = 40
    label.Text("abcdefghijklmnopqrstuvwxyz");
    // Even at size 5 the word needs 26 x 2.5 = 65 of the 40 available, so the minimum is given
    // although it does not fit.
    EXPECT_EQ(label.FittedSize(), 5);
}

TEST_F(TextTest, TheLinkUnderAPointGivesItsId) {
    auto& label = MakeLabel("see <link=\"https://example.org/policy\">policy</link> now", 1000, 100);
    const Platform::Rect rect = label.GetRectTransform().GetRect();
    const float top = rect.YMax();
    // "see " takes four advances, so x + 20 is where the link starts and 2 more lands inside its
    // first letter.
    EXPECT_EQ(label.FindLinkAt({rect.x + 5 * 4 + 2, top - 5}),
              std::optional<std::string>("https://example.org/policy"));
    EXPECT_EQ(label.FindLinkAt({rect.x + 2, top - 5}), std::nullopt);
    EXPECT_EQ(label.FindLinkAt({rect.x + 22, top - 20}), std::nullopt); // below the only line
    const Platform::Rect bounds = label.TextBounds();
    // Tags take no width: "see policy now" is 14 characters.
    EXPECT_EQ(bounds.width, 14 * 5);
    EXPECT_EQ(bounds.height, 12);
}

TEST_F(TextTest, TagNamesAreReadInAnyCaseAndUnknownOnesStayText) {
    // A tag name must match whole: "bold" is not read as "b" with something after it.
    const struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<B>a</b><COLOR=#fff>b</Color>", "ab"},
        {"<UpperCase>c</UPPERCASE>d", "Cd"},
        {"<Size=20>e</SIZE>", "e"},
        {"<averyveryverylongtagname>f", "<averyveryverylongtagname>f"},
        {"<bold>g</bold>", "<bold>g</bold>"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeLabel(c.text, 1000, 100).VisibleTextString(), c.shown) << c.text;
}

// The label keeps its measured text between texts: a rewrite leaves nothing of the last one.
TEST_F(TextTest, ARewrittenLabelKeepsNothingOfItsLastText) {
    auto& label = MakeLabel("first line\nsee <link=two>this</link>", 1000, 100);
    const Platform::Rect rect = label.GetRectTransform().GetRect();
    const float secondLine = rect.YMax() - 12 - 5;
    EXPECT_EQ(label.FindLinkAt({rect.x + 4 * 5 + 2, secondLine}), std::optional<std::string>("two"));
    EXPECT_EQ(label.FindLinkAt({rect.x + 4 * 5 + 2, rect.YMax() - 5}), std::nullopt) << "the first line has none";
    // The probed point now lies on the last letter of "plain", so no link there means the old link
    // range is gone, not that the text is missing.
    label.SetCharArray("plain\nplain words");
    EXPECT_EQ(label.VisibleTextString(), "plain\nplain words");
    EXPECT_EQ(label.FindLinkAt({rect.x + 4 * 5 + 2, secondLine}), std::nullopt);
    EXPECT_EQ(label.LineCount(), 2u);
    label.Text("<link=one>x</link>");
    EXPECT_EQ(label.FindLinkAt({rect.x + 2, rect.YMax() - 5}), std::optional<std::string>("one"));
    EXPECT_EQ(label.LineCount(), 1u);
    EXPECT_EQ(label.TextBounds().width, 5);
}

} // namespace

} // namespace TextTest
