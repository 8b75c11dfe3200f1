/*
 * Collects from a compiled dialogue script the names of its nodes, the calls it makes and the keys
 * of the texts it shows, without running it. Of settles the scope, then hands the statement list
 * to a Walker that goes depth first through statements and the expressions inside them. The Walker
 * appends to the one ScriptFacts that Of returns, so entries stand in walking order. Calls and
 * texts are tagged with the node being walked at that moment.
 */
#include "composition/validation/ScriptFacts.h"

#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <algorithm>

namespace Ecs::Bootstrap::Validation {

namespace {

namespace Talmis = Orvantis::Languages::Talmis;
using Talmis::Expression;
using Talmis::Statement;

// Overloads of Walk call each other, chosen by argument type: a list, a statement or an
// expression. A kind without a case falls out of its switch and nothing beneath it is visited, so
// a new syntax kind that can hold calls, nodes or texts needs a case here.
class Walker {
public:
    explicit Walker(ScriptFacts& facts) : _facts(facts) {}

    void Walk(const Talmis::Statements& statements) {
        for (const Talmis::StatementPtr& statement : statements) Walk(statement.get());
    }

private:
    void Walk(const Statement* statement) {
        // Optional parts such as a missing else branch arrive as null and end here, so callers
        // pass them on unchecked.
        if (statement == nullptr) return;
        switch (statement->Kind()) {
        case Statement::EKind::Block:
            Walk(static_cast<const Statement::Block&>(*statement).Statements);
            return;
        case Statement::EKind::ExpressionStatement:
            Walk(static_cast<const Statement::ExpressionStatement&>(*statement).Value.get());
            return;
        case Statement::EKind::If: {
            const auto& branch = static_cast<const Statement::If&>(*statement);
            Walk(branch.Condition.get());
            Walk(branch.ThenBranch.get());
            Walk(branch.ElseBranch.get());
            return;
        }
        case Statement::EKind::Node: {
            const auto& node = static_cast<const Statement::Node&>(*statement);
            // Nodes can nest: with b inside a, calls after b's body must count for a again, so the
            // outer name is put back once the body is walked.
            const std::string saved = _node;
            // A node without a name is not listed, but its body is still walked, with an empty
            // node name on what it finds.
            _node = node.Name != nullptr ? node.Name->Value : std::string();
            if (node.Name != nullptr) _facts.Nodes.push_back(_node);
            Walk(node.Body);
            _node = saved;
            return;
        }
        case Statement::EKind::Text: {
            const auto& text = static_cast<const Statement::Text&>(*statement);
            if (text.Localization == nullptr) return;
            // The game looks a script's key up with its underscores read as dots.
            std::string key = text.Localization->Value;
            // For example, "quest_intro_1" is stored as "quest.intro.1".
            std::replace(key.begin(), key.end(), '_', '.');
            _facts.Texts.push_back({_node, std::move(key)});
            return;
        }
        case Statement::EKind::Reply: {
            const auto& reply = static_cast<const Statement::Reply&>(*statement);
            Walk(reply.Message.get());
            Walk(reply.Condition.get());
            Walk(reply.ThenBranch.get());
            return;
        }
        // Only the condition can hold calls; the jump's target is not recorded.
        case Statement::EKind::Goto:
            Walk(static_cast<const Statement::Goto&>(*statement).Condition.get());
            return;
        // Neither adds a fact during the walk; Of reads the scope itself.
        case Statement::EKind::Scope:
        case Statement::EKind::Meta:
            return;
        }
    }

    void Walk(const Expression* expression) {
        if (expression == nullptr) return;
        switch (expression->Kind()) {
        case Expression::EKind::Call: {
            const auto& call = static_cast<const Expression::Call&>(*expression);
            // Only a verb called by its plain name is known before the script runs.
            if (call.Callee && call.Callee->Kind() == Expression::EKind::Variable) {
                const auto& callee = static_cast<const Expression::Variable&>(*call.Callee);
                // Recorded before the arguments are walked, so an outer call precedes the calls
                // nested in its arguments: A(B("x")) gives A with no text, then B with "x".
                if (callee.Name != nullptr) _facts.Calls.push_back({_node, callee.Name->Value, FirstText(call)});
            } else {
                // The callee is computed, so no verb is recorded for this call, but calls inside
                // the callee expression are still found.
                Walk(call.Callee.get());
            }
            for (const Talmis::ExpressionPtr& argument : call.Arguments) Walk(argument.get());
            return;
        }
        case Expression::EKind::Assign:
            Walk(static_cast<const Expression::Assign&>(*expression).Value.get());
            return;
        case Expression::EKind::Binary: {
            const auto& binary = static_cast<const Expression::Binary&>(*expression);
            Walk(binary.Left.get());
            Walk(binary.Right.get());
            return;
        }
        case Expression::EKind::Get:
            Walk(static_cast<const Expression::Get&>(*expression).Target.get());
            return;
        case Expression::EKind::Grouping:
            Walk(static_cast<const Expression::Grouping&>(*expression).Expression.get());
            return;
        case Expression::EKind::Logical: {
            const auto& logical = static_cast<const Expression::Logical&>(*expression);
            Walk(logical.Left.get());
            Walk(logical.Right.get());
            return;
        }
        case Expression::EKind::Set: {
            const auto& set = static_cast<const Expression::Set&>(*expression);
            Walk(set.Target.get());
            Walk(set.Value.get());
            return;
        }
        case Expression::EKind::Prefix:
            Walk(static_cast<const Expression::Prefix&>(*expression).Value.get());
            return;
        case Expression::EKind::Postfix:
            Walk(static_cast<const Expression::Postfix&>(*expression).Lhs.get());
            return;
        case Expression::EKind::Inverted:
            Walk(static_cast<const Expression::Inverted&>(*expression).Expression.get());
            return;
        case Expression::EKind::Literal:
        case Expression::EKind::Variable:
            return;
        }
    }

    // Gives an empty string when there is no first argument, or when it is anything but a string
    // literal; a text built from an expression is not evaluated.
    static std::string FirstText(const Expression::Call& call) {
        if (call.Arguments.empty() || !call.Arguments.front() ||
            call.Arguments.front()->Kind() != Expression::EKind::Literal)
            return {};
        const auto& literal = static_cast<const Expression::Literal&>(*call.Arguments.front());
        // A literal may hold another type, so the type is checked before the value is read as a
        // string.
        if (literal.Value.Type() != Talmis::Value::EType::String) return {};
        return literal.Value.AsString();
    }

    ScriptFacts& _facts;
    // Name of the innermost node being walked, empty outside any node.
    std::string _node;
};

} // namespace

ScriptFacts ScriptFacts::Of(const Dialogs::CompiledTalmisScript& script) {
    ScriptFacts facts;
    // The script's own name wins; the first statement is consulted only when that name is empty.
    facts.Scope = script.Name;
    // A script read from its bytes names its scope in its first statement only.
    if (facts.Scope.empty() && !script.Statements.empty() && script.Statements.front() &&
        script.Statements.front()->Kind() == Statement::EKind::Scope) {
        const auto& scope = static_cast<const Statement::Scope&>(*script.Statements.front());
        if (scope.Name != nullptr) facts.Scope = scope.Name->Value;
    }
    Walker(facts).Walk(script.Statements);
    return facts;
}

} // namespace Ecs::Bootstrap::Validation
