/*
 * Turns one script's token list into a tree of statements by recursive descent, looking at the
 * current token to choose a rule. Top-level declarations lead to node bodies, and those to
 * expressions, which descend from assignment through the binary levels to single operands. The
 * rules share one cursor and one nesting count. Nodes are made in the token list's arena and point
 * at its tokens, so the finished tree takes the list with it. Some errors are only reported and
 * the parse goes on; others throw and leave the cursor where it stopped.
 */
#include "progression/dialogues/language/talmis/TalmisParser.h"

#include "progression/dialogues/language/talmis/ScriptLog.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <new>
#include <string_view>
#include <utility>

namespace Orvantis::Languages::Talmis {

// Counts the levels a rule adds while it runs, and gives them back when it returns or fails.
class TalmisParser::Depth {
public:
    explicit Depth(TalmisParser& parser) : _parser(parser) {}
    // A copy would give the same levels back twice.
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    ~Depth() { _parser._depth -= _added; }

    // Both counts go up before the test, so when the level past MaxNesting throws, the destructor
    // still gives that level back and the parser's count stays balanced.
    void Deeper() {
        ++_parser._depth;
        ++_added;
        if (_parser._depth > MaxNesting) throw _parser.Error(_parser.Peek(), "Nesting too deep.");
    }
    // Gives back levels this rule added.
    void Fewer(std::int32_t levels) {
        _parser._depth -= levels;
        _added -= levels;
    }

private:
    TalmisParser& _parser;
    std::int32_t _added = 0;
};

namespace {

// Drops every double quote, inner ones too: "a"b" becomes ab.
std::string WithoutQuotes(std::string_view text) {
    std::string stripped;
    stripped.reserve(text.size());
    for (char c : text)
        if (c != '"') stripped += c;
    return stripped;
}

} // namespace

template <class TNode, class... Args>
std::unique_ptr<TNode, NodeDelete> TalmisParser::New(Args&&... args) {
    // List() fails here first when there is no token list. The node is built in place in arena
    // memory, so its pointer needs NodeDelete rather than the default delete.
    void* memory = List().Arena().Allocate(sizeof(TNode), alignof(TNode));
    return std::unique_ptr<TNode, NodeDelete>(::new (memory) TNode(std::forward<Args>(args)...));
}

std::pmr::memory_resource& TalmisParser::Memory() const { return List().Arena(); }

SyntaxTree TalmisParser::Parse(std::shared_ptr<Tokens> tokens) {
    // Every rule stops at the end of file, so a list without one would be read past its end.
    if (!tokens || tokens->Empty() || tokens->Last().Type != Token::Eof)
        throw Platform::DataException("A script's token list must end with its end of file");
    // A failed parse leaves the cursor in the middle of its list, so it is set back before the new
    // list is read.
    _current = 0;
    _depth = 0;
    _tokens = std::move(tokens);
    const std::span<SyntaxToken* const> order = _tokens->InOrder();
    _view.assign(order.begin(), order.end());
    _kinds.resize(_view.size());
    // Look-ahead reads these copies, so a token whose Type changes later in the parse is still
    // matched by its old kind.
    for (std::size_t i = 0; i < _view.size(); ++i) _kinds[i] = _view[i]->Type;
    // Memory() asks the current list for its arena, so this must come after _tokens is set.
    Talmis::Statements statements(&Memory());
    while (!IsAtEnd()) statements.push_back(Declaration());
    SyntaxTree tree{std::move(_tokens), std::move(statements)};
    // Reached only when the whole list was parsed. From here Expression, Block and Synchronize
    // fail in List() until the next Parse, which keeps them from indexing the emptied _view and
    // _kinds.
    _tokens.reset();
    _view.clear();
    _kinds.clear();
    return tree;
}

ExpressionPtr TalmisParser::Expression() {
    // Called only for its check: Current() indexes _kinds unchecked, so a missing list must fail
    // before the first look-ahead.
    List();
    return Assignment();
}

// The opening '{' is not read here, so the cursor must already stand past it. An end of file
// before the '}' leaves the loop and fails in Consume.
Talmis::Statements TalmisParser::Block() {
    List();
    Talmis::Statements statements(&Memory());
    while (!Check(Token::RightCurlyBracket) && !IsAtEnd()) statements.push_back(Declaration());
    Consume(Token::RightCurlyBracket, "Expect '}' after block.");
    return statements;
}

void TalmisParser::Synchronize() {
    List();
    ScriptLog(Platform::ELogLevel::Log, "[Synchronize]", {});
    // Moves at least one token first, so a failure on a node operator looks for a later node
    // instead of stopping at the same place again. A failure on a node end stops right after it.
    Advance();
    while (!IsAtEnd()) {
        if (Previous().Type == Token::NodeEnd) return;
        if (Peek().Type == Token::NodeOperator) return;
        Advance();
    }
}

// Match has already taken the leading operator when a sub-rule starts. A token that starts no
// declaration goes to the script log, not to the error handler, and stops the parse.
StatementPtr TalmisParser::Declaration() {
    if (Match({Token::ScopeOperator})) return ScopeDeclaration();
    if (Match({Token::NodeOperator})) return NodeDeclaration();
    if (Match({Token::MetaIdentifier})) return MetaDeclaration();
    const std::string kind(ToString(Peek().Type));
    ScriptLog(Platform::ELogLevel::Error, "[TalmisParser.GotError]",
              {"We got no match, for token [" + kind + "]. Count:" + std::to_string(List().Count())});
    throw ParserException();
}

// The pieces are joined into the first token's own Value, so "Ab" and "Cd" become "AbCd" in the
// shared list too; the later tokens keep their pieces.
StatementPtr TalmisParser::ScopeDeclaration() {
    SyntaxToken& name = Consume(Token::ScopeIdentifier, "Expect ScopeOperator.");
    // The tokenizer may cut one scope name into several words.
    while (Check(Token::ScopeIdentifier)) name.Value += Advance().Value;
    return New<Statement::Scope>(&name);
}

// The same token kind ends the header and the body: the first one is consumed before the loop, the
// second stops it. Nothing between them gives an empty body.
StatementPtr TalmisParser::NodeDeclaration() {
    const SyntaxToken& name = Consume(Token::NodeIdentifier, "Expect NodeIdentifier.");
    Consume(Token::NodeEnd, "Expect close to NodeIdentifier with NodeEnd.");
    Talmis::Statements body(&Memory());
    while (!Check(Token::NodeEnd) && !IsAtEnd()) body.push_back(NodeBody());
    Consume(Token::NodeEnd, "Expect '===' after block.");
    return New<Statement::Node>(&name, std::move(body));
}

StatementPtr TalmisParser::MetaDeclaration() {
    // Taken before Consume moves the cursor: this is the identifier that Declaration just matched.
    // The parameter identifier after it is required but not kept in the node.
    const SyntaxToken& name = Previous();
    Consume(Token::ParameterIdentifier, "Expect MetaIdentifier followed with ParameterIdentifier.");
    if (!Match({Token::String, Token::Number})) throw ParserException();
    return New<Statement::Meta>(&name, &Previous());
}

StatementPtr TalmisParser::NodeBody() {
    if (Match({Token::ExpressionOperator})) return ExpressionStatement();
    if (Match({Token::ConditionOperator})) return ConditionBlock(false);
    if (Match({Token::InvertConditionOperator})) return ConditionBlock(true);
    if (Match({Token::ReplyOperator})) return Reply();
    if (Match({Token::GotoOperator})) return Goto();
    // Only checked, not matched, because GetText takes the text token itself; the other rules
    // expect their operator to be consumed already.
    if (Check(Token::Text)) return GetText();
    ScriptLog(Platform::ELogLevel::Log, "[Statement not found]", {std::to_string(_current), Peek().ToString()});
    throw ParserException();
}

StatementPtr TalmisParser::GetText() {
    const SyntaxToken& text = Advance();
    const SyntaxToken* key = nullptr;
    // Two tokens of the same kind stand in a row: the first says that a key follows, the second is
    // the key. Without them the key stays null.
    if (Match({Token::LocalizationIdentifier}))
        key = &Consume(Token::LocalizationIdentifier, "LocalizationIdentifier expected!");
    return New<Statement::Text>(&text, key);
}

StatementPtr TalmisParser::ExpressionStatement() {
    bool loud = false;
    // The branch is empty because Match has already moved past the bracket; both forms leave the
    // cursor on the first token of the body.
    if (Match({Token::LeftCurlyBracket})) {
    } else if (Match({Token::LoudOperator})) {
        Consume(Token::LeftCurlyBracket, "LeftCurlyBracket expected!");
        loud = true;
    } else {
        throw ParserException();
    }
    ExpressionPtr body = ExpressionBody();
    return New<Statement::ExpressionStatement>(std::move(body), loud);
}

ExpressionPtr TalmisParser::ExpressionBody() {
    // A body that starts with a Variable token must be an assignment, since Primary has no case
    // for that kind and could not read it as a value.
    if (Check(Token::Variable)) {
        const SyntaxToken& name = Consume(Token::Variable, "Expected variable!");
        const SyntaxToken& assign = Consume(Token::Assign, "Expected assign!");
        ExpressionPtr value = Expression();
        Consume(Token::RightCurlyBracket, "RightCurlyBracket expected!");
        return New<Talmis::Expression::Assign>(&assign, &name, std::move(value));
    }
    ExpressionPtr expression = Expression();
    Consume(Token::RightCurlyBracket, "RightCurlyBracket expected!");
    // The expression is null when its left operand was missing. For "* 2" the error is reported,
    // the 2 is read and dropped, the bracket is consumed, and the parse stops here.
    if (!expression) {
        ScriptLog(Platform::ELogLevel::Log, "[ExpressionBody]", {"We have a PROBLEM"});
        throw ParserException();
    }
    return expression;
}

// Stops in front of the closing, else or else-if operator and leaves it for ConditionBlock to
// judge. Nested blocks consume their own closing operators, so the one seen here belongs to this
// branch.
Talmis::Statements TalmisParser::BranchStatements() {
    Talmis::Statements statements(&Memory());
    while (!Check(Token::CloseConditionOperator) && !Check(Token::ElseConditionOperator) &&
           !Check(Token::ElseIfConditionOperator) && !IsAtEnd())
        statements.push_back(NodeBody());
    return statements;
}

StatementPtr TalmisParser::ConditionBlock(bool inverted) {
    Depth depth(*this);
    // Held until the whole chain is read: an if with two else-ifs is three nested If nodes and
    // takes three levels.
    depth.Deeper();
    ExpressionPtr condition = ParenthesisedCondition();
    if (inverted) condition = New<Talmis::Expression::Inverted>(std::move(condition));
    auto thenBranch = New<Statement::Block>(BranchStatements());
    StatementPtr elseBranch;
    if (Match({Token::ElseConditionOperator})) {
        elseBranch = New<Statement::Block>(BranchStatements());
        Consume(Token::CloseConditionOperator, "Close condition operator expected after else block!");
    } else if (Match({Token::ElseIfConditionOperator})) {
        // The chain's last block consumes the one closing operator.
        elseBranch = ConditionBlock(false);
    } else {
        Consume(Token::CloseConditionOperator, "Close condition operator expected after if/elif block!");
    }
    return New<Statement::If>(std::move(condition), std::move(thenBranch), std::move(elseBranch));
}

ExpressionPtr TalmisParser::ParenthesisedCondition() {
    Consume(Token::LeftParenthesis, "Expect '(' after 'if'.");
    ExpressionPtr condition = Expression();
    Consume(Token::RightParenthesis, "Expect ')' after if condition.");
    return condition;
}

// Reads two forms. The short one is message, destination, condition, and has no body. The long one
// is message, condition, multiline mark, body, then a goto operator with the destination.
StatementPtr TalmisParser::Reply() {
    Talmis::Statements message(&Memory());
    // GetText needs its token still in place, while ExpressionStatement expects the operator to be
    // consumed, hence the extra Advance for the latter.
    while (Check(Token::Text) || Check(Token::ExpressionOperator)) {
        if (Check(Token::Text)) {
            message.push_back(GetText());
        } else {
            Advance();
            message.push_back(ExpressionStatement());
        }
    }
    auto messageBlock = New<Statement::Block>(std::move(message));
    if (Match({Token::ReplyGotoOperator})) {
        const SyntaxToken& destination = Consume(Token::ReplyGotoIdentifier, "ReplyGotoIdentifier expected!");
        auto [loud, condition] = GetReplyCondition(true);
        return New<Statement::Reply>(&destination, std::move(messageBlock), std::move(condition), nullptr, loud);
    }
    auto [loud, condition] = GetReplyCondition(true);
    Consume(Token::ReplyMultiline, "ReplyMultiline expected!");
    // Only the long form counts a level, because only its body can hold further replies and
    // condition blocks.
    Depth depth(*this);
    depth.Deeper();
    Talmis::Statements body(&Memory());
    while (!Check(Token::GotoOperator) && !IsAtEnd()) body.push_back(NodeBody());
    // The first goto operator directly in the body ends the reply, and no condition is read after
    // its destination. A goto inside a condition block of the body is read there as an ordinary
    // statement.
    Consume(Token::GotoOperator, "GotoOperator expected!");
    const SyntaxToken& destination = Consume(Token::ReplyGotoIdentifier, "ReplyGotoIdentifier expected!");
    return New<Statement::Reply>(&destination, std::move(messageBlock), std::move(condition),
                                 New<Statement::Block>(std::move(body)), loud);
}

// Gives the loud flag and the condition. When no condition operator stands here, nothing is
// consumed and the condition is null.
std::pair<bool, ExpressionPtr> TalmisParser::GetReplyCondition(bool allowLoud) {
    if (Match({Token::ConditionOperator})) return {false, ParenthesisedCondition()};
    if (Match({Token::InvertConditionOperator}))
        return {false, New<Talmis::Expression::Inverted>(ParenthesisedCondition())};
    if (allowLoud) {
        if (Match({Token::LoudConditionOperator})) return {true, ParenthesisedCondition()};
        if (Match({Token::InvertLoudConditionOperator}))
            return {true, New<Talmis::Expression::Inverted>(ParenthesisedCondition())};
    }
    return {false, nullptr};
}

StatementPtr TalmisParser::Goto() {
    const SyntaxToken& destination = Consume(Token::ReplyGotoIdentifier, "Goto Identifier expected!");
    // A loud condition is not a goto's: it is left for the next statement.
    ExpressionPtr condition = GetReplyCondition(false).second;
    return New<Statement::Goto>(&destination, std::move(condition));
}

// The left side is read as an ordinary expression and only then judged as a target. The right side
// recurses, so a = b = 1 becomes a = (b = 1).
ExpressionPtr TalmisParser::Assignment() {
    ExpressionPtr expression = Or();
    if (!Match({Token::Assign})) return expression;
    // Must be taken before the recursion below moves the cursor.
    const SyntaxToken& assign = Previous();
    Depth depth(*this);
    depth.Deeper();
    ExpressionPtr value = Assignment();
    // The null test is needed: an operator without its left operand makes the left side null.
    if (expression && expression->Kind() == Talmis::Expression::EKind::Variable) {
        const auto& variable = static_cast<const Talmis::Expression::Variable&>(*expression);
        return New<Talmis::Expression::Assign>(&assign, variable.Name, std::move(value));
    }
    if (expression && expression->Kind() == Talmis::Expression::EKind::Get) {
        auto& get = static_cast<Talmis::Expression::Get&>(*expression);
        // a.b = 1 becomes a Set on a with the name b. The target is moved out of the Get node,
        // which is then dropped.
        return New<Talmis::Expression::Set>(std::move(get.Target), get.Name, &assign, std::move(value));
    }
    // Reported only: the left side stands, the right one is dropped.
    (void)Error(assign, "Invalid assignment target.");
    return expression;
}

namespace {

// The binary levels, loosest first: Or, And, Equality, Comparison, Term, Factor; the first two join into
// logical nodes.
constexpr std::int32_t BinaryLevels = 6;
constexpr std::int32_t LogicalLevels = 2;

// Each kind's binary level; -1 for a kind that is no binary operator.
constexpr std::array<std::int8_t, 64> LevelsOfKinds = [] {
    std::array<std::int8_t, 64> levels{};
    levels.fill(-1);
    // Runs while compiling, so a kind with a code of 64 or more breaks the build instead of
    // writing past the table.
    const auto set = [&levels](std::int8_t level, std::initializer_list<Token> kinds) {
        for (Token kind : kinds) levels[static_cast<std::size_t>(kind)] = level;
    };
    set(0, {Token::Or});
    set(1, {Token::And});
    set(2, {Token::BangEqual, Token::EqualEqual});
    set(3, {Token::Greater, Token::GreaterEqual, Token::Less, Token::LessEqual});
    set(4, {Token::Minus, Token::Plus});
    set(5, {Token::Divide, Token::Multiply, Token::Modulus});
    return levels;
}();

std::int32_t LevelOf(Token kind) {
    const auto code = static_cast<std::uint32_t>(kind);
    return code < LevelsOfKinds.size() ? LevelsOfKinds[code] : -1;
}

} // namespace

// Every binary level from `loosest` in one loop, as a function per level would read them: operands of the
// next level joined by a level's operators, to the left. An operator joins at its own level and its right
// operand holds only tighter ones. Each operator joined is one more level of the tree, kept while its level
// goes on: a looser operator ends the tighter levels and gives theirs back.
ExpressionPtr TalmisParser::Operators(std::int32_t loosest) {
    Depth depth(*this);
    std::array<std::int32_t, BinaryLevels> joined{};
    ExpressionPtr expression = Unary();
    for (;;) {
        // For a + b * c - d, the plus reads b * c as its right operand, then the minus joins the
        // whole sum to d: (a + (b * c)) - d.
        const std::int32_t level = LevelOf(Current());
        // Kinds that are no binary operator have level -1, below any loosest level, so this one
        // test also ends the loop at brackets, commas and the end of file.
        if (level < loosest) return expression;
        const SyntaxToken& op = Advance();
        // In a * b * c + d the two multiplications hold two levels; the plus gives both back and
        // takes one of its own.
        for (std::int32_t tighter = level + 1; tighter < BinaryLevels; ++tighter) {
            depth.Fewer(joined[static_cast<std::size_t>(tighter)]);
            joined[static_cast<std::size_t>(tighter)] = 0;
        }
        ++joined[static_cast<std::size_t>(level)];
        depth.Deeper();
        // Starting one level tighter makes equal operators group to the left: a - b - c is (a - b)
        // - c. The tightest level has none below it, so its operand comes straight from Unary.
        ExpressionPtr right = level + 1 < BinaryLevels ? Operators(level + 1) : Unary();
        if (level < LogicalLevels)
            expression = New<Talmis::Expression::Logical>(std::move(expression), &op, std::move(right));
        else
            expression = New<Talmis::Expression::Binary>(std::move(expression), &op, std::move(right));
    }
}

ExpressionPtr TalmisParser::Or() { return Operators(0); }

// From here to Factor, these are the entry points Primary hands to MissingLeftOperand, one for
// each level whose operator can lack a left operand.
ExpressionPtr TalmisParser::Equality() { return Operators(2); }

ExpressionPtr TalmisParser::Comparison() { return Operators(3); }

ExpressionPtr TalmisParser::Term() { return Operators(4); }

ExpressionPtr TalmisParser::Factor() { return Operators(5); }

// Recurses for stacked prefixes, so !-a is ! applied to -a. Calls and member reads bind tighter:
// -a.b() negates the result of the call.
ExpressionPtr TalmisParser::Unary() {
    if (!Match({Token::Bang, Token::Minus, Token::MinusMinus, Token::PlusPlus})) return Call();
    const SyntaxToken& operation = Previous();
    Depth depth(*this);
    depth.Deeper();
    ExpressionPtr value = Unary();
    return New<Talmis::Expression::Prefix>(&operation, std::move(value));
}

// Each step wraps what was read before, so a.b(1).c is a Get on a Call on a Get, and holds three
// levels until the chain ends.
ExpressionPtr TalmisParser::Call() {
    Depth depth(*this);
    ExpressionPtr expression = Postfix();
    while (true) {
        if (Match({Token::LeftParenthesis})) {
            depth.Deeper();
            expression = FinishCall(std::move(expression));
        } else if (Match({Token::Dot})) {
            if (!Check(Token::Variable) && !Check(Token::OpenMethod) && !Check(Token::Identifier) &&
                !Check(Token::Object))
                throw Error(Peek(), "Expected Variable or OpenMethod or Identifier or Object");
            const SyntaxToken& name = Advance();
            depth.Deeper();
            expression = New<Talmis::Expression::Get>(std::move(expression), &name);
        } else {
            return expression;
        }
    }
}

ExpressionPtr TalmisParser::FinishCall(ExpressionPtr callee) {
    Expressions arguments(&Memory());
    // Tested first so that "()" gives no arguments. After a comma another argument is required, so
    // "(1,)" fails in Primary.
    if (!Check(Token::RightParenthesis)) {
        do {
            // Arguments past the limit are kept, and each one reports: with a limit of 16, a call
            // with 18 arguments reports twice.
            arguments.push_back(Expression());
            // Reported only: the arguments stand and the parse goes on.
            if (static_cast<std::int32_t>(arguments.size()) > FUNCTION_MAX_ARG_COUNT)
                // Reported only (above): the error is kept in the parser's list.
                (void)Error(Peek(), "Cannon have more then " + std::to_string(FUNCTION_MAX_ARG_COUNT) +
                                        " arguments for a function");
        } while (Match({Token::Comma}));
    }
    Consume(Token::RightParenthesis, "Expect ')' after arguments.");
    return New<Talmis::Expression::Call>(std::move(callee), std::move(arguments));
}

ExpressionPtr TalmisParser::Postfix() {
    Depth depth(*this);
    ExpressionPtr expression = Primary();
    // Operators wrap outwards in source order: a++-- applies -- to the result of a++.
    while (Match({Token::MinusMinus, Token::PlusPlus})) {
        const SyntaxToken& op = Previous();
        depth.Deeper();
        expression = New<Talmis::Expression::Postfix>(&op, std::move(expression));
    }
    return expression;
}

ExpressionPtr TalmisParser::Primary() {
    // The literal's value made straight from its text: the same value the declared-kind constructor
    // builds, without the copies it keeps for its conversion messages.
    if (Match({Token::Number}))
        return New<Talmis::Expression::Literal>(Token::Number, Value(ParseNumber(Previous().Value)));
    if (Match({Token::String}))
        return New<Talmis::Expression::Literal>(Token::String, Value(WithoutQuotes(Previous().Value)));
    if (Match({Token::OpenMethod, Token::Identifier, Token::Object}))
        return New<Talmis::Expression::Variable>(&Previous());
    if (Match({Token::LeftParenthesis})) {
        // Parentheses restart at Expression, so without this level a long run of '(' would recurse
        // unbounded.
        Depth depth(*this);
        depth.Deeper();
        ExpressionPtr expression = Expression();
        Consume(Token::RightParenthesis, "Expect ')' after expression.");
        return New<Talmis::Expression::Grouping>(std::move(expression));
    }
    // An operator where an operand should stand lacks its left side. Minus is not listed because
    // Unary has already taken it as a prefix; And and Or fall through to the throw below.
    if (Match({Token::BangEqual, Token::EqualEqual})) return MissingLeftOperand(&TalmisParser::Equality);
    if (Match({Token::Greater, Token::GreaterEqual, Token::Less, Token::LessEqual}))
        return MissingLeftOperand(&TalmisParser::Comparison);
    if (Match({Token::Plus})) return MissingLeftOperand(&TalmisParser::Term);
    if (Match({Token::Divide, Token::Multiply, Token::Modulus})) return MissingLeftOperand(&TalmisParser::Factor);
    throw Error(Peek(), "Expected expression.");
}

// The level decides how much is dropped: for "* 2 + 3" Factor reads only the 2, and the plus then
// joins the null to 3. Code that handles expressions must therefore expect a null operand.
ExpressionPtr TalmisParser::MissingLeftOperand(ExpressionPtr (TalmisParser::*level)()) {
    // Reported, then the right operand is read and dropped so the parse goes on after it.
    (void)Error(Previous(), "Missing left-hand operand.");
    Depth depth(*this);
    depth.Deeper();
    // The missing operand is reported above; the right-hand side is parsed to go on past it.
    (void)(this->*level)();
    return nullptr;
}

// Not a ParserException: this is a wrong order of calls, not a script that failed to parse.
void TalmisParser::NoList() { throw Platform::Exception("The parser has no token list: Parse one first"); }

// Reports at once but only builds the exception; the caller throws it to stop the parse or drops
// it to go on.
ParserException TalmisParser::Error(const SyntaxToken& token, const std::string& message) {
    _errorHandler.Error(token, message);
    return ParserException();
}

} // namespace Orvantis::Languages::Talmis
