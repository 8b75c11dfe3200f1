/*
 * Renders a parsed tree as one line of text, so two trees can be compared as plain strings. Dump
 * hands a statement list to TreeDump, whose Of overloads turn each part into text: for a tree node
 * they call Accept, which comes back into the matching Visit, and Visit calls Of again for the
 * parts of that node. The recursion keeps no state between calls, so the result depends on the
 * tree alone.
 */
#pragma once

// A structural dump of syntax trees for comparing them in tests: every node kind, every field, absent
// parts as "_". Unlike the printer it has a form for postfix operators, metas and every prefix operator.

#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <string>

namespace TalmisCheck {

namespace Talmis = Orvantis::Languages::Talmis;

// Expressions and statements have separate visitor interfaces. Both are implemented in one class
// with the same result type because statements contain expressions and the texts are joined.
class TreeDump : public Talmis::Expression::IVisitor<std::string>, public Talmis::Statement::IVisitor<std::string> {
public:
    using Expression = Talmis::Expression;
    using Statement = Talmis::Statement;

    // The null test must come before Accept, since optional children arrive here as null pointers:
    // an If without an else branch ends in ",_)".
    std::string Of(const Expression* expression) { return expression ? expression->Accept<std::string>(*this) : "_"; }
    std::string Of(const Statement* statement) { return statement ? statement->Accept<std::string>(*this) : "_"; }
    std::string Of(const Talmis::SyntaxToken* token) { return token ? token->Value : "_"; }
    // An empty list gives "[]", which keeps it apart from an absent part. The separator goes
    // before each statement except the first, so two statements read "[A;B]".
    std::string Of(const Talmis::Statements& statements) {
        std::string text = "[";
        for (std::size_t i = 0; i < statements.size(); ++i) text.append(i ? ";" : "").append(Of(statements[i].get()));
        return text + "]";
    }

    std::string Visit(const Expression::Assign& e) override {
        return "Assign(" + Of(e.AssignSign) + "," + Of(e.Name) + "," + Of(e.Value.get()) + ")";
    }
    std::string Visit(const Expression::Binary& e) override {
        return "Binary(" + Of(e.Left.get()) + "," + Of(e.Op) + "," + Of(e.Right.get()) + ")";
    }
    std::string Visit(const Expression::Call& e) override {
        std::string text = "Call(" + Of(e.Callee.get()) + ",[";
        for (std::size_t i = 0; i < e.Arguments.size(); ++i) text.append(i ? "," : "").append(Of(e.Arguments[i].get()));
        return text + "])";
    }
    std::string Visit(const Expression::Get& e) override {
        return "Get(" + Of(e.Target.get()) + "," + Of(e.Name) + ")";
    }
    std::string Visit(const Expression::Grouping& e) override { return "Grouping(" + Of(e.Expression.get()) + ")"; }
    // The quotes set a text literal apart from another kind with the same characters. Numbers pass
    // through AsString, which rounds to 15 significant digits, so 0.30000000000000004 is dumped as
    // 0.3.
    std::string Visit(const Expression::Literal& e) override {
        if (e.Type == Talmis::Token::String) return "Literal(String,\"" + e.Value.AsString() + "\")";
        return "Literal(" + std::string(ToString(e.Type)) + "," + e.Value.AsString() + ")";
    }
    std::string Visit(const Expression::Logical& e) override {
        return "Logical(" + Of(e.Left.get()) + "," + Of(e.Opp) + "," + Of(e.Right.get()) + ")";
    }
    // The sign sits between name and value here, while Assign puts it first; expected strings have
    // to follow each order.
    std::string Visit(const Expression::Set& e) override {
        return "Set(" + Of(e.Target.get()) + "," + Of(e.Name) + "," + Of(e.AssignSign) + "," + Of(e.Value.get()) + ")";
    }
    std::string Visit(const Expression::Prefix& e) override {
        return "Prefix(" + Of(e.Operation) + "," + Of(e.Value.get()) + ")";
    }
    std::string Visit(const Expression::Postfix& e) override {
        return "Postfix(" + Of(e.Opp) + "," + Of(e.Lhs.get()) + ")";
    }
    std::string Visit(const Expression::Variable& e) override { return "Variable(" + Of(e.Name) + ")"; }
    std::string Visit(const Expression::Inverted& e) override { return "Inverted(" + Of(e.Expression.get()) + ")"; }

    std::string Visit(const Statement::Block& s) override { return "Block" + Of(s.Statements); }
    std::string Visit(const Statement::ExpressionStatement& s) override {
        return std::string(s.Loud ? "LoudExpr(" : "Expr(") + Of(s.Value.get()) + ")";
    }
    std::string Visit(const Statement::If& s) override {
        return "If(" + Of(s.Condition.get()) + "," + Of(s.ThenBranch.get()) + "," + Of(s.ElseBranch.get()) + ")";
    }
    std::string Visit(const Statement::Scope& s) override { return "Scope(" + Of(s.Name) + ")"; }
    std::string Visit(const Statement::Node& s) override { return "Node(" + Of(s.Name) + ")" + Of(s.Body); }
    std::string Visit(const Statement::Meta& s) override { return "Meta(" + Of(s.Name) + "," + Of(s.Body) + ")"; }
    std::string Visit(const Statement::Text& s) override {
        return "Text(" + Of(s.Value) + "|" + Of(s.Localization) + ")";
    }
    // The loud mark is added only when set, so a quiet reply closes right after its branch.
    std::string Visit(const Statement::Reply& s) override {
        return "Reply(" + Of(s.Destination) + "," + Of(s.Message.get()) + "," + Of(s.Condition.get()) + "," +
               Of(s.ThenBranch.get()) + (s.AreLoud ? ",loud)" : ")");
    }
    std::string Visit(const Statement::Goto& s) override {
        return "Goto(" + Of(s.Destination) + "," + Of(s.Condition.get()) + ")";
    }
};

inline std::string Dump(const Talmis::Statements& statements) { return TreeDump().Of(statements); }

} // namespace TalmisCheck
