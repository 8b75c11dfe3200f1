// The token list's storage: a token stays where it was made however the list grows, is reserved, moved or
// moved over, and every token is destroyed with its list.

#include "MiniLanguage.h"

#include "progression/dialogues/language/TokenList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace TokenListTest {

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;
using Tokens = Common::TokenList<Kind>;

// Values long enough to live on the heap, so a token that moved or was freed shows in its text.
std::string ValueOf(int i) { return "a value long enough to be on the heap " + std::to_string(i); }

// Adds `count` tokens after the ones there, half made in place and half added whole.
void Fill(Tokens& tokens, int from, int count) {
    for (int i = from; i < from + count; ++i) {
        if (i % 2 == 0)
            tokens.Emplace(ValueOf(i), Kind::Word, i, 0, 0);
        else
            tokens.Add(Common::Token<Kind>(ValueOf(i), Kind::Word, i, 0, 0));
    }
}

void ExpectWhole(const Tokens& tokens, const std::vector<const Common::Token<Kind>*>& places) {
    ASSERT_EQ(tokens.Count(), static_cast<int32_t>(places.size()));
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        ASSERT_EQ(&tokens[i], places[static_cast<std::size_t>(i)]) << i;
        ASSERT_EQ(tokens[i].Value, ValueOf(i)) << i;
        ASSERT_EQ(tokens[i].Position, i);
    }
}

std::vector<const Common::Token<Kind>*> Places(const Tokens& tokens) {
    std::vector<const Common::Token<Kind>*> places;
    for (int32_t i = 0; i < tokens.Count(); ++i) places.push_back(&tokens[i]);
    return places;
}

TEST(TokenListTest, TokensStayWhereTheyWereMadeThroughGrowthReserveAndMoves) {
    // Reserved ahead or not, smaller and larger than one chunk; then grown past what was reserved.
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{10}, std::size_t{300}, std::size_t{5000}}) {
        SCOPED_TRACE(reserved);
        Tokens tokens;
        tokens.Reserve(reserved);
        Fill(tokens, 0, 2500);
        const auto places = Places(tokens);
        Fill(tokens, 2500, 1500);
        auto grown = Places(tokens);
        ASSERT_TRUE(std::equal(places.begin(), places.end(), grown.begin()));
        ExpectWhole(tokens, grown);

        Tokens moved(std::move(tokens));
        ExpectWhole(moved, grown);
        EXPECT_EQ(tokens.Count(), 0);
        // The moved-from list is empty and usable.
        Fill(tokens, 0, 40);
        ExpectWhole(tokens, Places(tokens));

        // Moving over a list destroys that list's own tokens and keeps the taken ones where they are.
        tokens = std::move(moved);
        ExpectWhole(tokens, grown);
        Fill(tokens, 4000, 100);
        grown = Places(tokens);
        ExpectWhole(tokens, grown);
    }
}

} // namespace

} // namespace TokenListTest
