/*
 * Models a script as two families of nodes, expressions and statements, each with its own kind tag
 * and visitor interface. Owners hold a node through a pointer to its base; Accept switches on the
 * tag and hands the node, cast to its real class, to the matching Visit. Accept goes no deeper
 * than that one node, so walking the children is the visitor's work. Statements hold expressions,
 * never the other way round. A finished parse travels as a SyntaxTree, which keeps the nodes
 * together with the token list they depend on.
 */
#pragma once

// The syntax tree of a dialogue script: plain nodes whose fields are set once by the parser. Names stay
// the tokens they were read from; the tree shares them with the token list, which it keeps alive. The
// nodes and their lists live in the token list's arena, so the list must outlive every node of it.

#include "progression/dialogues/language/TokenList.h"
#include "progression/dialogues/language/talmis/Token.h"
#include "progression/dialogues/language/talmis/Value.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace Orvantis::Languages::Talmis {

using SyntaxToken = Common::Token<Token>;
using Tokens = Common::TokenList<Token>;

class Expression {
public:
    // Accept is a template, and a template cannot be virtual, so each node carries this tag and
    // Accept picks the class by it. A new kind needs a value here, a class, a Visit overload and a
    // case in Accept.
    enum class EKind : std::uint8_t {
        Assign,
        Binary,
        Call,
        Get,
        Grouping,
        Literal,
        Logical,
        Set,
        Prefix,
        Postfix,
        Variable,
        Inverted
    };

    // Declared here so that the visitor can name them, and defined further down because a class
    // can derive from Expression only once Expression is complete.
    class Assign;
    class Binary;
    class Call;
    class Get;
    class Grouping;
    class Literal;
    class Logical;
    class Set;
    class Prefix;
    class Postfix;
    class Variable;
    class Inverted;

    // Each overload is pure, so a visitor that leaves out a kind cannot be instantiated. T is the
    // result of a single visit, a std::string for the printer.
    template <class T>
    class IVisitor {
    public:
        virtual ~IVisitor() = default;
        virtual T Visit(const Assign& expression) = 0;
        virtual T Visit(const Binary& expression) = 0;
        virtual T Visit(const Call& expression) = 0;
        virtual T Visit(const Get& expression) = 0;
        virtual T Visit(const Grouping& expression) = 0;
        virtual T Visit(const Literal& expression) = 0;
        virtual T Visit(const Logical& expression) = 0;
        virtual T Visit(const Set& expression) = 0;
        virtual T Visit(const Prefix& expression) = 0;
        virtual T Visit(const Postfix& expression) = 0;
        virtual T Visit(const Variable& expression) = 0;
        virtual T Visit(const Inverted& expression) = 0;
    };

    // Nodes are destroyed through a pointer to this base. Without a virtual destructor the real
    // class's part would be skipped, and its children and values would not be released.
    virtual ~Expression() = default;
    // Deleting the copy leaves no move either, so a node stays at the address where it was made
    // and only the pointer to it changes hands.
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    EKind Kind() const { return _kind; }

    // Calls the visitor's overload for this node's kind.
    template <class T>
    T Accept(IVisitor<T>& visitor) const;

protected:
    // The kind must be that of the deriving class: Accept casts by it without a further check.
    explicit Expression(EKind kind) : _kind(kind) {}

private:
    EKind _kind;
};

// A node made in a script's arena: its owner runs its destructor, and the arena frees its memory.
struct NodeDelete {
    // TNode follows from the pointer, so one deleter serves both families. It must not use delete,
    // since the memory belongs to the arena. A std::unique_ptr does not call it for null.
    template <class TNode>
    void operator()(TNode* node) const {
        node->~TNode();
    }
};

// Absent where an error production left no operand.
using ExpressionPtr = std::unique_ptr<Expression, NodeDelete>;
using Expressions = std::pmr::vector<ExpressionPtr>;

// A write to a bare name; a write to a name on a target is a Set.
class Expression::Assign final : public Expression {
public:
    Assign(const SyntaxToken* assignSign, const SyntaxToken* name, ExpressionPtr value)
        : Expression(EKind::Assign), AssignSign(assignSign), Name(name), Value(std::move(value)) {}
    const SyntaxToken* AssignSign;
    const SyntaxToken* Name;
    ExpressionPtr Value;
};

class Expression::Binary final : public Expression {
public:
    Binary(ExpressionPtr left, const SyntaxToken* op, ExpressionPtr right)
        : Expression(EKind::Binary), Left(std::move(left)), Op(op), Right(std::move(right)) {}
    ExpressionPtr Left;
    const SyntaxToken* Op;
    ExpressionPtr Right;
};

class Expression::Call final : public Expression {
public:
    // The list stays in its arena: a pmr vector built by a move takes over its source's memory
    // resource along with the buffer.
    Call(ExpressionPtr callee, Expressions arguments)
        : Expression(EKind::Call), Callee(std::move(callee)), Arguments(std::move(arguments)) {}
    ExpressionPtr Callee;
    Expressions Arguments;
};

// Name is a single token, so longer paths nest through Target: a.b.c is a Get of c whose target is
// a Get of b on the variable a.
class Expression::Get final : public Expression {
public:
    Get(ExpressionPtr target, const SyntaxToken* name)
        : Expression(EKind::Get), Target(std::move(target)), Name(name) {}
    ExpressionPtr Target;
    const SyntaxToken* Name;
};

class Expression::Grouping final : public Expression {
public:
    // The field has the same name as the base class and hides it here, so the base has to be
    // written as Talmis::Expression.
    explicit Grouping(ExpressionPtr expression)
        : Talmis::Expression(EKind::Grouping), Expression(std::move(expression)) {}
    ExpressionPtr Expression;
};

// Holds its value itself, unlike names, which stay pointers to tokens. Type keeps the token kind
// beside the value.
class Expression::Literal final : public Expression {
public:
    Literal(Token type, Talmis::Value value) : Expression(EKind::Literal), Type(type), Value(std::move(value)) {}
    Token Type;
    Talmis::Value Value;
};

// Has the same shape as Binary but a kind of its own, so a visitor can tell the two apart without
// looking at the operator.
class Expression::Logical final : public Expression {
public:
    Logical(ExpressionPtr left, const SyntaxToken* opp, ExpressionPtr right)
        : Expression(EKind::Logical), Left(std::move(left)), Opp(opp), Right(std::move(right)) {}
    ExpressionPtr Left;
    const SyntaxToken* Opp;
    ExpressionPtr Right;
};

// For a.b = v, Target is a, Name is b and Value is v.
class Expression::Set final : public Expression {
public:
    Set(ExpressionPtr target, const SyntaxToken* name, const SyntaxToken* assignSign, ExpressionPtr value)
        : Expression(EKind::Set), Target(std::move(target)), Name(name), AssignSign(assignSign),
          Value(std::move(value)) {}
    ExpressionPtr Target;
    const SyntaxToken* Name;
    const SyntaxToken* AssignSign;
    ExpressionPtr Value;
};

// The token's Type tells which operator it is; the node does not store it separately.
class Expression::Prefix final : public Expression {
public:
    Prefix(const SyntaxToken* operation, ExpressionPtr value)
        : Expression(EKind::Prefix), Operation(operation), Value(std::move(value)) {}
    const SyntaxToken* Operation;
    ExpressionPtr Value;
};

class Expression::Postfix final : public Expression {
public:
    Postfix(const SyntaxToken* opp, ExpressionPtr lhs) : Expression(EKind::Postfix), Opp(opp), Lhs(std::move(lhs)) {}
    const SyntaxToken* Opp;
    ExpressionPtr Lhs;
};

class Expression::Variable final : public Expression {
public:
    explicit Variable(const SyntaxToken* name) : Expression(EKind::Variable), Name(name) {}
    const SyntaxToken* Name;
};

// A negation that keeps no operator token, unlike a Prefix with "!". The printer shows the two
// differently, as "!(...)" and "not ...".
class Expression::Inverted final : public Expression {
public:
    explicit Inverted(ExpressionPtr expression)
        : Talmis::Expression(EKind::Inverted), Expression(std::move(expression)) {}
    ExpressionPtr Expression;
};

template <class T>
T Expression::Accept(IVisitor<T>& visitor) const {
    switch (_kind) {
    case EKind::Assign:
        return visitor.Visit(static_cast<const Assign&>(*this));
    case EKind::Binary:
        return visitor.Visit(static_cast<const Binary&>(*this));
    case EKind::Call:
        return visitor.Visit(static_cast<const Call&>(*this));
    case EKind::Get:
        return visitor.Visit(static_cast<const Get&>(*this));
    case EKind::Grouping:
        return visitor.Visit(static_cast<const Grouping&>(*this));
    case EKind::Literal:
        return visitor.Visit(static_cast<const Literal&>(*this));
    case EKind::Logical:
        return visitor.Visit(static_cast<const Logical&>(*this));
    case EKind::Set:
        return visitor.Visit(static_cast<const Set&>(*this));
    case EKind::Prefix:
        return visitor.Visit(static_cast<const Prefix&>(*this));
    case EKind::Postfix:
        return visitor.Visit(static_cast<const Postfix&>(*this));
    case EKind::Variable:
        return visitor.Visit(static_cast<const Variable&>(*this));
    case EKind::Inverted:
        // The last kind leaves the switch for the return below, so each path ends in a return. A
        // kind added without a case would land there too and be cast to the wrong class.
        break;
    }
    return visitor.Visit(static_cast<const Inverted&>(*this));
}

// Follows the same scheme as Expression, with a separate tag and visitor, so a class that handles
// only one family need not know the other. The printer implements both.
class Statement {
public:
    enum class EKind : std::uint8_t { Block, ExpressionStatement, If, Scope, Node, Meta, Text, Reply, Goto };

    class Block;
    class ExpressionStatement;
    class If;
    // Inside Statement and its subclasses this name hides the enumeration Scope of the namespace.
    class Scope;
    class Node;
    class Meta;
    class Text;
    class Reply;
    class Goto;

    template <class T>
    class IVisitor {
    public:
        virtual ~IVisitor() = default;
        virtual T Visit(const Block& statement) = 0;
        virtual T Visit(const ExpressionStatement& statement) = 0;
        virtual T Visit(const If& statement) = 0;
        virtual T Visit(const Scope& statement) = 0;
        virtual T Visit(const Node& statement) = 0;
        virtual T Visit(const Meta& statement) = 0;
        virtual T Visit(const Text& statement) = 0;
        virtual T Visit(const Reply& statement) = 0;
        virtual T Visit(const Goto& statement) = 0;
    };

    virtual ~Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    EKind Kind() const { return _kind; }

    template <class T>
    T Accept(IVisitor<T>& visitor) const;

protected:
    explicit Statement(EKind kind) : _kind(kind) {}

private:
    EKind _kind;
};

using StatementPtr = std::unique_ptr<Statement, NodeDelete>;
// A list made without an arena keeps its elements on the heap (the default memory resource).
using Statements = std::pmr::vector<StatementPtr>;

class Statement::Block final : public Statement {
public:
    // The field hides the list type of the same name, hence the Talmis:: before the type.
    explicit Block(Talmis::Statements statements) : Statement(EKind::Block), Statements(std::move(statements)) {}
    Talmis::Statements Statements;
};

class Statement::ExpressionStatement final : public Statement {
public:
    ExpressionStatement(ExpressionPtr value, bool loud)
        : Statement(EKind::ExpressionStatement), Value(std::move(value)), Loud(loud) {}
    ExpressionPtr Value;
    bool Loud;
};

// Chains nest through ElseBranch: a condition with one "~elif" and an "~else" is an If, whose
// ElseBranch is an If, whose ElseBranch is a Block.
class Statement::If final : public Statement {
public:
    If(ExpressionPtr condition, StatementPtr thenBranch, StatementPtr elseBranch)
        : Statement(EKind::If), Condition(std::move(condition)), ThenBranch(std::move(thenBranch)),
          ElseBranch(std::move(elseBranch)) {}
    ExpressionPtr Condition;
    StatementPtr ThenBranch;
    // A Block for "~else", an If for "~elif", or absent.
    StatementPtr ElseBranch;
};

// Carries just the name. It has no body, so statements that belong to the scope are not its
// children.
class Statement::Scope final : public Statement {
public:
    explicit Scope(const SyntaxToken* name) : Statement(EKind::Scope), Name(name) {}
    const SyntaxToken* Name;
};

// Owns its body, so destroying the node destroys the statements in it.
class Statement::Node final : public Statement {
public:
    Node(const SyntaxToken* name, Talmis::Statements body)
        : Statement(EKind::Node), Name(name), Body(std::move(body)) {}
    const SyntaxToken* Name;
    Talmis::Statements Body;
};

class Statement::Meta final : public Statement {
public:
    Meta(const SyntaxToken* name, const SyntaxToken* body) : Statement(EKind::Meta), Name(name), Body(body) {}
    const SyntaxToken* Name;
    const SyntaxToken* Body;
};

class Statement::Text final : public Statement {
public:
    Text(const SyntaxToken* value, const SyntaxToken* localization)
        : Statement(EKind::Text), Value(value), Localization(localization) {}
    const SyntaxToken* Value;
    // The key token, or absent.
    const SyntaxToken* Localization;
};

class Statement::Reply final : public Statement {
public:
    Reply(const SyntaxToken* destination, StatementPtr message, ExpressionPtr condition, StatementPtr thenBranch,
          bool areLoud)
        : Statement(EKind::Reply), Destination(destination), Message(std::move(message)),
          Condition(std::move(condition)), ThenBranch(std::move(thenBranch)), AreLoud(areLoud) {}
    const SyntaxToken* Destination;
    // Always a Block.
    StatementPtr Message;
    // Both this and ThenBranch may be absent; a visitor has to test them before use, as the
    // printer does.
    ExpressionPtr Condition;
    StatementPtr ThenBranch;
    bool AreLoud;
};

class Statement::Goto final : public Statement {
public:
    Goto(const SyntaxToken* destination, ExpressionPtr condition)
        : Statement(EKind::Goto), Destination(destination), Condition(std::move(condition)) {}
    const SyntaxToken* Destination;
    // Absent for a goto without a condition.
    ExpressionPtr Condition;
};

template <class T>
T Statement::Accept(IVisitor<T>& visitor) const {
    switch (_kind) {
    case EKind::Block:
        return visitor.Visit(static_cast<const Block&>(*this));
    case EKind::ExpressionStatement:
        return visitor.Visit(static_cast<const ExpressionStatement&>(*this));
    case EKind::If:
        return visitor.Visit(static_cast<const If&>(*this));
    case EKind::Scope:
        return visitor.Visit(static_cast<const Scope&>(*this));
    case EKind::Node:
        return visitor.Visit(static_cast<const Node&>(*this));
    case EKind::Meta:
        return visitor.Visit(static_cast<const Meta&>(*this));
    case EKind::Text:
        return visitor.Visit(static_cast<const Text&>(*this));
    case EKind::Reply:
        return visitor.Visit(static_cast<const Reply&>(*this));
    // Plays the part Inverted has among the expressions: it falls out to the final return, as
    // would a kind without a case.
    case EKind::Goto:
        break;
    }
    return visitor.Visit(static_cast<const Goto&>(*this));
}

// What a parse gives: the statements in source order, and the token list their names point into and
// their nodes live in. The statements always go before the list, also when a tree is assigned over.
struct SyntaxTree {
    SyntaxTree() = default;
    SyntaxTree(std::shared_ptr<Tokens> tokens, Talmis::Statements statements)
        : TokenList(std::move(tokens)), Statements(std::move(statements)) {}
    // The vector hands over its buffer, so the nodes stay where they are and pointers to them
    // remain valid.
    SyntaxTree(SyntaxTree&&) noexcept = default;
    SyntaxTree& operator=(SyntaxTree&& other) {
        Statements = std::move(other.Statements);
        TokenList = std::move(other.TokenList);
        return *this;
    }
    ~SyntaxTree() = default;

    // Members are destroyed in reverse order of declaration. With the two swapped, the arena could
    // be gone before the node destructors had run.
    std::shared_ptr<Tokens> TokenList;
    Talmis::Statements Statements;
};

} // namespace Orvantis::Languages::Talmis
