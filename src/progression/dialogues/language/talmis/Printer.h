#pragma once

#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvantis::Languages::Talmis {

// A syntax tree as one parenthesised text, for reading while developing scripts. Postfix operators, metas
// and prefix operators other than "!" have no printed form and fail.
class Printer : public Expression::IVisitor<std::string>, public Statement::IVisitor<std::string> {
public:
    // One part of a mixed group: a node, a token, a list of nodes, or an absent node.
    using Part =
        std::variant<const Expression*, const Statement*, const SyntaxToken*, const Expressions*, const Statements*>;

    std::string Print(const Expression& expression);

    std::string Visit(const Expression::Assign& expression) override;
    std::string Visit(const Expression::Binary& expression) override;
    std::string Visit(const Expression::Call& expression) override;
    std::string Visit(const Expression::Get& expression) override;
    std::string Visit(const Expression::Grouping& expression) override;
    std::string Visit(const Expression::Literal& expression) override;
    std::string Visit(const Expression::Logical& expression) override;
    std::string Visit(const Expression::Set& expression) override;
    std::string Visit(const Expression::Prefix& expression) override;
    std::string Visit(const Expression::Postfix& expression) override;
    std::string Visit(const Expression::Variable& expression) override;
    std::string Visit(const Expression::Inverted& expression) override;

    std::string Visit(const Statement::Block& statement) override;
    std::string Visit(const Statement::ExpressionStatement& statement) override;
    std::string Visit(const Statement::If& statement) override;
    std::string Visit(const Statement::Scope& statement) override;
    std::string Visit(const Statement::Node& statement) override;
    std::string Visit(const Statement::Meta& statement) override;
    std::string Visit(const Statement::Text& statement) override;
    std::string Visit(const Statement::Reply& statement) override;
    std::string Visit(const Statement::Goto& statement) override;

    // "(name a b)": each expression after a blank.
    std::string Parenthesize(std::string_view name, std::initializer_list<const Expression*> expressions);
    // "(name a b)" over parts of mixed kinds; a list prints each element followed by a line feed, an
    // absent part as "Wrong: ".
    std::string Parenthesize2(std::string_view name, std::initializer_list<Part> parts);

private:
    std::string PrintOrWrong(const Expression* expression);
    std::string PrintOrWrong(const Statement* statement);

    // Node texts are built here; each printer has its own.
    std::string _builder;
};

} // namespace Orvantis::Languages::Talmis
