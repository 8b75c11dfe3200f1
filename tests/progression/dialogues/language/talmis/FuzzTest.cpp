// Mutated scripts and random texts through both passes and the parser: never a throw, never a read
// outside the text, either an error or a list that is fit for the parser, and a parse that returns or
// stops as its rules say. Random token lists, as damaged compiled scripts bring them, through the parser.

#include "TalmisCheck.h"

#include "support/progression/dialogues/language/TextMutations.h"
#include "support/progression/dialogues/language/talmis/ParserReady.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FuzzTest {
namespace {

using namespace TalmisCheck;

void CheckText(const std::string& input) {
    SCOPED_TRACE(testing::PrintToString(input));
    // A buffer of exactly the text's size, so a read past its end is caught by the address sanitizer.
    const auto bytes = std::make_unique<char[]>(std::max<std::size_t>(input.size(), 1));
    std::memcpy(bytes.get(), input.data(), input.size());
    const std::string_view text(bytes.get(), input.size());

    TalmisTokenizer& tokenizer = Shared();
    Common::Tokenized<Token> parsed;
    ASSERT_NO_THROW(parsed = tokenizer.Parse(text));
    ASSERT_EQ(TalmisFuzz::SpanFault(parsed.Tokens, text.size()), "");
    if (!parsed.Ok()) return;
    Common::Tokenized<Token> checked;
    ASSERT_NO_THROW(checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens)));
    Tokens& tokens = checked.Tokens;
    ASSERT_EQ(TalmisFuzz::SpanFault(tokens, text.size()), "");
    ASSERT_GE(tokens.Count(), 1);
    if (!checked.Ok()) {
        EXPECT_FALSE(checked.Error->Message.empty());
        return;
    }
    EXPECT_EQ(TalmisFuzz::ParserFault(tokens), "");
    EXPECT_EQ(TalmisFuzz::ParseFault(std::move(tokens)), "");
}

std::string Sample() {
    std::ifstream file(std::filesystem::path(VARNHOLT_TALMIS_FIXTURES) / "sample.talmis", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(TalmisFuzzTest, MutatedScriptsAndRandomTextsNeverThrowNorReadOutside) {
    const std::vector<std::string> pieces = {"== n ==\n", "===",      "\n",
                                             "\r\n",      "->",       "-|",
                                             "|",         "~",        "~!",
                                             "~if",       "~!if",     "~unless",
                                             "~elif",     "~else",    "~end",
                                             "##",        "#",        "$",
                                             ":",         ".",        "(",
                                             ")",         "{",        "}",
                                             ",",         "\"",       "//",
                                             "/",         "==",       "<=",
                                             "!",         "^",        "=",
                                             "+=",        "-",        " ",
                                             "\t",        "word",     "x",
                                             "12",        "1.5",      "Go",
                                             "\xC2\xBF",  "\xC3\xA9", "\xF0\x9F\x98\x80",
                                             "\xFF",      "\xE2\x82", std::string(1, '\0')};
    const std::vector<std::string> seeds = {Sample(), "== n ==\nHello there\n===\n",
                                            "== n ==\n-> Ask\nWhat now\n-| there\n===\n", ""};
    ASSERT_GT(seeds.front().size(), 100u);
    TextMutations::ForEachText(pieces, seeds, 79, {4000, 40, 6, 8, true}, [](const std::string& text) {
        CheckText(text);
        return !testing::Test::HasFatalFailure();
    });
}

TEST(TalmisFuzzTest, RandomTokenListsStopOrParse) {
    // Lists drawn from the kinds the parser meets most, so the rules are reached deep, and from all kinds.
    const std::vector<std::uint8_t> likely = {3,  4,  5,  6,  7,  1,  2,  8,  10, 14, 15, 16, 17, 18, 19, 20,
                                              21, 22, 23, 24, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                              39, 41, 42, 43, 44, 45, 49, 50, 53, 54, 55, 56, 57, 58, 59};
    std::mt19937 random(80);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes(1 + random() % 64);
        for (auto& byte : bytes)
            byte = round % 2 ? static_cast<std::uint8_t>(random()) : likely[random() % likely.size()];
        if (round % 3 == 0 && bytes.size() > 3) bytes[0] = 32, bytes[1] = 33, bytes[2] = 34;
        const std::string fault =
            TalmisFuzz::ParseListFault(TalmisFuzz::TokensFromBytes(bytes.data(), bytes.size()), true);
        ASSERT_EQ(fault, "") << "round " << round;
    }
}

} // namespace

} // namespace FuzzTest
