/*
 * Feeds short texts to tokenizers and single rules and compares the outcome with values worked out
 * by hand. Whole texts go through Parse and ExpectTokens, which compares value, kind and place
 * token by token; single rules are asked through Check, which gives the length matched or 0. The
 * expected places share one arithmetic: Position counts UTF-16 units from the start of the text,
 * Line starts at 1, and Offset is the distance from the last line feed taken so far, or from the
 * start of the text on the first line. Each test makes its own tokenizer or rules, so none depends
 * on what another configured.
 */
#include "MiniLanguage.h"

#include "progression/dialogues/language/Tokenizer.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace TokenizerTest {

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;

// One token as a test writes it down. A token that holds line feeds is placed by the last of them:
// in "a\r\n\r\n\nb" the break starts at 1 and its last feed is at 5, so its line is already 4 and
// its offset is 1 - 5 = -4, while b at 6 gets 6 - 5 = 1. The end token carries line -4 and offset
// -1 instead of a place in the text.
struct Expected {
    std::string value;
    Kind kind;
    // Not a byte index: in a quoted four-byte character followed by a line feed, the quotes take
    // one unit each and the character two, so the feed is at 4 although it is byte 6.
    int32_t position;
    int32_t line;
    // Counts from 0 on the first line and from 1 on later ones, because there the feed before the
    // line stands at 0.
    int32_t offset;
};

void ExpectTokens(const Common::TokenList<Kind>& tokens, const std::vector<Expected>& expected) {
    // A wrong count leaves the helper here, before the loop could index expected past its end;
    // differences inside a token are reported and the loop goes on.
    ASSERT_EQ(tokens.Count(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        SCOPED_TRACE("token " + std::to_string(i));
        EXPECT_EQ(tokens[i].Value, expected[i].value);
        EXPECT_EQ(tokens[i].Type, expected[i].kind);
        EXPECT_EQ(tokens[i].Position, expected[i].position);
        EXPECT_EQ(tokens[i].Line, expected[i].line);
        EXPECT_EQ(tokens[i].Offset, expected[i].offset);
    }
}

struct TableCase {
    const char* name;
    std::string text;
    std::vector<Expected> tokens;
};

// Skipped blanks and comments give no token but still move the position: " \t // note" is 10 units
// long, so its end token, the only one, stands at 10.
TEST(TokenizerTest, CutsTextsAsTheRulesSay) {
    const std::vector<TableCase> cases = {
        {"blanks and comments only", " \t // note", {{"EOF", Kind::Eof, 10, -4, -1}}},
        {"blanks between words are skipped",
         "ab cd",
         {{"ab", Kind::Word, 0, 1, 0}, {"cd", Kind::Word, 3, 1, 3}, {"EOF", Kind::Eof, 5, -4, -1}}},
        {"a run of CR LF CR LF LF is one token over three lines",
         "a\r\n\r\n\nb",
         {{"a", Kind::Word, 0, 1, 0},
          {"\r\n\r\n\n", Kind::NewLine, 1, 4, -4},
          {"b", Kind::Word, 6, 4, 1},
          {"EOF", Kind::Eof, 7, -4, -1}}},
        {"a CR LF break has offset -1",
         "a\r\nb",
         {{"a", Kind::Word, 0, 1, 0},
          {"\r\n", Kind::NewLine, 1, 2, -1},
          {"b", Kind::Word, 3, 2, 1},
          {"EOF", Kind::Eof, 4, -4, -1}}},
        {"a skipped comment still counts its line feed",
         "// x\n\nb",
         {{"\n\n", Kind::NewLine, 4, 3, -1}, {"b", Kind::Word, 6, 3, 1}, {"EOF", Kind::Eof, 7, -4, -1}}},
        {"first match wins, not the longest",
         "1.5",
         {{"1", Kind::Number, 0, 1, 0},
          {".", Kind::Dot, 1, 1, 1},
          {"5", Kind::Number, 2, 1, 2},
          {"EOF", Kind::Eof, 3, -4, -1}}},
        {"a string may span lines",
         "\"a\nb\" c",
         {{"\"a\nb\"", Kind::String, 0, 2, -2}, {"c", Kind::Word, 6, 2, 4}, {"EOF", Kind::Eof, 7, -4, -1}}},
        {"positions count UTF-16 units after a two-byte character",
         "\"\xC3\xA9\" x",
         {{"\"\xC3\xA9\"", Kind::String, 0, 1, 0}, {"x", Kind::Word, 4, 1, 4}, {"EOF", Kind::Eof, 5, -4, -1}}},
        {"and after a four-byte character",
         "\"\xF0\x9F\x98\x80\"\nx",
         {{"\"\xF0\x9F\x98\x80\"", Kind::String, 0, 1, 0},
          {"\n", Kind::NewLine, 4, 2, 0},
          {"x", Kind::Word, 5, 2, 1},
          {"EOF", Kind::Eof, 6, -4, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mini::Tokenizer tokenizer;
        const auto parsed = tokenizer.Parse(c.text);
        // The message is streamed only when the check fails, so Error is not read after a parse
        // that succeeded.
        EXPECT_TRUE(parsed.Ok()) << parsed.Error->Message;
        ExpectTokens(parsed.Tokens, c.tokens);
    }
}

// An empty text does not even get the end token, unlike a text of blanks, so a caller must not
// count on a last token being there.
TEST(TokenizerTest, EmptyTextGivesNoTokensAndNoError) {
    Mini::Tokenizer tokenizer;
    const auto parsed = tokenizer.Parse("");
    EXPECT_TRUE(parsed.Tokens.Empty());
    EXPECT_TRUE(parsed.Ok());
}

// A rule that matches its opening but can't finish has to report 0, as if it had not matched, so
// that the rules added after it get the same character.
TEST(TokenizerTest, RulesThatCanNotCompleteLeaveTheCharacterToLaterRules) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::ToEndOfLine>(Kind::Text).Condition("//");
    tokenizer.Add<Common::Brace>(Kind::String).Left("<<").Right(">>");
    tokenizer.Add<Common::Exactly>(Kind::Slash).Condition("/");
    tokenizer.Add<Common::Exactly>(Kind::LeftBrace).Condition("<");
    tokenizer.Add<Common::Contains>(Kind::Word).Condition("ab");
    // A cut opening literal at the end, and a brace whose closing literal never comes.
    auto tokens = tokenizer.Parse("a/").Tokens;
    // One slash is too short for "//", so the later "/" rule takes it.
    ExpectTokens(tokens, {{"a", Kind::Word, 0, 1, 0}, {"/", Kind::Slash, 1, 1, 1}, {"EOF", Kind::Eof, 2, -4, -1}});
    tokens = tokenizer.Parse("<<ab").Tokens;
    // The brace sees "<<" but finds no ">>" before the text ends, so each "<" is cut by itself and
    // "ab" is still read as a word.
    ExpectTokens(tokens, {{"<", Kind::LeftBrace, 0, 1, 0},
                          {"<", Kind::LeftBrace, 1, 1, 1},
                          {"ab", Kind::Word, 2, 1, 2},
                          {"EOF", Kind::Eof, 4, -4, -1}});
}

TEST(TokenizerTest, ReplacementGivesTheTokenItsText) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::Exactly>(Kind::Word).Condition("yes").Replace("true");
    const auto tokens = tokenizer.Parse("yes").Tokens;
    ExpectTokens(tokens, {{"true", Kind::Word, 0, 1, 0}, {"EOF", Kind::Eof, 3, -4, -1}});
    // The byte range keeps describing the source: "yes" is 3 bytes, though the value "true" has 4.
    EXPECT_EQ(tokens[0].ByteEnd - tokens[0].ByteIndex, 3u);
}

// The Any rule stands before the brace rule in the table, so at "{{" it is tried first and must
// give 0 for the brace rule to be reached.
TEST(TokenizerTest, AnyStopsBeforeItsStopRulesAndNeverStartsOnOne) {
    Mini::Bare tokenizer;
    // The stop rules are shared pointers because the same rule object stands both in the table and
    // in the list of the Any rule.
    auto newLine = std::make_shared<Common::Contains<Kind>>(Kind::NewLine);
    newLine->Condition("\n");
    auto brace = std::make_shared<Common::Exactly<Kind>>(Kind::LeftBrace);
    brace->Condition("{{");
    tokenizer.Table().Add(newLine);
    // The line feed rule is listed twice, which must make no difference to where the text ends.
    tokenizer.Add<Common::Any>(Kind::Text).Until(newLine, brace, newLine);
    tokenizer.Table().Add(brace);
    const auto tokens = tokenizer.Parse("ab{c{{d\n").Tokens;
    // The single brace at 2 does not match "{{" and stays in the text; the pair at 4 ends it.
    ExpectTokens(tokens, {{"ab{c", Kind::Text, 0, 1, 0},
                          {"{{", Kind::LeftBrace, 4, 1, 4},
                          {"d", Kind::Text, 6, 1, 6},
                          {"\n", Kind::NewLine, 7, 2, 0},
                          {"EOF", Kind::Eof, 8, -4, -1}});
}

// The Any rule must ask its stop rules at each check and not keep a copy of their literals from
// the time of Until.
TEST(TokenizerTest, AnyFollowsStopRulesConfiguredAfterTheyWereListed) {
    Mini::Bare tokenizer;
    auto stop = std::make_shared<Common::Exactly<Kind>>(Kind::Dot);
    tokenizer.Table().Add(stop);
    auto& any = tokenizer.Add<Common::Any>(Kind::Text).Until(stop);
    // A stop rule without a literal matches nothing, so the text runs to its end at 4.
    EXPECT_EQ(any.Check("ab.c", 0), 4u);
    stop->Condition(".");
    EXPECT_EQ(any.Check("ab.c", 0), 2u);
    ExpectTokens(tokenizer.Parse("ab.c").Tokens, {{"ab", Kind::Text, 0, 1, 0},
                                                  {".", Kind::Dot, 2, 1, 2},
                                                  {"c", Kind::Text, 3, 1, 3},
                                                  {"EOF", Kind::Eof, 4, -4, -1}});
}

TEST(TokenizerTest, NoRuleKeepsTheTokensBeforeAndDescribesWhere) {
    Mini::Tokenizer tokenizer;
    const auto parsed = tokenizer.Parse("ab\ncd #x");
    ASSERT_FALSE(parsed.Ok());
    const Common::TokenizeError& error = *parsed.Error;
    const auto& tokens = parsed.Tokens;
    EXPECT_EQ(error.Code, Common::ErrorCode::NoRule);
    EXPECT_EQ(error.Position.Position, 6);
    EXPECT_EQ(error.Position.Line, 2);
    EXPECT_EQ(error.Position.Offset, -1);
    EXPECT_EQ(error.Position.TokenIndex, -1);
    ExpectTokens(tokens, {{"ab", Kind::Word, 0, 1, 0}, {"\n", Kind::NewLine, 2, 2, 0}, {"cd", Kind::Word, 3, 2, 1}});
    const std::string heading = "ParsingError: Can't parse. Has no rule for that. At [6]: \"#x\".:Token Index: [-1] at "
                                "line 2:-1. File position: 6";
    // The heading stands twice, then the token count and a table. The scope column is "Unknown"
    // padded to 12 characters and followed by one blank. The second number of a row is not the
    // offset, which is 0 for the line feed shown with 1.
    EXPECT_EQ(error.Message, heading + "\n" + heading +
                                 "Tokens:3\n"
                                 "1:0\tab\t\tUnknown      Word\n"
                                 "2:1\t\n\t\tUnknown      NewLine\n");
    EXPECT_EQ(error.ToString(), "NoRule: " + error.Position.ToString() + "\n" + error.Message);
    // Nothing of the failure stays behind for the next pass.
    EXPECT_TRUE(tokenizer.Parse("ok").Ok());
}

// A longer name is cut and a shorter one padded with blanks, so that columns in listings line up.
TEST(TokenizerTest, ScopeNamesAreTwelveCharacters) {
    Common::Token<Kind> token("x", Kind::Word, 0, 1, 0, "Any");
    EXPECT_EQ(token.Scope(), "Any         ");
    token.Scope("ReplyMultilineBlock");
    EXPECT_EQ(token.Scope(), "ReplyMultili");
    token.Scope("");
    EXPECT_EQ(token.Scope(), std::string(12, ' '));
    EXPECT_EQ(Common::Token<Kind>::Space.size(), 21u);
    // A character is never cut in half: the blank pads instead.
    token.Scope("abcdefghijk\xC3\xA9z");
    // The width is counted in characters, not bytes: eleven letters and the two-byte one fill the
    // 12 places in 13 bytes, and the z is dropped.
    EXPECT_EQ(token.Scope(), "abcdefghijk\xC3\xA9");
}

TEST(TokenizerTest, TextLengthCountsUtf16UnitsWhereverTheWideCharactersStand) {
    const std::string eightAscii = "abcdefgh";
    // The literal with the four-byte character is split in two because the d, e and f after it
    // would otherwise be read as part of the hex escape. Its length is 3 + 2 + 9 = 14.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"", 0},
        {"abc", 3},
        {eightAscii + eightAscii + "x", 17},
        // Past whole words of ASCII, inside a word and at the tail.
        {eightAscii + "\xC3\xA9" + eightAscii, 17},
        {"abc\xF0\x9F\x98\x80"
         "defghijkl",
         14},
        {eightAscii + "abcdefg\xE2\x82\xAC", 16},
        // An ill-formed byte counts one unit, also when it stands in a word of otherwise ASCII bytes.
        {"abcdefg\xFF" + eightAscii, 16},
        {eightAscii + "\xE2\x82", 10},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(Common::Text::Utf16Length(text), units) << text;
}

TEST(TokenizerTest, TokenTextsAndTheEndOfFileToken) {
    Mini::Tokenizer tokenizer;
    const Common::Token<Kind> eof = tokenizer.CreateEof(7, -4);
    EXPECT_EQ(eof.Value, "EOF");
    EXPECT_EQ(eof.Type, Kind::Eof);
    EXPECT_EQ(eof.Offset, -1);
    EXPECT_EQ(eof.Scope(), "NONE        ");
    // The form is line:offset [position] kind "value"; the offset -1 comes from CreateEof itself,
    // which is given just position and line.
    EXPECT_EQ(eof.ToString(), "-4:-1 [7] Eof \"EOF\"");
    EXPECT_EQ(eof.GetPositionString(), "-4:-1 [7]");
}

// An index of -1 stands for no token and is kept as it is, whereas index 4 becomes 5.
TEST(TokenizerTest, FilePositionStoresTheTokenIndexOneBased) {
    EXPECT_EQ(Common::FilePosition(10, 2, 3, 4).TokenIndex, 5);
    EXPECT_EQ(Common::FilePosition(10, 2, 3, -1).TokenIndex, -1);
    EXPECT_EQ(Common::FilePosition(10, 2, 3, 4).ToString(), "Token Index: [5] at line 2:3. File position: 10");
}

// Each setter that takes a literal refuses it at once, so the failure shows where the rule is
// configured and not later in a parse.
TEST(TokenizerTest, RuleLiteralsMustBeAscii) {
    Mini::Bare tokenizer;
    EXPECT_THROW(tokenizer.Add<Common::Exactly>(Kind::Word).Condition("\xC3\xA9"), Platform::Exception);
    EXPECT_THROW(tokenizer.Add<Common::Brace>(Kind::Word).Left("\xC3\xA9"), Platform::Exception);
    EXPECT_THROW(tokenizer.Add<Common::Brace>(Kind::Word).Right("\xE2\x80\x9D"), Platform::Exception);
}

// Check is called with the start as its second argument, which may equal the text's length; the
// rules asked there give 0.
TEST(TokenizerTest, RuleKindsCheckAsTheirKindSays) {
    Common::Exactly<Kind> empty(Kind::Word);
    EXPECT_EQ(empty.Check("abc", 0), 0u);
    Common::Exactly<Kind> less(Kind::Word);
    less.Condition("<");
    EXPECT_EQ(less.Check("<=", 0), 1u);
    EXPECT_EQ(less.Check("<=", 2), 0u);
    Common::Contains<Kind> set(Kind::Word);
    set.Condition("ba");
    EXPECT_EQ(set.Check("abbac", 0), 4u);
    EXPECT_EQ(set.Check("abbac", 4), 0u);
    Common::ToEndOfLine<Kind> line(Kind::Word);
    line.Condition("#");
    // The line feed is left out of the match, so a line break rule can still take it.
    EXPECT_EQ(line.Check("#ab\ncd", 0), 3u);
    EXPECT_EQ(line.Check("#ab", 0), 3u);
    EXPECT_EQ(line.Check("#", 1), 0u);
    Common::Brace<Kind> brace(Kind::Word);
    brace.Left("/*").Right("*/");
    // The first closing literal ends the match, at 6 and 7, which gives 8; the one at the end is
    // not reached.
    EXPECT_EQ(brace.Check("/*/ a */ b */", 0), 8u);
    // The star of the opening can't serve as the star of the closing, so this text is still open.
    EXPECT_EQ(brace.Check("/*/", 0), 0u);
    Common::Any<Kind> any(Kind::Text);
    EXPECT_EQ(any.Check("abc", 1), 2u);
    EXPECT_EQ(any.Check("abc", 3), 0u);
    // Count gives the number of matches and the index of the last one, here 2 feeds with the last
    // at 3, or -1 when there is none.
    EXPECT_EQ(Common::TokenTable<Kind>::Count("a\nb\nc", 0, 5, '\n').count, 2);
    EXPECT_EQ(Common::TokenTable<Kind>::Count("a\nb\nc", 0, 5, '\n').last, 3);
    EXPECT_EQ(Common::TokenTable<Kind>::Count("abc", 0, 3, '\n').last, -1);
}

} // namespace

} // namespace TokenizerTest
