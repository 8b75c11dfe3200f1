#pragma once

#include "platform/di/Injection.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

namespace Orvantis::Languages::Talmis {

// Receives every error the parser finds, with the token it found it at.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void Error(const SyntaxToken& token, const std::string& message) = 0;
};

// A parse that stopped. Its text, where it has one, went to the error handler or the log first.
class ParserException : public Platform::Exception {
public:
    ParserException() : Platform::Exception(std::string()) {}
};

// What TalmisParser keeps.
struct TalmisParserNeeds {
    IErrorHandler& _errorHandler;
};

// Recursive descent over the finished token list of one script (new lines removed, one end of file last).
// One parse at a time.
class TalmisParser : private Platform::Di::Keeps<TalmisParserNeeds> {
public:
    // How deep brackets, prefix operators, calls, assignments, operator chains, condition blocks and reply
    // bodies may nest: a crafted list would otherwise overflow the stack of whoever walks the tree.
    static constexpr std::int32_t MaxNesting = 256;

    using Keeps::Keeps;

    // The statements of the list in source order, sharing its tokens. Stops at the first failure with a
    // ParserException (a number token that is not a number fails as the number reader does).
    SyntaxTree Parse(std::shared_ptr<Tokens> tokens);

    // One expression, or declarations up to a closing '}', at the current token of the list the last parse
    // left (a failed one keeps its list).
    ExpressionPtr Expression();
    Talmis::Statements Block();
    // Skips to where a parse could resume: past a node's end or before a node.
    void Synchronize();

private:
    class Depth;
    friend class Depth;

    StatementPtr Declaration();
    StatementPtr ScopeDeclaration();
    StatementPtr NodeDeclaration();
    StatementPtr MetaDeclaration();
    StatementPtr NodeBody();
    StatementPtr GetText();
    StatementPtr ExpressionStatement();
    ExpressionPtr ExpressionBody();
    StatementPtr ConditionBlock(bool inverted);
    Talmis::Statements BranchStatements();
    StatementPtr Reply();
    std::pair<bool, ExpressionPtr> GetReplyCondition(bool allowLoud);
    ExpressionPtr ParenthesisedCondition();
    StatementPtr Goto();

    ExpressionPtr Assignment();
    // A set of token kinds as one word, so a look-ahead over several kinds is a shift and a test. Made
    // when the parser is compiled: every kind's code is below 64.
    class Kinds {
    public:
        consteval Kinds(std::initializer_list<Token> kinds) {
            for (Token kind : kinds) _mask |= std::uint64_t{1} << static_cast<std::uint32_t>(kind);
        }
        bool Has(Token kind) const {
            const auto code = static_cast<std::uint32_t>(kind);
            return code < 64 && ((_mask >> code) & 1) != 0;
        }

    private:
        std::uint64_t _mask = 0;
    };

    // The binary levels from the loosest one given: Or, And, Equality, Comparison, Term, Factor.
    ExpressionPtr Operators(std::int32_t loosest);
    ExpressionPtr Or();
    ExpressionPtr Equality();
    ExpressionPtr Comparison();
    ExpressionPtr Term();
    ExpressionPtr Factor();
    ExpressionPtr Unary();
    ExpressionPtr Call();
    ExpressionPtr FinishCall(ExpressionPtr callee);
    ExpressionPtr Postfix();
    ExpressionPtr Primary();
    // An operator with no left operand: reported, its right operand parsed at its own level and dropped.
    ExpressionPtr MissingLeftOperand(ExpressionPtr (TalmisParser::*level)());

    bool IsAtEnd() const { return Current() == Token::Eof; }
    // The kind of the current token, from the kinds read once per parse, so a look-ahead reads no token.
    Token Current() const { return _kinds[static_cast<std::size_t>(_current)]; }
    // Only ever reached with a list: a parse has one, and every other entry asks List() first. The index
    // never leaves the list (Advance stops at its last token), so it is not checked again here.
    SyntaxToken& Peek() const { return *_view[static_cast<std::size_t>(_current)]; }
    // Never before the first token, also on a list of the end of file alone.
    SyntaxToken& Previous() const { return *_view[static_cast<std::size_t>(_current > 0 ? _current - 1 : 0)]; }
    // The end of file is the last token a rule may stand on, so the index never leaves the list.
    SyntaxToken& Advance() {
        if (!IsAtEnd() && static_cast<std::size_t>(_current) + 1 < _view.size()) ++_current;
        return Previous();
    }
    bool Check(Token kind) const { return kind != Token::Eof && Current() == kind; }
    bool Match(Kinds kinds) {
        const Token current = Current();
        if (current == Token::Eof || !kinds.Has(current)) return false;
        Advance();
        return true;
    }
    // The message is made into text only when the parse fails here.
    SyntaxToken& Consume(Token kind, const char* message) {
        if (Check(kind)) return Advance();
        throw Error(Peek(), message);
    }
    ParserException Error(const SyntaxToken& token, const std::string& message);
    Tokens& List() const {
        if (!_tokens) [[unlikely]]
            NoList();
        return *_tokens;
    }
    [[noreturn]] static void NoList();
    // Nodes and their lists are made in the arena of the list being read.
    std::pmr::memory_resource& Memory() const;
    template <class TNode, class... Args>
    std::unique_ptr<TNode, NodeDelete> New(Args&&... args);

    std::int32_t _current = 0;
    std::shared_ptr<Tokens> _tokens;
    const std::int32_t FUNCTION_MAX_ARG_COUNT = 16;
    std::int32_t _depth = 0;
    // The list's tokens in order, for reading without a bounds check per look. A copy, so a list changed
    // after a failed parse can't leave it pointing into freed slots.
    std::vector<SyntaxToken*> _view;
    // The kind of each token of _view.
    std::vector<Token> _kinds;
};

} // namespace Orvantis::Languages::Talmis
