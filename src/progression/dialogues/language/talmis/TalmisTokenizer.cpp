/*
 * Splits script text into tokens by an ordered table of rules and joins the scope tables into one
 * root table. The constructor does both once, the token rules first. The kinds given here are
 * coarse: the four condition words share one kind, as do the comparison and arithmetic signs, and
 * the syntax tables narrow them later by their text. A new sign may therefore need a row here and
 * a literal there. OnCloseText works later, as a callback of the text scope, on tokens already
 * read.
 */
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"

#include "platform/core/Exception.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Talmis {

namespace {

using Common::TokenRule;

// Tells how a row's literal is read: as fixed text for Exactly and ToEndOfLine, as a set of
// characters for Contains, as the mark on both ends for Brace. Any does not use it.
enum class Form { Exactly, Contains, ToEndOfLine, Brace, Any };
enum class Note { None, Skip, NewLine };

struct TokenRow {
    Form form;
    std::string_view literal;
    Token kind;
    Note note = Note::None;
};

// The token table in the order its rules are tried: the first that matches wins, so every literal stands
// before its prefixes.
constexpr TokenRow TokenRows[] = {
    {Form::ToEndOfLine, "//", Token::Comment, Note::Skip},
    {Form::Exactly, "##", Token::ScopeOperator},
    {Form::Exactly, "===", Token::NodeEnd},
    {Form::Exactly, "-|", Token::GotoOperator},
    {Form::Exactly, "->", Token::ReplyOperator},
    {Form::Exactly, "~if", Token::ConditionOperator},
    {Form::Exactly, "~unless", Token::ConditionOperator},
    {Form::Exactly, "~!if", Token::ConditionOperator},
    {Form::Exactly, "~!unless", Token::ConditionOperator},
    {Form::Exactly, "~elif", Token::ElseIfConditionOperator},
    {Form::Exactly, "~else", Token::ElseConditionOperator},
    {Form::Exactly, "~end", Token::CloseConditionOperator},
    {Form::Exactly, "~", Token::ExpressionOperator},
    {Form::Exactly, "#", Token::TagIdentifier},
    {Form::Exactly, "$", Token::LocalizationIdentifier},
    {Form::Exactly, ":", Token::ParameterIdentifier},
    {Form::Exactly, ".", Token::Dot},
    {Form::Exactly, "<=", Token::Operator},
    {Form::Exactly, "<", Token::Operator},
    {Form::Exactly, ">=", Token::Operator},
    {Form::Exactly, ">", Token::Operator},
    {Form::Exactly, "==", Token::Operator},
    {Form::Exactly, "!=", Token::Operator},
    {Form::Exactly, "&&", Token::Operator},
    {Form::Exactly, "||", Token::Operator},
    {Form::Exactly, "|", Token::ReplyGotoOperator},
    {Form::Exactly, "!", Token::Operator},
    {Form::Exactly, "+=", Token::Assign},
    {Form::Exactly, "-=", Token::Assign},
    {Form::Exactly, "*=", Token::Assign},
    {Form::Exactly, "/=", Token::Assign},
    {Form::Exactly, "%=", Token::Assign},
    {Form::Exactly, "^", Token::Operator},
    {Form::Exactly, "*", Token::Operator},
    {Form::Exactly, "/", Token::Operator},
    {Form::Exactly, "%", Token::Operator},
    {Form::Exactly, "+", Token::Operator},
    {Form::Exactly, "-", Token::Operator},
    {Form::Exactly, "=", Token::Assign},
    {Form::Exactly, ",", Token::Comma},
    {Form::Brace, "\"", Token::String},
    {Form::Exactly, "(", Token::LeftParenthesis},
    {Form::Exactly, ")", Token::RightParenthesis},
    {Form::Exactly, "{", Token::LeftCurlyBracket},
    {Form::Exactly, "}", Token::RightCurlyBracket},
    // The first set holds the line feed too, so the second never wins; a lone carriage return breaks a line.
    {Form::Contains, "\r\n", Token::NewLine, Note::NewLine},
    {Form::Contains, "\n", Token::NewLine, Note::NewLine},
    {Form::Contains, TalmisLanguage::Space, Token::Whitespace, Note::Skip},
    {Form::Contains, TalmisLanguage::Number, Token::Number},
    {Form::Contains, TalmisLanguage::Alphabet, Token::Identifier},
    // Everything no other rule takes, up to the next of its stops.
    {Form::Any, "", Token::Text},
};

// Where the catch-all text stops, in the order they are tried.
constexpr std::string_view TextStops[] = {"//", "->", "-|", "~", "#", "$", "|", "\n"};

std::shared_ptr<TokenRule<Token>> MakeRule(const TokenRow& row) {
    std::shared_ptr<TokenRule<Token>> rule;
    switch (row.form) {
    case Form::Exactly:
        rule = std::make_shared<Common::Exactly<Token>>(row.kind);
        break;
    case Form::Contains:
        rule = std::make_shared<Common::Contains<Token>>(row.kind);
        break;
    case Form::ToEndOfLine:
        rule = std::make_shared<Common::ToEndOfLine<Token>>(row.kind);
        break;
    case Form::Brace: {
        auto brace = std::make_shared<Common::Brace<Token>>(row.kind);
        brace->Left(std::string(row.literal)).Right(std::string(row.literal));
        rule = brace;
        break;
    }
    case Form::Any: {
        auto any = std::make_shared<Common::Any<Token>>(row.kind);
        // A character that no earlier rule takes starts a Text token, which then runs on through
        // ordinary words and blanks up to a stop. The stops are marks that must stay tokens of
        // their own, such as "~" for an expression or "|" for a reply's target.
        for (const std::string_view stop : TextStops) {
            auto until = std::make_shared<Common::Exactly<Token>>(Token::Comment);
            until->Condition(std::string(stop));
            any->Until(until);
        }
        rule = any;
        break;
    }
    }
    // Brace has its literal in Left and Right, and Any ends by its stops, so neither gets a
    // condition.
    if (row.form != Form::Brace && row.form != Form::Any) rule->Condition(std::string(row.literal));
    if (row.note == Note::Skip) rule->Skip();
    // The token's value becomes "NL" whichever break characters were read.
    if (row.note == Note::NewLine) rule->Replace("NL");
    return rule;
}

} // namespace

TalmisTokenizer::TalmisTokenizer() : Tokenizer(std::make_shared<TalmisLanguage>()) {
    BuildTokenTable();
    auto& root = Begin();
    // The root is registered on itself under Scope::Any. The tables name each other by scope, not
    // by reference, so scopes can open one another in a circle, as Expression and Method do. A
    // scope used in an Open needs its entry here.
    root.SetScope(Scope::Any, root);
    root.SetScope(Scope::ScopeHeader, BuildScopeHeader());
    root.SetScope(Scope::Node, BuildNode());
    root.SetScope(Scope::NodeHeader, BuildNodeHeader());
    root.SetScope(Scope::NodeBody, BuildNodeBody());
    root.SetScope(Scope::Reply, BuildReply());
    root.SetScope(Scope::ReplyOneLine, BuildReplyOneLine());
    root.SetScope(Scope::FastReply, BuildFastReply());
    root.SetScope(Scope::ReplyMultiline, BuildReplyMultiline());
    root.SetScope(Scope::ReplyMultilineBlock, BuildReplyMultilineBlock());
    root.SetScope(Scope::Expression, BuildExpression());
    root.SetScope(Scope::Condition, BuildConditionSyntax());
    root.SetScope(Scope::ConditionExpression, BuildConditionExpression());
    root.SetScope(Scope::ConditionBlock, BuildConditionBlock());
    root.SetScope(Scope::Tag, BuildTag());
    root.SetScope(Scope::Localization, BuildLocalization());
    root.SetScope(Scope::InlineExpression, BuildInlineExpression());
    root.SetScope(Scope::Text, BuildText());
    root.SetScope(Scope::Parentesis, BuildParenthesisSyntax());
    root.SetScope(Scope::Method, BuildMethodSyntax());
}

void TalmisTokenizer::BuildTokenTable() {
    for (const TokenRow& row : TokenRows) Table().Add(MakeRule(row));
}

void TalmisTokenizer::OnCloseText(Cursor& cursor) {
    static constexpr int32_t Limit = 9;
    const auto& tokens = cursor.Tokens;
    int32_t counted = 0;
    // Counts back from the token before the current one; the index is tested first, so a run at
    // the very start of the list ends at 0. With Index 5 and Text at 2, 3 and 4, counted becomes
    // 3, first is token 2 and last is token 4.
    while (counted < Limit && cursor.Index - counted - 1 >= 0 && tokens[cursor.Index - counted - 1].Type == Token::Text)
        ++counted;
    // A single word has nothing to be joined with and keeps its value and bounds.
    if (counted < 2) return;

    // Both references point into cursor.Tokens, so they are used up before RemoveBefore changes
    // the list.
    Common::Token<Token>& first = cursor.Tokens[cursor.Index - counted];
    const Common::Token<Token>& last = tokens[cursor.Index - 1];
    const std::string_view text = cursor.Text;
    // The text runs up to the current token, so blanks in front of it are kept: "You have ~{gold}"
    // gives "You have " with its last blank.
    std::size_t end = cursor.Current->ByteIndex;
    // Bytes, not positions: positions count UTF-16 units.
    if (first.ByteIndex > last.ByteEnd || last.ByteEnd > end || end > text.size())
        throw Platform::Exception("The tokens do not belong to the text they are checked with");
    // Only blanks and a comment can stand between the last word and the token that ends the text.
    const std::size_t comment = text.substr(last.ByteEnd, end - last.ByteEnd).find("//");
    // The position found counts from last.ByteEnd, which is added back. For "big deal // note" the
    // last word ends at 8 and the comment is found at 1, so end becomes 9.
    if (comment != std::string_view::npos) end = last.ByteEnd + comment;
    // Copies from the script itself, which brings back the blanks that the token table skipped
    // between the words.
    first.Value.assign(text.substr(first.ByteIndex, end - first.ByteIndex));
    first.ByteEnd = end;
    // The first token now holds the whole run, so the other counted - 1 tokens before the current
    // one go.
    cursor.RemoveBefore(counted - 1);
}

} // namespace Orvantis::Languages::Talmis
