// The syntax tables of the script's scopes, one building operation per table, one statement per row:
// the rule, the kind it accepts, whether it stays on its token, its effects and its next rules in order.

#include "progression/dialogues/language/talmis/TalmisTokenizer.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvantis::Languages::Talmis {

namespace {

using R = Rule;
using K = Token;
using S = Scope;
using Rules = std::vector<Rule>;

// What may stand in a node body (and in a part of a condition block).
const Rules L17 = {R::NewLine,
                   R::Text,
                   R::Number,
                   R::TextFromIdentifier,
                   R::TextFromOperator,
                   R::TextFromAssign,
                   R::OpenBracket,
                   R::Comma,
                   R::Reply,
                   R::ReplyFast,
                   R::NodeEnd,
                   R::Tag,
                   R::Localization,
                   R::ElseCondition,
                   R::OpenElseCondition,
                   R::OpenCondition,
                   R::InlineExpression};

// What may go on in a run of text.
const Rules L11 = {R::Text,
                   R::Number,
                   R::Dot,
                   R::Comma,
                   R::TextFromIdentifier,
                   R::TextFromAssign,
                   R::TextFromOperator,
                   R::InlineExpression,
                   R::Localization,
                   R::OpenBracket,
                   R::Close};

// What may stand in the body of a multi-line reply.
const Rules L12 = {R::NewLine,          R::Text,           R::Number,           R::TextFromIdentifier,
                   R::TextFromOperator, R::TextFromAssign, R::OpenBracket,      R::Tag,
                   R::Localization,     R::OpenCondition,  R::InlineExpression, R::Close};

// Re-typing by the token's text: the first literal that begins it gives its kind.
std::vector<std::shared_ptr<Common::TokenRule<Token>>>
Literals(std::initializer_list<std::pair<std::string_view, Token>> literals) {
    // The rules keep the order of the list, which decides between a literal and its own prefix:
    // with ">=" before ">", the token ">=" becomes GreaterEqual, while the other way round ">"
    // would already begin it and give Greater. A new literal goes above any shorter one that
    // begins it.
    std::vector<std::shared_ptr<Common::TokenRule<Token>>> rules;
    for (const auto& [literal, kind] : literals) {
        auto rule = std::make_shared<Common::Exactly<Token>>(kind);
        rule->Condition(std::string(literal));
        rules.push_back(std::move(rule));
    }
    return rules;
}

// A tag and a localization key are alike: the mark, then a name or a number of the mark's kind, and a dot
// ends the name.
void FillKey(TalmisTokenizer::SyntaxTableType& t, Token mark, Scope scope) {
    // "#shop" becomes two tokens of kind TagIdentifier, the mark and the name. The scope closes on
    // the first name or number, so in "#shop.open" the dot is left to the scope that opened the
    // key.
    t.Set(R::Begin, mark).Next({R::Identifier, R::Number});
    t.Set(R::Identifier, K::Identifier).Replace(mark).Close({scope});
    t.Set(R::Number, K::Number).Replace(mark).Close({scope});
}

} // namespace

// The top level of a script. This builder fills Syntax() itself; the others fill a table from
// CreateSyntax(), which the constructor registers on this one by scope.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::Begin() {
    auto& t = Syntax();
    t.Set(R::Begin, K::Any).Next({R::NewLine, R::ScopeOperator, R::Node});
    t.Set(R::Back, K::Any).Next({R::NewLine, R::ScopeOperator, R::Node, R::Eof});
    t.Set(R::NewLine, K::NewLine).Next({R::NewLine, R::ScopeOperator, R::Node, R::Eof});
    t.Set(R::ScopeOperator, K::ScopeOperator).Unshift().Open(S::ScopeHeader);
    // Operator is the kind of many signs, so the literal list lets in "==". The token stays
    // current because BuildNode and then BuildNodeHeader start on it; it becomes NodeOperator in
    // the header.
    t.Set(R::Node, K::Operator).Unshift().Refactor(Literals({{"==", K::Operator}})).Open(S::Node);
    t.Set(R::Eof, K::Eof).Eof();
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildScopeHeader() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::ScopeOperator).Next(R::ScopeIdentifier);
    t.Set(R::ScopeIdentifier, K::Identifier).Replace(K::ScopeIdentifier).Next({R::NewLine, R::Dot});
    // Names and dots take turns, so "## town.market" passes at any depth, but a header cannot end
    // on a dot. The dot gets the name's kind, which leaves one run of ScopeIdentifier tokens
    // behind "##".
    t.Set(R::Dot, K::Dot).Replace(K::ScopeIdentifier).Next(R::Identifier);
    t.Set(R::Identifier, K::Identifier).Replace(K::ScopeIdentifier).Next({R::NewLine, R::Dot});
    t.Set(R::NewLine, K::NewLine).Unshift().Close({S::ScopeHeader});
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildNode() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Operator).Unshift().Open(S::NodeHeader);
    // Back serves two returns: NodeHeader comes back to a line break, NodeBody to the "===" that
    // it left for this scope.
    t.Set(R::Back, K::Any).Next({R::NewLine, R::NodeEnd});
    // Open accepts any kind, so NodeEnd has to be tried before it; a node without lines then
    // closes without opening a body.
    t.Set(R::NewLine, K::NewLine).Next({R::NodeEnd, R::Open});
    t.Set(R::NodeEnd, K::NodeEnd).Close({S::Node});
    t.Set(R::Open, K::Any).Open(S::NodeBody);
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildNodeHeader() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Operator).Replace(K::NodeOperator).Next(R::Identifier);
    t.Set(R::Identifier, K::Identifier).Replace(K::NodeIdentifier).Next(R::NodeEnd);
    // The closing "==" arrives as an Operator like the opening one and is told apart by its place
    // after the name: "== start ==" ends up as NodeOperator, NodeIdentifier, NodeEnd.
    t.Set(R::NodeEnd, K::Operator).Refactor(Literals({{"==", K::NodeEnd}})).Close({S::NodeHeader});
    return t;
}

// The same body serves a node and the branches of a condition block. Most statements open a scope
// of their own on the current token, and Back offers the full list again when that scope is done.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildNodeBody() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Any).Next(L17);
    t.Set(R::Back, K::Any).Next(L17);
    // "~end" only at the start of a line: it is listed only after a line break.
    t.Set(R::NewLine, K::NewLine).Next(L17, {R::CloseCondition});
    t.Set(R::OpenBracket, K::LeftParenthesis).Unshift().Open(S::Text);
    t.Set(R::TextFromOperator, K::Operator).Unshift().Open(S::Text);
    t.Set(R::TextFromAssign, K::Assign).Unshift().Open(S::Text);
    t.Set(R::TextFromIdentifier, K::Identifier).Unshift().Open(S::Text);
    t.Set(R::Number, K::Number).Unshift().Open(S::Text);
    t.Set(R::Comma, K::Comma).Unshift().Open(S::Text);
    t.Set(R::Text, K::Text).Unshift().Open(S::Text);
    t.Set(R::InlineExpression, K::ExpressionOperator).Unshift().Open(S::InlineExpression);
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ConditionBlock);
    t.Set(R::Reply, K::ReplyOperator).Unshift().Open(S::Reply);
    t.Set(R::ReplyFast, K::GotoOperator).Unshift().Open(S::FastReply);
    t.Set(R::Tag, K::TagIdentifier).Unshift().Open(S::Tag);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization);
    // The closing rules leave their token to whoever opened the body: Node takes "===",
    // ConditionBlock takes "~end", "~else" and "~elif". Neither lists the other's tokens, so "==="
    // inside an unfinished condition is refused, and so is "~else" in a plain node body.
    t.Set(R::NodeEnd, K::NodeEnd).Unshift().Close({S::NodeBody});
    t.Set(R::CloseCondition, K::CloseConditionOperator).Unshift().Close({S::NodeBody});
    t.Set(R::ElseCondition, K::ElseConditionOperator).Unshift().Close({S::NodeBody});
    t.Set(R::OpenElseCondition, K::ElseIfConditionOperator).Unshift().Close({S::NodeBody});
    return t;
}

// The form of a reply is known once its text has ended: "-> Buy | shop" goes on in ReplyOneLine,
// while a line break or a condition right behind "Buy" leads to ReplyMultiline.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildReply() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::ReplyOperator)
        .Next({R::Text, R::Number, R::TextFromIdentifier, R::TextFromAssign, R::TextFromOperator, R::InlineExpression});
    t.Set(R::TextFromOperator, K::Operator).Unshift().Open(S::Text);
    t.Set(R::TextFromAssign, K::Assign).Unshift().Open(S::Text);
    t.Set(R::TextFromIdentifier, K::Identifier).Unshift().Open(S::Text);
    t.Set(R::Number, K::Number).Unshift().Open(S::Text);
    t.Set(R::Text, K::Text).Unshift().Open(S::Text);
    // Text even when it starts with an inline expression.
    t.Set(R::InlineExpression, K::ExpressionOperator).Unshift().Open(S::Text);
    // No text rule is listed, so the reply's words must be read in a single Text scope. If a
    // leading "~" opened InlineExpression directly, "-> ~{gold} coins | shop" would return here on
    // "coins" and find no rule for it.
    t.Set(R::Back, K::Any).Next({R::ReplyGotoOperator, R::OpenCondition, R::Multiline});
    t.Set(R::ReplyGotoOperator, K::ReplyGotoOperator).Unshift().Open(S::ReplyOneLine);
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ReplyMultiline);
    t.Set(R::Multiline, K::NewLine).Unshift().Open(S::ReplyMultiline);
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildReplyOneLine() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::ReplyGotoOperator).Next(R::ReplyGotoIdentifier);
    t.Set(R::ReplyGotoIdentifier, K::Identifier)
        .Replace(K::ReplyGotoIdentifier)
        .Next({R::Close, R::OpenCondition, R::Tag, R::Localization});
    // OpenCondition is left out, so a condition stands directly behind the target and just once,
    // while tags and localization keys may repeat in either order.
    t.Set(R::Back, K::Any).Next({R::Close, R::Tag, R::Localization});
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ConditionExpression);
    t.Set(R::Tag, K::TagIdentifier).Unshift().Open(S::Tag);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization);
    // Both scopes must close together. Were Reply left open, its Back would take the same line
    // break for Multiline and start a body.
    t.Set(R::Close, K::NewLine).Unshift().Close({S::ReplyOneLine, S::Reply});
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildFastReply() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::GotoOperator).Next(R::ReplyGotoIdentifier);
    t.Set(R::ReplyGotoIdentifier, K::Identifier)
        .Replace(K::ReplyGotoIdentifier)
        .Next({R::NewLine, R::OpenCondition, R::Tag, R::Localization});
    // The line break is left for NodeBody. If it were taken here, a "~end" on the next line would
    // meet NodeBody's Back, whose list has no CloseCondition.
    t.Set(R::NewLine, K::NewLine).Unshift().Close({S::FastReply});
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ConditionExpression);
    t.Set(R::Tag, K::TagIdentifier).Unshift().Open(S::Tag);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization);
    t.Set(R::Back, K::Any).Next({R::NewLine, R::Tag, R::Localization});
    return t;
}

// Covers what stands between a reply's text and its body. In "-> Buy ~if (rich) #deal" the scope
// opens on "~if", returns through Back for the tag and again for the line break that opens the
// body.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildReplyMultiline() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Any).Next({R::NewLine, R::OpenCondition});
    // The line break that opens the body stays in the list as the body's mark.
    t.Set(R::NewLine, K::NewLine).Replace(K::ReplyMultiline).Open(S::ReplyMultilineBlock);
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ConditionExpression);
    // Tags and keys only after a condition.
    t.Set(R::Back, K::Any).Next({R::Tag, R::Localization, R::NewLine});
    t.Set(R::Tag, K::TagIdentifier).Unshift().Open(S::Tag);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization);
    return t;
}

// L12 lists neither Reply nor NodeEnd, so at this level the body has to end with "-| target"
// before a new "->" or "===". In NodeBody the same "-|" opens a FastReply instead.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildReplyMultilineBlock() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Any).Next(L12);
    t.Set(R::Back, K::Any).Next(L12);
    t.Set(R::NewLine, K::NewLine).Next(L12);
    t.Set(R::OpenBracket, K::LeftParenthesis).Unshift().Open(S::Text);
    t.Set(R::TextFromOperator, K::Operator).Unshift().Open(S::Text);
    t.Set(R::TextFromAssign, K::Assign).Unshift().Open(S::Text);
    t.Set(R::TextFromIdentifier, K::Identifier).Unshift().Open(S::Text);
    t.Set(R::Number, K::Number).Unshift().Open(S::Text);
    t.Set(R::Text, K::Text).Unshift().Open(S::Text);
    t.Set(R::InlineExpression, K::ExpressionOperator).Unshift().Open(S::InlineExpression);
    t.Set(R::OpenCondition, K::ConditionOperator).Unshift().Open(S::ConditionBlock);
    t.Set(R::Tag, K::TagIdentifier).Unshift().Open(S::Tag);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization);
    // "-|" and the target end the body, and with it the reply.
    t.Set(R::Close, K::GotoOperator).Next(R::ReplyGotoIdentifier);
    // The scopes are closed from the innermost out. If ReplyMultiline stayed open, the line break
    // behind the target would match its Back and open a second body.
    t.Set(R::ReplyGotoIdentifier, K::Identifier)
        .Replace(K::ReplyGotoIdentifier)
        .Close({S::ReplyMultilineBlock, S::ReplyMultiline, S::Reply});
    return t;
}

// Checks which token may follow which and does not group by operator precedence. The opener
// decides which end is right: InlineExpression returns on "}", Condition and Parentesis on ")",
// Method on ")" or ",".
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildExpression() {
    auto& t = CreateSyntax();
    // CloseCondition is listed so that a call without arguments passes: in "f()" the expression
    // opens behind "(" and meets ")" at once.
    t.Set(R::Begin, K::Any).Next({R::Operator, R::Number, R::String, R::Identifier, R::OpenBracket, R::CloseCondition});
    t.Set(R::Back, K::Any).Next({R::Operator, R::Comma, R::CloseCondition, R::CloseMethod});
    // Assign covers "=" as well as "+=", "-=", "*=", "/=" and "%=". The name was read as an
    // Identifier and becomes a Variable when the sign behind it is seen. Operator may follow, so
    // "x = -1" passes.
    t.Set(R::VariableDeclaration, K::Assign)
        .Previous(K::Variable)
        .Next({R::Identifier, R::Operator, R::Number, R::String, R::OpenBracket});
    // No operator after an operator: a sign may only stand first.
    t.Set(R::Operator, K::Operator)
        .Refactor(Literals({{"==", K::EqualEqual},
                            {"||", K::Or},
                            {"&&", K::And},
                            {"!=", K::BangEqual},
                            {">=", K::GreaterEqual},
                            {">", K::Greater},
                            {"<=", K::LessEqual},
                            {"<", K::Less},
                            {"!", K::Bang},
                            {"*", K::Multiply},
                            {"/", K::Divide},
                            {"%", K::Modulus},
                            {"+", K::Plus},
                            {"-", K::Minus}}))
        .Next({R::Number, R::String, R::Identifier, R::OpenBracket});
    t.Set(R::Number, K::Number).Next({R::DotNumber, R::Operator, R::CloseCondition, R::CloseMethod, R::Comma});
    // Digits, "." and digits glue into one number.
    t.Set(R::DotNumber, K::Dot).Replace(K::Number).Next(R::ConcatNumber).IsConcat = true;
    // DotNumber is missing from this list, so a number holds one dot at most: "3.14" is joined
    // from "3", "." and "14", but "1.2.3" is refused at its second dot.
    t.Set(R::ConcatNumber, K::Number).Next({R::Operator, R::CloseCondition, R::CloseMethod, R::Comma}).IsConcat = true;
    t.Set(R::String, K::String).Next({R::Operator, R::CloseCondition, R::CloseMethod, R::Comma});
    // A name stays an Identifier until the next token shows its use: "(" makes it OpenMethod, "."
    // Object, an assignment Variable. In "shop.price(2)", "shop" becomes Object and "price"
    // OpenMethod.
    t.Set(R::Identifier, K::Identifier)
        .Next(
            {R::Operator, R::CloseCondition, R::CloseMethod, R::OpenMethod, R::Comma, R::VariableDeclaration, R::Dot});
    // The bracket stays current because the Parentesis table starts on it. The inner expression
    // begins afresh and may start with a sign, so "a && (!b)" passes where "a && !b" does not.
    t.Set(R::OpenBracket, K::LeftParenthesis).Unshift().Open(S::Parentesis);
    t.Set(R::OpenMethod, K::LeftParenthesis).Unshift().Previous(K::OpenMethod).Open(S::Method);
    // An expression ends at ")", "}" or "," without taking it.
    t.Set(R::CloseCondition, K::RightParenthesis).Unshift().Close({S::Expression});
    // Rule names are local to a table: CloseMethod takes "}" here, for the end of an inline
    // expression, and ")" in BuildMethodSyntax.
    t.Set(R::CloseMethod, K::RightCurlyBracket).Unshift().Close({S::Expression});
    // The comma is left for Method, which opens the next argument on it. The other openers do not
    // list it, so "(a, b)" outside a call is refused.
    t.Set(R::Comma, K::Comma).Unshift().Close({S::Expression});
    t.Set(R::Dot, K::Dot).Previous(K::Object).Next(R::Identifier);
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildConditionSyntax() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::LeftParenthesis).Open(S::Expression);
    t.Set(R::Back, K::RightParenthesis).Close({S::Condition});
    return t;
}

// The condition behind a reply or a jump: one bracketed expression and no "~end". The token table
// gives the four words the same kind, so without this re-typing "~unless" could not be told from
// "~if" by kind.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildConditionExpression() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::ConditionOperator)
        .Refactor(Literals({{"~if", K::ConditionOperator},
                            {"~unless", K::InvertConditionOperator},
                            {"~!if", K::LoudConditionOperator},
                            {"~!unless", K::InvertLoudConditionOperator}}))
        .Open(S::Condition);
    t.Set(R::Back, K::Any).Close({S::ConditionExpression});
    return t;
}

// Branches are NodeBody scopes, and NodeBody opens a ConditionBlock on "~if", so blocks nest to
// any depth, each taking its own "~end".
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildConditionBlock() {
    auto& t = CreateSyntax();
    // The loud forms are for replies and jumps only.
    t.Set(R::Begin, K::ConditionOperator)
        .Refactor(Literals({{"~if", K::ConditionOperator}, {"~unless", K::InvertConditionOperator}}))
        .Next(R::OpenCondition);
    t.Set(R::OpenCondition, K::LeftParenthesis).Open(S::Expression);
    // Shared by two returns: the expression comes back on ")", a branch on "~elif", "~else" or
    // "~end". The two sets do not overlap, so one list can hold both.
    t.Set(R::Back, K::Any).Next({R::CloseBracket, R::OpenElseCondition, R::ElseCondition, R::CloseCondition});
    t.Set(R::CloseBracket, K::RightParenthesis).Next(R::NewLine);
    // Unlike a bracketed head, "~else" does not ask for a line break first; the body's own list
    // has NewLine and takes it.
    t.Set(R::ElseCondition, K::ElseConditionOperator).Open(S::NodeBody);
    t.Set(R::OpenElseCondition, K::ElseIfConditionOperator).Next(R::OpenCondition);
    // "~end" is tried before Node, which accepts any kind, so an empty branch closes the block
    // without opening a body.
    t.Set(R::NewLine, K::NewLine).Next({R::CloseCondition, R::Node});
    t.Set(R::Node, K::Any).Open(S::NodeBody);
    t.Set(R::CloseCondition, K::CloseConditionOperator).Close({S::ConditionBlock});
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildTag() {
    auto& t = CreateSyntax();
    FillKey(t, K::TagIdentifier, S::Tag);
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildLocalization() {
    auto& t = CreateSyntax();
    FillKey(t, K::LocalizationIdentifier, S::Localization);
    return t;
}

TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildInlineExpression() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::ExpressionOperator).Next({R::Operator, R::Open});
    // In front of the bracket "!" becomes LoudOperator, as in "~!{gold}"; inside the brackets the
    // same sign becomes Bang.
    t.Set(R::Operator, K::Operator).Refactor(Literals({{"!", K::LoudOperator}})).Next(R::Open);
    t.Set(R::Open, K::LeftCurlyBracket).Open(S::Expression);
    t.Set(R::Back, K::RightCurlyBracket).Close({S::InlineExpression});
    return t;
}

// Signs, names, digits and dots are turned into Text because OnCloseText joins neighbours of that
// kind and stops at the first other one. Close stands last in L11: it accepts any kind and would
// cut the run at once if it were tried earlier.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildText() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::Any).Next(L11);
    t.Set(R::Back, K::Any).Next(L11);
    t.Set(R::TextFromOperator, K::Operator).Replace(K::Text).Next(L11);
    t.Set(R::OpenBracket, K::LeftParenthesis).Replace(K::Text).Next(L11);
    t.Set(R::TextFromAssign, K::Assign).Replace(K::Text).Next(L11);
    t.Set(R::TextFromIdentifier, K::Identifier).Replace(K::Text).Next(L11);
    t.Set(R::Number, K::Number).Replace(K::Text).Next(L11);
    t.Set(R::Dot, K::Dot).Replace(K::Text).Next(L11);
    t.Set(R::Comma, K::Comma).Replace(K::Text).Next(L11);
    t.Set(R::Text, K::Text).Next(L11);
    // The callback runs while "~" is the current token, so the words before it are joined apart
    // from those after it: "You have ~{gold} coins now" gives one text on each side of the
    // expression.
    t.Set(R::InlineExpression, K::ExpressionOperator).Unshift().Open(S::InlineExpression, &OnCloseText);
    t.Set(R::Localization, K::LocalizationIdentifier).Unshift().Open(S::Localization, &OnCloseText);
    // Any other token ends the text.
    t.Set(R::Close, K::Any).Close(&OnCloseText, {S::Text});
    return t;
}

// Expression and Parentesis open each other, so "((a))" nests by scope, and each level takes its
// own ")".
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildParenthesisSyntax() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::LeftParenthesis).Open(S::Expression);
    t.Set(R::Back, K::RightParenthesis).Close({S::Parentesis});
    return t;
}

// In "f(a, b)" the bracket opens an expression for a, which stops at the comma; Comma then opens
// one for b, which stops at ")" for CloseMethod.
TalmisTokenizer::SyntaxTableType& TalmisTokenizer::BuildMethodSyntax() {
    auto& t = CreateSyntax();
    t.Set(R::Begin, K::LeftParenthesis).Open(S::Expression);
    t.Set(R::Back, K::Any).Next({R::CloseMethod, R::Comma});
    t.Set(R::Comma, K::Comma).Open(S::Expression);
    t.Set(R::CloseMethod, K::RightParenthesis).Close({S::Method});
    return t;
}

} // namespace Orvantis::Languages::Talmis
