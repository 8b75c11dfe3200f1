#include "MiniLanguage.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;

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
    Common::TokenList<Kind> tokens;
    ASSERT_NO_THROW(tokens = tokenizer.Parse(text));
    ExpectSpansInOrder(tokens, text);
    if (tokenizer.Error()) return;
    ASSERT_NO_THROW(tokenizer.SyntaxCheck(text, tokens));
    ExpectSpansInOrder(tokens, text);
    ASSERT_GE(tokens.Count(), 1);
    EXPECT_EQ(tokens.Last().Value, "EOF");
    if (tokenizer.Error()) {
        EXPECT_FALSE(tokenizer.Error()->Message.empty());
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
    std::mt19937 random(78);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        if (round % 2 == 0) {
            const int length = static_cast<int>(random() % 30);
            for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        } else {
            text = seeds[random() % seeds.size()];
            const int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
                switch (random() % 3) {
                case 0:
                    text.insert(at, pieces[random() % pieces.size()]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = static_cast<char>(random() % 256);
                    break;
                }
            }
        }
        CheckText(tokenizer, text);
        if (HasFatalFailure()) return;
    }
}

} // namespace
