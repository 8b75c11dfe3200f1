/*
 * Runs random short texts through the token table's own Execute and through a slow, literal walk
 * of the same rules, and requires both to give the same tokens and the same success or failure.
 * PlainWalk asks PlainCheck for a match at the current byte, takes the first rule that gives a
 * length, and records a PlainToken unless the rule is skipped. Rules other than any rules still
 * answer through their own Check, so the comparison covers the walk and the any rule, not how
 * those rules match.
 */
#include "MiniLanguage.h"

#include "progression/dialogues/language/TokenTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace DifferentialTest {

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;

// The token-table pass as its steps read, without the first-byte table or the stop-byte skipping: every
// rule tried at every position, an any rule trying every stop rule at every character.
struct PlainToken {
    std::string value;
    Kind kind;
    int32_t position;
    int32_t line;
    int32_t offset;
    bool operator==(const PlainToken&) const = default;
};

// Gives the matched length in bytes, 0 for no match. An any rule runs up to the first place where
// a stop rule matches, so a stop at p itself yields 0: with the stop "{{", the text "a0{{" gives 2
// and "{{" gives 0. With no stop ahead it takes the rest. It calls itself because a stop rule may
// be an any rule too.
std::size_t PlainCheck(const Common::TokenRule<Kind>& rule, std::string_view input, std::size_t p) {
    const auto* any = dynamic_cast<const Common::Any<Kind>*>(&rule);
    if (any == nullptr) return rule.Check(input, p);
    if (p >= input.size()) return 0;
    for (std::size_t c = 0; c < input.size() - p; ++c)
        for (const auto& stop : any->UntilRules())
            if (PlainCheck(*stop, input, p + c) != 0) return c;
    return input.size() - p;
}

bool PlainWalk(const std::vector<std::shared_ptr<Common::TokenRule<Kind>>>& rules, std::string_view input,
               std::vector<PlainToken>& tokens) {
    // Positions in UTF-16 units: the generated texts are ASCII but for whole multi-byte characters.
    int32_t position = 0, lineNumber = 1, lastLine = 0;
    std::size_t at = 0;
    while (at < input.size()) {
        bool got = false;
        for (const auto& rule : rules) {
            const std::size_t length = PlainCheck(*rule, input, at);
            if (length == 0) continue;
            const std::string_view value = input.substr(at, length);
            int32_t units = 0;
            for (std::size_t i = 0; i < value.size(); ++i) {
                const auto c = static_cast<unsigned char>(value[i]);
                if (c == '\n') {
                    ++lineNumber;
                    // The break's own position is kept, not the one after it, so the first token
                    // of a later line has offset 1 while the first line starts at 0. A "\r\n"
                    // token at position 5 sets lastLine to 6 and gets offset -1.
                    lastLine = position + units;
                }
                // Continuation bytes count nothing and a lead byte from 0xF0 up counts as a
                // surrogate pair: "\xC3\xA9" adds 1 and "\xF0\x9F\x98\x80" adds 2.
                if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
            }
            if (!rule->IsSkip)
                tokens.push_back({rule->IsReplace() ? rule->Replacement() : std::string(value), rule->Type, position,
                                  lineNumber, position - lastLine});
            position += units;
            at += length;
            got = true;
            break;
        }
        // Tokens found before the stop stay in the list, as the test compares them even when both
        // walks fail.
        if (!got) return false;
    }
    return true;
}

TEST(DifferentialTest, FastWalkEqualsThePlainWalk) {
    Mini::Bare tokenizer;
    auto& table = tokenizer.Table();
    auto newLine = std::make_shared<Common::Contains<Kind>>(Kind::NewLine);
    newLine->Condition("\r\n");
    auto open = std::make_shared<Common::Exactly<Kind>>(Kind::LeftBrace);
    open->Condition("{{");
    auto comment = std::make_shared<Common::ToEndOfLine<Kind>>(Kind::Text);
    comment->Condition("//");
    auto string = std::make_shared<Common::Brace<Kind>>(Kind::String);
    string->Left("\"").Right("\"");
    table.Add(comment).Skip();
    table.Add(string);
    table.Add(newLine);
    table.Add(open);
    table.Add(std::make_shared<Common::Exactly<Kind>>(Kind::RightBrace)).Condition("}}");
    table.Add(std::make_shared<Common::Exactly<Kind>>(Kind::Keyword)).Condition("if").Replace("IF");
    table.Add(std::make_shared<Common::Contains<Kind>>(Kind::Number)).Condition("0123");
    table.Add(std::make_shared<Common::Contains<Kind>>(Kind::Unknown)).Condition(" ").Skip();
    table.Add(std::make_shared<Common::Any<Kind>>(Kind::Word)).Until(newLine, open, comment, string);
    // Without a final any rule some texts have no rule at a place: both walks must then stop there alike.
    Mini::Bare strict;
    for (std::size_t i = 0; i + 1 < table.Rules().size(); ++i) strict.Table().Add(table.Rules()[i]);

    const std::vector<std::string> alphabet = {
        "a", "i", "f", "0", "3", "7", " ", "\n", "\r", "{", "}", "/", "\"", "\xC3\xA9", "\xF0\x9F\x98\x80"};
    // The fixed seed and a plain % on the engine's output give the same texts on every run, so a
    // failure can be repeated.
    std::mt19937 random(112);
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        for (Mini::Bare* walked : {&tokenizer, &strict}) {
            SCOPED_TRACE(text);
            auto result = walked->Table().Execute(text);
            std::vector<PlainToken> plain;
            const bool plainOk = PlainWalk(walked->Table().Rules(), text, plain);
            ASSERT_EQ(result.Ok(), plainOk);
            const auto& fast = result.Tokens;
            // The fast walk's list ends with the end-of-file slot on success.
            ASSERT_EQ(fast.Count(), static_cast<int32_t>(plain.size()) + (plainOk ? 1 : 0));
            for (std::size_t i = 0; i < plain.size(); ++i) {
                const auto& token = fast[static_cast<int32_t>(i)];
                EXPECT_EQ((PlainToken{token.Value, token.Type, token.Position, token.Line, token.Offset}), plain[i]);
            }
        }
    }
}

} // namespace

} // namespace DifferentialTest
