/*
 * Tests the grammar pass: how it walks the rules, opens and closes scopes, retags and glues
 * tokens, and words its failures. Most tests build a grammar on Mini::Bare or take the ready
 * Mini::Tokenizer, run a text through Check, and look at the tokens and the error it returns.
 * Faults in the text come back as an error in the result, while faults in the grammar itself are
 * thrown as Platform::Exception. The last tests cover the printed token listing, the stable
 * addresses of tokens, and tables changed between two checks.
 */
#include "MiniLanguage.h"

#include "progression/dialogues/language/Tokenizer.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace SyntaxTest {

namespace {

namespace Common = Orvantis::Languages::Common;
using Mini::Kind;
using Mini::Rule;
using Mini::Scope;

struct Checked {
    Common::TokenList<Kind> tokens;
    std::optional<Common::TokenizeError> error;
};

// Runs both passes and hands over the tokens along with any grammar error. The token pass is
// expected to succeed, with EXPECT and not ASSERT because a fatal assertion cannot be used in a
// function that returns a value.
template <typename Tokenizer>
Checked Check(Tokenizer& tokenizer, const std::string& text) {
    auto parsed = tokenizer.Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error->Message;
    auto syntax = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    return {std::move(syntax.Tokens), std::move(syntax.Error)};
}

std::vector<std::string> Values(const Common::TokenList<Kind>& tokens) {
    std::vector<std::string> values;
    for (int32_t i = 0; i < tokens.Count(); ++i) values.push_back(tokens[i].Value);
    return values;
}

// The listing's text after the heading and token count, for messages of several lines.
std::string Message(const Checked& checked) {
    const std::string& text = checked.error->Message;
    // The text is cut at the first "Tokens:" with a capital T, so the "Expected tokens:" inside a
    // message does not end it early.
    const std::string heading = "SyntaxError: ";
    EXPECT_EQ(text.rfind(heading, 0), 0u);
    return text.substr(heading.size(), text.find("Tokens:") - heading.size());
}

TEST(SyntaxTest, OneEndOfFileTokenIsAcceptedOrRefused) {
    Mini::Bare accepting;
    // The root table is registered as the table of its own scope, like the tables of the scopes
    // opened later.
    accepting.Syntax().SetScope(Scope::Any, accepting.Syntax());
    accepting.Syntax().Set(Rule::Start, Kind::Unknown).Next(Rule::End);
    accepting.Syntax().Set(Rule::End, Kind::Eof).Eof();
    Common::TokenList<Kind> eof;
    eof.Add(accepting.CreateEof(0, -4));
    auto accepted = accepting.SyntaxCheck("", std::move(eof));
    EXPECT_TRUE(accepted.Ok());
    Common::TokenList<Kind>& tokens = accepted.Tokens;
    ASSERT_EQ(tokens.Count(), 1);
    EXPECT_EQ(tokens[0].Type, Kind::Eof);
    // The end-of-file token is never moved past, so it keeps its scope.
    EXPECT_EQ(tokens[0].Scope(), "NONE        ");

    Mini::Bare refusing;
    refusing.Syntax().SetScope(Scope::Any, refusing.Syntax());
    refusing.Syntax().Set(Rule::Start, Kind::Unknown).Next(Rule::Word);
    // The rule has to exist even though it is never taken: a name in a next list without a rule
    // gives the "was not found" message instead of the one expected here.
    refusing.Syntax().Set(Rule::Word, Kind::Word);
    const auto refused = refusing.SyntaxCheck("", std::move(tokens));
    ASSERT_FALSE(refused.Ok());
    const std::string message =
        "Unexpected symbol!\n║ Line: '\n║       ↑\n║ When checking rule \"Any.Start\" got \"Eof\" "
        "that not expected!\n║ Expected tokens: [Word]";
    EXPECT_EQ(refused.Error->Code, Common::ErrorCode::NoRule);
    // The listing counts the end-of-file token but prints no line for it, so nothing follows
    // "Tokens:1".
    EXPECT_EQ(refused.Error->Message, "SyntaxError: " + message + "Tokens:1\n");
}

TEST(SyntaxTest, AnEmptyListGetsItsEndOfFileTokenAndTheGrammarsVerdict) {
    Mini::Tokenizer tokenizer;
    // The empty text passes because the root's start rule lists End, which takes the added
    // end-of-file token.
    const Checked checked = Check(tokenizer, "");
    EXPECT_FALSE(checked.error.has_value());
    ASSERT_EQ(checked.tokens.Count(), 1);
    EXPECT_EQ(checked.tokens[0].Value, "EOF");
    EXPECT_EQ(checked.tokens[0].Position, 0);
}

TEST(SyntaxTest, WalkSetsKindsScopesAndDepthsAndGluesFractions) {
    Mini::Tokenizer tokenizer;
    const Checked checked = Check(tokenizer, "if 1.5 {x 2.3} \"s\" 7 . 25");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    // The token pass yields 14 tokens and the end of file. Each of the three fractions glues two
    // tokens to the number before them, which leaves 9.
    EXPECT_EQ(Values(checked.tokens),
              (std::vector<std::string>{"if", "1.5", "{", "x", "2.3", "}", "\"s\"", "7.25", "EOF"}));
    const auto& t = checked.tokens;
    EXPECT_EQ(t[0].Type, Kind::Keyword);
    EXPECT_EQ(t[1].Type, Kind::Number);
    EXPECT_EQ(t[1].Position, 3);
    EXPECT_EQ(t[3].Type, Kind::Word);
    EXPECT_EQ(t[3].Scope(), "Block       ");
    EXPECT_EQ(t[3].Depth, 2);
    // The opening brace still belongs to the scope outside it, as the new scope begins after it:
    // depth 1 here, and 2 for the word that follows.
    EXPECT_EQ(t[2].Scope(), "Any         ");
    EXPECT_EQ(t[2].Depth, 1);
    // A closing brace is moved past before its scope closes.
    EXPECT_EQ(t[5].Depth, 2);
    EXPECT_EQ(t[5].Scope(), "Block       ");
    EXPECT_EQ(t[6].Type, Kind::Text);
    // Glued over blanks: the first token's place, both sources' span.
    EXPECT_EQ(t[7].Position, 19);
    EXPECT_EQ(t[7].ByteIndex, 19u);
    EXPECT_EQ(t[7].ByteEnd, 25u);
}

TEST(SyntaxTest, UnshiftAndPassThroughRules) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::Contains>(Kind::Word).Condition("ab");
    tokenizer.Add<Common::Contains>(Kind::Number).Condition("12");
    // Rule names are mere labels in this grammar: Rule::Dot, for one, takes a word token. What a
    // rule matches is decided by the kind given to Set.
    auto& root = tokenizer.Syntax();
    root.SetScope(Scope::Any, root);
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::Dot, Rule::Word});
    // Retags without consuming: the next rule sees the same token, now a keyword.
    root.Set(Rule::Dot, Kind::Word).Replace(Kind::Keyword).Unshift().Next(Rule::Fraction);
    root.Set(Rule::Fraction, Kind::Keyword).Next({Rule::Number, Rule::PopScope});
    root.Set(Rule::Number, Kind::Number).Next({Rule::PopScope});
    // Listed after the others, taken only when none of them matches.
    root.Set(Rule::PopScope, Kind::Unknown).Next({Rule::NewLine, Rule::End});
    root.Set(Rule::NewLine, Kind::Word).Next(Rule::End);
    root.Set(Rule::End, Kind::Eof).Eof();

    // The "a" is retagged by Dot and consumed by Fraction, Number takes "1", and PopScope passes
    // on to End without using up a token.
    Checked checked = Check(tokenizer, "a1");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    EXPECT_EQ(checked.tokens[0].Type, Kind::Keyword);
    // "ab" is one word, so after Fraction the next token is the end of file. Number does not fit
    // it and PopScope is taken instead.
    checked = Check(tokenizer, "ab");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    // After "a" and "1", PopScope leads to NewLine, which takes the word "b" before End.
    checked = Check(tokenizer, "a1b");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    // A pass-through listed first is taken whatever the token.
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::PopScope, Rule::Dot});
    // PopScope now wins over Dot, so the word is never retagged: NewLine consumes it as it is and
    // its kind stays Word.
    checked = Check(tokenizer, "a");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    EXPECT_EQ(checked.tokens[0].Type, Kind::Word);
}

TEST(SyntaxTest, ScopesOpenCloseAndFailWhenUneven) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::Exactly>(Kind::LeftBrace).Condition("{");
    tokenizer.Add<Common::Exactly>(Kind::RightBrace).Condition("}");
    tokenizer.Add<Common::Exactly>(Kind::Dot).Condition(".");
    auto& root = tokenizer.Syntax();
    root.SetScope(Scope::Any, root);
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::Open, Rule::End});
    root.Set(Rule::PopScope, Kind::Unknown).Next({Rule::Open, Rule::End});
    root.Set(Rule::Open, Kind::LeftBrace).Open(Scope::Block);
    root.Set(Rule::End, Kind::Eof).Eof();
    auto& block = tokenizer.CreateSyntax();
    root.SetScope(Scope::Block, block);
    // This scope needs no pop-scope rule, because the inner scope's closing brace leaves both
    // scopes together and the walk never comes back here.
    block.Set(Rule::Start, Kind::Unknown).Next({Rule::Open});
    block.Set(Rule::Open, Kind::LeftBrace).Open(Scope::Inner);
    auto& inner = tokenizer.CreateSyntax();
    // All scopes are registered on the root, also this one, which is opened from the block's
    // table.
    root.SetScope(Scope::Inner, inner);
    inner.Set(Rule::Start, Kind::Unknown).Next({Rule::Close, Rule::Dot, Rule::End});
    inner.Set(Rule::End, Kind::Eof).Eof();
    // Closes both scopes at once, continuing in the root's pop-scope rule.
    inner.Set(Rule::Close, Kind::RightBrace).Close({Scope::Inner, Scope::Block});
    // Closes the wrong scope first.
    inner.Set(Rule::Dot, Kind::Dot).Close({Scope::Block});

    // The first two braces open Block and Inner, and the third token closes both. The walk is then
    // back in the root, so the fourth token has depth 1 again and the same round repeats up to the
    // end of file.
    Checked checked = Check(tokenizer, "{{}{{}");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    EXPECT_EQ(checked.tokens[1].Depth, 2);
    EXPECT_EQ(checked.tokens[2].Depth, 3);
    EXPECT_EQ(checked.tokens[2].Scope(), "Inner       ");
    EXPECT_EQ(checked.tokens[3].Depth, 1);

    // Inner's End rule fits the end-of-file token, but three scopes are still open, and the
    // message names the innermost one and that depth.
    checked = Check(tokenizer, "{{");
    ASSERT_TRUE(checked.error.has_value());
    EXPECT_EQ(checked.error->Code, Common::ErrorCode::UnexpectedEndOfFile);
    EXPECT_EQ(Message(checked), "Need more tokens for rule \"End\" Inner 3");

    checked = Check(tokenizer, "{{.");
    ASSERT_TRUE(checked.error.has_value());
    EXPECT_EQ(checked.error->Code, Common::ErrorCode::UnevenScope);
    EXPECT_EQ(Message(checked), "Close scope \"Block\" but \"Inner\" expected. Current rule is Inner.Dot.");
}

TEST(SyntaxTest, EveryFailureHasItsExactMessage) {
    struct Case {
        const char* text;
        Common::ErrorCode code;
        std::string message;
        // This is not the zero-based index of the offending token: in "a }" the brace is token 1
        // and the value is 2.
        int32_t tokenIndex;
    };
    // The expected lists in these messages name token kinds, not rules, in the order of the next
    // list: Rule::Open shows up as LeftBrace and Rule::End as Eof. The "7" fails because it stands
    // in a block, where numbers are limited to the digits 0 to 3.
    const std::vector<Case> cases = {
        {"a }", Common::ErrorCode::NoRule,
         "Unexpected symbol!\n║ Line: 'a }\n║         ↑\n║ When checking rule \"Any.Word\" got \"RightBrace\" that not "
         "expected!\n║ Expected tokens: [Word, Number, String, NewLine, LeftBrace, Eof]",
         2},
        // A CR LF break has offset -1: no blanks before the marker, and its line is the empty one after it. The
        // dot was glued to the number before it, so the break is token 1.
        {"1.\r\n", Common::ErrorCode::NoRule,
         "Unexpected symbol!\n║ Line: '\n║       ↑\n║ When checking rule \"Any.Dot\" got \"NewLine\" that not "
         "expected!\n║ Expected tokens: [Number]",
         2},
        {"{ 7 }", Common::ErrorCode::RefactoringError,
         "Number: Need to be refactored to [Number], but do not expected symbol \"7\", got Number", 2},
        {"a\n{ b", Common::ErrorCode::UnexpectedEndOfFile, "Need more tokens for rule \"End\" Block 2", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Mini::Tokenizer tokenizer;
        const Checked checked = Check(tokenizer, c.text);
        ASSERT_TRUE(checked.error.has_value());
        EXPECT_EQ(checked.error->Code, c.code);
        EXPECT_EQ(Message(checked), c.message);
        EXPECT_EQ(checked.error->Position.TokenIndex, c.tokenIndex);
    }
}

TEST(SyntaxTest, MissingRulesAndWrongTokensFailWithTheirMessages) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::Contains>(Kind::Word).Condition("ab");
    tokenizer.Add<Common::Exactly>(Kind::LeftBrace).Condition("{");
    auto& root = tokenizer.Syntax();
    root.SetScope(Scope::Any, root);
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::Word, Rule::Open});
    root.Set(Rule::Word, Kind::Word).Next({Rule::Number});
    root.Set(Rule::Open, Kind::LeftBrace).Open(Scope::Block);
    auto& block = tokenizer.CreateSyntax();
    root.SetScope(Scope::Block, block);
    // The block's start rule wants a word, but the opened scope's first rule is not chosen by the token.
    block.Set(Rule::Start, Kind::Word);

    // The word itself is accepted. The failure comes when the walk looks for what may follow and
    // finds that Number, the one name listed, has no rule in this table.
    Checked checked = Check(tokenizer, "a");
    ASSERT_TRUE(checked.error.has_value());
    EXPECT_EQ(checked.error->Code, Common::ErrorCode::NoRule);
    EXPECT_EQ(Message(checked), "Rule \"Any.Number\" was not found!. Current rule is Any.Word.");

    // The first brace opens Block and the second meets its start rule, which is entered without a
    // choice. The mismatch is therefore reported as a wrong token with its own code, not as
    // NoRule.
    checked = Check(tokenizer, "{{");
    ASSERT_TRUE(checked.error.has_value());
    EXPECT_EQ(checked.error->Code, Common::ErrorCode::CurrentTokensAreNotRight);
    EXPECT_EQ(Message(checked), "Rule:Block.Open Word expected, got LeftBrace");

    EXPECT_THROW(root.SetScope(Scope::Block, block), Platform::Exception);
    // EXPECT_THROW checks the type alone, so the call is repeated to read the text. Should nothing
    // be thrown, the line above has already failed.
    try {
        root.SetScope(Scope::Block, block);
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "Already contains Block child!");
    }
}

// Each case plants one fault in a grammar whose root is already registered, then checks an empty
// list. The end-of-file token added to that list is what lets the walk start and reach the fault.
TEST(SyntaxTest, GrammarFaultsReachTheCallerAsProjectExceptions) {
    struct Case {
        const char* name;
        std::function<void(Mini::Bare&)> grammar;
        std::string what;
    };
    const std::vector<Case> cases = {
        {"closing the bottom scope",
         [](Mini::Bare& t) { t.Syntax().Set(Rule::Start, Kind::Unknown).Close({Scope::Any}); },
         "Can't close scope Any: it is the bottom of the stack"},
        {"opening a scope without a table",
         [](Mini::Bare& t) { t.Syntax().Set(Rule::Start, Kind::Unknown).Open(Scope::Inner); },
         "No syntax table for scope Inner"},
        {"gluing the first token, which has none before it",
         [](Mini::Bare& t) {
             // The added end-of-file token is the first in the list, so a glued rule that takes
             // Eof meets a token with nothing before it.
             t.Syntax().Set(Rule::Start, Kind::Unknown).Next(Rule::Dot);
             t.Syntax().Set(Rule::Dot, Kind::Eof).IsConcat = true;
         },
         "The first token has no token before it to be glued to"},
        {"a scope kind out of range",
         [](Mini::Bare& t) {
             t.Syntax().Set(Rule::Start, Kind::Unknown).ScopeKind = static_cast<Common::ScopeKind>(7);
         },
         "Scope kind 7 of rule Start is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mini::Bare tokenizer;
        tokenizer.Syntax().SetScope(Scope::Any, tokenizer.Syntax());
        c.grammar(tokenizer);
        try {
            // A grammar fault throws; a syntax failure would come back in the result instead.
            const auto checked = tokenizer.SyntaxCheck("", {});
            // Tells the two wrong outcomes apart: the fault passed unnoticed, or it was reported
            // as if the text were to blame.
            ADD_FAILURE() << (checked.Ok() ? "no exception" : "a syntax failure: " + checked.Error->Message);
        } catch (const Platform::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.what);
        }
    }
}

TEST(SyntaxTest, ListingAroundTheMarkAndFormattedMessages) {
    Common::TokenList<Kind> tokens;
    for (int32_t i = 0; i < 100; ++i) {
        Common::Token<Kind> token(std::string("t").append(std::to_string(i)), Kind::Word, i, 1, i, "Any");
        token.Depth = 1;
        tokens.Add(std::move(token));
    }
    // The mark at 30 shows ten tokens on either side, 20 to 40, while the heading still counts all
    // 100. The message is split at its "║": the part before it stands on the marked line and the
    // rest follows after three tabs.
    const std::string dump = Common::DebugUtils::PrintTokens("H", tokens, 30, "a║b");
    EXPECT_EQ(dump.rfind("HTokens:100\n1:20\tt20\t\tAny          Word\n", 0), 0u);
    EXPECT_NE(dump.find("1:30\tt30\t\tAny          Word\t<--- a\t\t\t║b\n"), std::string::npos);
    EXPECT_NE(dump.find("1:40\t"), std::string::npos);
    EXPECT_EQ(dump.find("1:41\t"), std::string::npos);
    EXPECT_EQ(dump.find("1:19\t"), std::string::npos);

    // Depth dots and the tab widths.
    Common::TokenList<Kind> deep;
    // A depth of 3 prints two dots, one for each level above the first. The tabs after a value
    // shrink as it gets longer: "t20" had two, these 12 letters behind their dots get one, and the
    // 24 letters of the next token get none.
    Common::Token<Kind> token(std::string(12, 'x'), Kind::Word, 0, 1, 0, "Block");
    token.Depth = 3;
    deep.Add(std::move(token));
    deep.Add(Common::Token<Kind>(std::string(24, 'y'), Kind::Word, 0, 1, 0, "Block"));
    deep.Add(Common::Token<Kind>("EOF", Kind::Eof, 0, -4, -1, "NONE"));
    // A mark of -2 points at no token, so no line carries an arrow, yet the tokens near the start
    // are still listed. The end-of-file token is counted in the 3 but has no line.
    EXPECT_EQ(Common::DebugUtils::PrintTokens("", deep, -2, ""), "Tokens:3\n1:0\t. . " + std::string(12, 'x') +
                                                                     "\tBlock        Word\n1:1\t" +
                                                                     std::string(24, 'y') + "Block        Word\n");
    EXPECT_EQ(Common::DebugUtils::FormatMessage("║ a\n║ b"), "\t\t\t║ a\n\t\t\t║ b");
}

TEST(SyntaxTest, MergedTokensStayWhereTheyAre) {
    Mini::Tokenizer tokenizer;
    Checked checked = Check(tokenizer, "a 1.5 b");
    ASSERT_FALSE(checked.error.has_value());
    // Pointers are taken to a glued token and to the one after it. If the list kept its tokens in
    // a plain std::vector, the thousand additions below would move them and leave both pointers
    // dangling.
    const Common::Token<Kind>* merged = &checked.tokens[1];
    const Common::Token<Kind>* last = &checked.tokens[2];
    // A later change of the list leaves the tokens where they are.
    for (int i = 0; i < 1000; ++i) checked.tokens.Add(Common::Token<Kind>("z", Kind::Word, 0, 1, 0, "Any"));
    EXPECT_EQ(&checked.tokens[1], merged);
    EXPECT_EQ(&checked.tokens[2], last);
    EXPECT_EQ(merged->Value, "1.5");
}

// The walk keeps what it chose for each kind; a table changed between checks is followed all the same.
TEST(SyntaxTest, ChoicesFollowTablesChangedBetweenChecks) {
    Mini::Bare tokenizer;
    tokenizer.Add<Common::Contains>(Kind::Word).Condition("ab");
    tokenizer.Add<Common::Contains>(Kind::Number).Condition("12");
    auto& root = tokenizer.Syntax();
    root.SetScope(Scope::Any, root);
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::Word, Rule::End});
    root.Set(Rule::Word, Kind::Word).Next(Rule::End);
    root.Set(Rule::End, Kind::Eof).Eof();
    // Both a word and a number are tried before the table changes, so an accepted and a refused
    // choice have been made and either would show if it were wrongly reused.
    EXPECT_FALSE(Check(tokenizer, "a").error.has_value());
    EXPECT_TRUE(Check(tokenizer, "1").error.has_value());

    // The same rule name now takes numbers: a rule set anew in the table.
    root.Set(Rule::Word, Kind::Number).Next(Rule::End);
    EXPECT_FALSE(Check(tokenizer, "1").error.has_value());
    EXPECT_TRUE(Check(tokenizer, "a").error.has_value());

    // A next list changed, and a name that was missing set later.
    root.Set(Rule::Start, Kind::Unknown).Next({Rule::Number, Rule::End});
    Checked missing = Check(tokenizer, "a");
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_NE(missing.error->Message.find("Rule \"Any.Number\" was not found!"), std::string::npos);
    // Adding the missing rule is enough: the start rule is not set again, and the same text that
    // just failed must pass.
    root.Set(Rule::Number, Kind::Word).Next(Rule::End);
    EXPECT_FALSE(Check(tokenizer, "a").error.has_value());
    // This changes the next list of the existing rule object instead of setting a new rule. Next
    // replaces the list and does not add to it, so Number is gone and the word is refused.
    root.Rules.at(Rule::Start)->Next({Rule::End});
    EXPECT_TRUE(Check(tokenizer, "a").error.has_value());
}

} // namespace

} // namespace SyntaxTest
