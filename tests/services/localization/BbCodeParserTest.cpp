#include "services/localization/bbcode/BbCodeParser.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/localization/bbcode/BbFormatter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BbCodeParserTest {
namespace {

using namespace Orvantis::Languages::BbCode;

std::string Tags(const BbCodeText& code) {
    std::string text;
    for (const BbTag& tag : code.Tags) text += tag.ToString();
    return text;
}

// Writes every provider call, so a test sees the order of the events between the characters.
class RecordingProvider final : public IBbFormatProvider {
public:
    void Open(const BbCodeText&, std::string& builder, const BbTag& tag) override { builder += "<" + tag.Tag + ">"; }
    void Close(const BbCodeText&, std::string& builder, const BbTag& tag) override { builder += "</" + tag.Tag + ">"; }
    void Void(const BbCodeText&, std::string& builder, const BbTag& tag) override { builder += "<" + tag.Tag + "/>"; }
};

struct ParseCase {
    std::string raw;
    std::string text;
    std::string tags;
    std::string formatted;
};

TEST(BbCodeParser, SplitsRawTextIntoPlainTextAndTags) {
    const std::string longText = std::string(1100, 'a') + "[b]x[/b]" + std::string(92, 'c');
    const std::vector<ParseCase> cases = {
        {"Hello", "Hello", "", "Hello"},
        {"[b]x[/b]", "x", "[b(){0[1]}]", "<b>x</b>"},
        {"[b][/b]", "", "[b(){0[0]}]", "<b></b>"},
        {"Hi [name/]", "Hi ", "[#name(){3[0]}]", "Hi <name/>"},
        {"[a:x:y]z[/a]", "z", "[a(x:y){0[1]}]", "<a>z</a>"},
        {"a]b", "a]b", "", "a]b"},
        {"[item:Items.Knife/]", "", "[#item(Items.Knife){0[0]}]", "<item/>"},
        // Tags in the order of their "[": the container before the tags inside it. An empty tag
        // where the innermost container ends is written inside it; containers close innermost first.
        {"x[b][i]y[/i][p/][/b]z", "xyz", "[b(){1[1]}][i(){1[1]}][#p(){2[0]}]", "x<b><i>y<p/></i></b>z"},
        {"[b]x[/b][i]y[/i]", "xy", "[b(){0[1]}][i(){1[1]}]", "<b>x</b><i>y</i>"},
        // The walk ends on the text's length: a tag there is still written.
        {"ab[end/]", "ab", "[#end(){2[0]}]", "ab<end/>"},
        {longText, longText, "", longText},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 40));
        const BbCodeText code = BbCodeParser::Parse(c.raw);
        EXPECT_EQ(code.Raw, c.raw);
        EXPECT_EQ(code.Text, c.text);
        EXPECT_EQ(Tags(code), c.tags);
        RecordingProvider provider;
        EXPECT_EQ(BbFormatter::Format(code, provider), c.formatted);
    }
}

struct FailCase {
    std::string raw;
    EBbCodeError code;
    std::string message;
};

TEST(BbCodeParser, MarkupErrorsCarryTheirCodeAndMessage) {
    const std::vector<FailCase> cases = {
        {"[b]x[/i]", EBbCodeError::Unbalanced,
         "Tag open/close in unbalanced! Close tag for [b(){0:3} Opening] was expected, but [i(){4:8} Closing] was "
         "found!"},
        {"[b]x", EBbCodeError::CloseTagNotFound, "Close tag for [b(){0:3} Opening] was not found!"},
        {"[b:1][i]x[/i]", EBbCodeError::CloseTagNotFound, "Close tag for [b(1){0:5} Opening] was not found!"},
        {"[b][i]x[/b]", EBbCodeError::Unbalanced,
         "Tag open/close in unbalanced! Close tag for [i(){3:6} Opening] was expected, but [b(){7:11} Closing] was "
         "found!"},
        {"x[/b]", EBbCodeError::OpenTagExpected, "Tag [b(){1:5} Closing] is close, when open tag is expected!"},
        {"ab[b", EBbCodeError::CloseBraceNotFound, "Close brace ']' was not found! Starting at 2."},
        {"[a[b]", EBbCodeError::UnexpectedOpenBrace, "Unexpected open brace '[' at 2!"},
        {"[/b/]", EBbCodeError::VoidClose, "Void and Close tag are not supported, last / are sufficient!"},
        {"[/]", EBbCodeError::VoidClose, "Void and Close tag are not supported, last / are sufficient!"},
        {"x[:x]", EBbCodeError::ArgumentWithNoTag, "Can't read tag '[:' at 1! Argument sign is not in place!"},
        {"[/b:x]", EBbCodeError::ArgumentInCloseTag,
         "Can't read tag '[/b' at 0! Argument sign not allowed in close tag!"},
        {"[]", EBbCodeError::CloseTagNotFound, "Close tag for [(){0:2} Opening] was not found!"},
        {"[][/]", EBbCodeError::VoidClose, "Void and Close tag are not supported, last / are sufficient!"},
    };
    Platform::LogCapture capture;
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.raw);
        try {
            (void)BbCodeParser::Parse(c.raw);
            ADD_FAILURE() << "parsed";
        } catch (const BbCodeParsingException& error) {
            EXPECT_EQ(error.Code(), c.code);
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // Leave the parser clean for the next case, whatever this one left behind.
        (void)BbCodeParser::Parse("");
        capture.Clear();
    }
}

TEST(BbCodeParser, OnlyTheFirstThousandPositionsAreSearched) {
    const std::string before(999, 'a');
    EXPECT_EQ(Tags(BbCodeParser::Parse(before + "[v/]")), "[#v(){999[0]}]");
    const std::string raw = before + "a[v/]";
    const BbCodeText code = BbCodeParser::Parse(raw);
    EXPECT_EQ(code.Text, raw);
    EXPECT_TRUE(code.Tags.empty());
    // The end of a group found in the range is searched past it.
    EXPECT_EQ(Tags(BbCodeParser::Parse(before + "[" + std::string(50, 'n') + "/]")).size(), 63u);
}

TEST(BbCodeParser, PositionsCountUtf16Units) {
    // "é" is one unit, "😀" (outside the basic plane) two.
    const BbCodeText code = BbCodeParser::Parse("\xC3\xA9\xF0\x9F\x98\x80[b]\xF0\x9F\x98\x80[/b][v/]");
    EXPECT_EQ(code.Text, "\xC3\xA9\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_EQ(Tags(code), "[b(){3[2]}][#v(){5[0]}]");
    RecordingProvider provider;
    EXPECT_EQ(BbFormatter::Format(code, provider), "\xC3\xA9\xF0\x9F\x98\x80<b>\xF0\x9F\x98\x80<v/></b>");

    try {
        (void)BbCodeParser::Parse("\xF0\x9F\x98\x80[a[");
        ADD_FAILURE() << "parsed";
    } catch (const BbCodeParsingException& error) {
        EXPECT_EQ(std::string(error.what()), "Unexpected open brace '[' at 4!");
    }
    (void)BbCodeParser::Parse("");

    // The search limit is in units too: 500 two-unit characters fill it.
    std::string wide;
    for (int i = 0; i < 500; ++i) wide += "\xF0\x9F\x98\x80";
    EXPECT_TRUE(BbCodeParser::Parse(wide + "[v/]").Tags.empty());
}

TEST(BbCodeParser, DamagedUtf8IsWalkedByteByByte) {
    // A lone lead byte and a stray continuation byte are one unit each; the brackets stay tags.
    const BbCodeText code = BbCodeParser::Parse("\xF0[b]\x80[/b]\xE2\x82");
    EXPECT_EQ(code.Text, "\xF0\x80\xE2\x82");
    EXPECT_EQ(Tags(code), "[b(){1[1]}]");
    RecordingProvider provider;
    EXPECT_EQ(BbFormatter::Format(code, provider), "\xF0<b>\x80</b>\xE2\x82");
}

TEST(BbCodeParser, BytesThatJoinOnceTheTagIsGoneAreCountedAsOneCharacter) {
    // A tag splits a sequence in the raw text; in the plain text its bytes are one character again,
    // and a tag that fell inside it moves to its end, so no tag reaches past the text.
    const std::vector<ParseCase> cases = {
        // "\x62" is the "b" that would otherwise run into the escape before it.
        {"a\xC3[b]\xA9[/b]b", "a\xC3\xA9\x62", "[b(){2[0]}]", "a\xC3\xA9<b></b>b"},
        {"\xC3[b]\xA9[/b]", "\xC3\xA9", "[b(){1[0]}]", "\xC3\xA9<b></b>"},
        {"\xF0[i/]\x9F[b]\x98\x80[/b]!", "\xF0\x9F\x98\x80!", "[#i(){2[0]}][b(){2[0]}]",
         "\xF0\x9F\x98\x80<i/><b></b>!"},
        {"[b]\xE2\x82[/b]\xAC", "\xE2\x82\xAC", "[b(){0[1]}]", "<b>\xE2\x82\xAC</b>"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.raw);
        const BbCodeText code = BbCodeParser::Parse(c.raw);
        EXPECT_EQ(code.Text, c.text);
        EXPECT_EQ(Tags(code), c.tags);
        RecordingProvider provider;
        EXPECT_EQ(BbFormatter::Format(code, provider), c.formatted);
    }
}

TEST(BbCodeParser, AFailedParseIsNoticedByTheNextOne) {
    Platform::LogCapture capture;
    EXPECT_THROW((void)BbCodeParser::Parse("[b]x"), BbCodeParsingException);
    EXPECT_THROW((void)BbCodeParser::Parse("[b]x"), Platform::DataException);
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    const BbCodeText code = BbCodeParser::Parse("[i]y[/i]");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].text, "Parser was not cleared! There are some problem with previous string!");
    EXPECT_EQ(code.Text, "y");
    EXPECT_EQ(Tags(code), "[i(){0[1]}]");
    (void)BbCodeParser::Parse("[i]y[/i]");
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(BbFormatter, ExamplesWithTheTwoLibraryProviders) {
    struct Example {
        std::string raw;
        std::string markup;
        std::string curly;
    };
    const std::vector<Example> examples = {
        {"a[b]x[/b][i]y[/i]", "a[b]x[/b][i]y[/i]", "a{b}x{/b}{i}y{/i}"},
        {"[color:red]Hi [p/][/color]", "[color]Hi [p/][/color]", "{color}Hi {p/}{/color}"},
        {"x[b][i]y[/i][/b]", "x[b][i]y[/i][/b]", "x{b}{i}y{/i}{/b}"},
    };
    NoFormatProvider markup;
    CurlyBracesFormatProvider curly;
    for (const Example& e : examples) {
        SCOPED_TRACE(e.raw);
        const BbCodeText code = BbCodeParser::Parse(e.raw);
        EXPECT_EQ(BbFormatter::Format(code, markup), e.markup);
        EXPECT_EQ(BbFormatter::Format(code, curly), e.curly);
    }
}

TEST(BbFormatter, StopsAfterItsStepLimit) {
    RecordingProvider provider;
    // One tag event and 1,024 characters: 1,025 steps.
    const BbCodeText fits = BbCodeParser::Parse("[v/]" + std::string(1024, 'x'));
    EXPECT_EQ(BbFormatter::Format(fits, provider), "<v/>" + std::string(1024, 'x'));
    const BbCodeText over = BbCodeParser::Parse("[v/]" + std::string(1025, 'x'));
    try {
        (void)BbFormatter::Format(over, provider);
        ADD_FAILURE() << "formatted";
    } catch (const BbCodeParsingException&) {
        ADD_FAILURE() << "a markup error";
    } catch (const BbCodeStepLimitException& error) {
        // Too long a text is bad text from outside, as a markup error is.
        EXPECT_NE(dynamic_cast<const Platform::DataException*>(&error), nullptr);
        EXPECT_EQ(std::string(error.what()), "BBCodeParsingError: Endless loop or too long text (mote than 1024)");
    }
    // A character outside the basic plane is two steps.
    std::string wide = "[v/]";
    for (int i = 0; i < 512; ++i) wide += "\xF0\x9F\x98\x80";
    EXPECT_NO_THROW((void)BbFormatter::Format(BbCodeParser::Parse(wide), provider));
    EXPECT_THROW((void)BbFormatter::Format(BbCodeParser::Parse(wide + "x"), provider), std::runtime_error);
    // A failed call leaves nothing behind.
    EXPECT_EQ(BbFormatter::Format(BbCodeParser::Parse("[b]x[/b]"), provider), "<b>x</b>");
}

TEST(BbFormatter, HandMadeTagsOutsideTheTextCannotHangOrOverflow) {
    BbCodeText code;
    code.Text = "abc";
    code.Tags = {BbTag{"far", "", 2, INT32_MAX, false}, BbTag{"gone", "", 10, 1, false}, BbTag{"neg", "", -5, 0, true}};
    RecordingProvider provider;
    EXPECT_EQ(BbFormatter::Format(code, provider), "ab<far>c</far>");
}

// A provider that formats or parses another text from inside a tag.
class ReentrantProvider final : public IBbFormatProvider {
public:
    bool format = false;
    void Open(const BbCodeText& code, std::string&, const BbTag&) override {
        if (format) {
            (void)BbFormatter::Format(code, *this);
        } else {
            (void)BbCodeParser::Parse("[i]y[/i]");
        }
    }
    void Close(const BbCodeText&, std::string&, const BbTag&) override {}
    void Void(const BbCodeText&, std::string&, const BbTag&) override {}
};

TEST(BbFormatter, ReentrantCallsFromAProviderAreRefused) {
    for (const bool format : {false, true}) {
        SCOPED_TRACE(format);
        ReentrantProvider reentrant;
        reentrant.format = format;
        const BbCodeText code = BbCodeParser::Parse("[b]x[/b]");
        EXPECT_THROW((void)BbFormatter::Format(code, reentrant), Platform::Exception);
        RecordingProvider provider;
        EXPECT_EQ(BbFormatter::Format(BbCodeParser::Parse("a[u]b[/u]"), provider), "a<u>b</u>");
    }
}

} // namespace

} // namespace BbCodeParserTest
