/*
 * Feeds random and mutated texts, some with broken UTF-8, to the small test language and checks
 * what must hold whatever the input. CheckText parses a text, goes on to the grammar only if the
 * token pass succeeded, and has ExpectSpansInOrder look at the list after each stage. Bad input
 * has to come back as an error in the result, never as an exception.
 */
#include "MiniLanguage.h"

#include "support/progression/dialogues/language/TextMutations.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;

// Gaps between tokens are allowed, since skipped blanks and comments leave them, and so are empty
// spans. Overlaps, steps backwards and ends past the text are not.
void ExpectSpansInOrder(const Common::TokenList<Kind>& tokens, const std::string& text) {
    std::size_t end = 0;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        const auto& token = tokens[i];
        ASSERT_LE(end, token.ByteIndex) << "token " << i;
        ASSERT_LE(token.ByteIndex, token.ByteEnd) << "token " << i;
        ASSERT_LE(token.ByteEnd, text.size()) << "token " << i;
        ASSERT_GE(token.Position, 0) << "token " << i;
        end = token.ByteEnd;
    }
}

void CheckText(Mini::Tokenizer& tokenizer, const std::string& text) {
    SCOPED_TRACE(text);
    Common::Tokenized<Kind> parsed;
    ASSERT_NO_THROW(parsed = tokenizer.Parse(text));
    ExpectSpansInOrder(parsed.Tokens, text);
    if (!parsed.Ok()) return;
    Common::Tokenized<Kind> checked;
    ASSERT_NO_THROW(checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens)));
    const Common::TokenList<Kind>& tokens = checked.Tokens;
    ExpectSpansInOrder(tokens, text);
    // These hold for a refused text too, so they come before the Ok test: the list ends with its
    // end-of-file token even when the grammar fails.
    ASSERT_GE(tokens.Count(), 1);
    EXPECT_EQ(tokens.Last().Value, "EOF");
    if (!checked.Ok()) {
        EXPECT_FALSE(checked.Error->Message.empty());
    }
}

TEST(FuzzTest, RandomAndMutatedTextsNeverThrowAndKeepSpansInOrder) {
    Mini::Tokenizer tokenizer;
    const std::vector<std::string> pieces = {"a",
                                             "if",
                                             "x_y",
                                             "1",
                                             "7",
                                             ".",
                                             " ",
                                             "\t",
                                             "\n",
                                             "\r\n",
                                             "{",
                                             "}",
                                             "\"",
                                             "//",
                                             "#",
                                             "\xC3\xA9",
                                             "\xF0\x9F\x98\x80",
                                             "\xFF",
                                             "\xE2\x82"};
    const std::vector<std::string> seeds = {"if 1.5 {x 2.3} \"s\"\n", "a {b {c}}\n// note\n7 . 25", "{ 7 }", "{{}}}",
                                            ""};
    // A fatal assertion leaves just the helper it is in, so the callback reports it through its
    // return value.
    TextMutations::ForEachText(pieces, seeds, 78, {3000, 30, 4, 1, false}, [&](const std::string& text) {
        CheckText(tokenizer, text);
        return !testing::Test::HasFatalFailure();
    });
}

} // namespace
