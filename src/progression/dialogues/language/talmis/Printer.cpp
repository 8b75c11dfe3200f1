/*
 * Turns a tree into text from the top down: a Visit writes its own node and gets its children's
 * texts through PrintOrWrong, which goes back through Accept to the next Visit. Two helpers do the
 * bracketing, one for expressions and one for mixed parts. Each level returns its text by value;
 * only a node statement also uses the shared builder. A kind with no printed form throws, which
 * ends the whole print without a partial result.
 */
#include "progression/dialogues/language/talmis/Printer.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"

namespace Orvantis::Languages::Talmis {

namespace {

// Stands in for an absent child, so a tree with holes in it still prints and shows where they are.
constexpr std::string_view Wrong = "Wrong: ";

} // namespace

std::string Printer::Print(const Expression& expression) { return expression.Accept<std::string>(*this); }

std::string Printer::PrintOrWrong(const Expression* expression) {
    return expression ? expression->Accept<std::string>(*this) : std::string(Wrong);
}

std::string Printer::PrintOrWrong(const Statement* statement) {
    return statement ? statement->Accept<std::string>(*this) : std::string(Wrong);
}

// The operator "+" over the variables a and b gives "(+ Variable.a Variable.b)". An absent operand
// keeps its place as the "Wrong: " text.
std::string Printer::Parenthesize(std::string_view name, std::initializer_list<const Expression*> expressions) {
    std::string text = "(";
    text += name;
    for (const Expression* expression : expressions) {
        text += ' ';
        text += PrintOrWrong(expression);
    }
    text += ')';
    return text;
}

std::string Printer::Parenthesize2(std::string_view name, std::initializer_list<Part> parts) {
    std::string text = "(";
    text += name;
    for (const Part& part : parts) {
        text += ' ';
        // The variant remembers which kind of pointer was stored even when that pointer is null,
        // so the kind is found first and the null test comes second.
        if (const auto* expression = std::get_if<const Expression*>(&part)) {
            text += PrintOrWrong(*expression);
        } else if (const auto* statement = std::get_if<const Statement*>(&part)) {
            text += PrintOrWrong(*statement);
        } else if (const auto* token = std::get_if<const SyntaxToken*>(&part)) {
            text += *token ? (*token)->Value : std::string(Wrong);
        } else if (const auto* expressions = std::get_if<const Expressions*>(&part)) {
            if (!*expressions) {
                text += Wrong;
                continue;
            }
            // Elements are parted by line feeds, not blanks. An empty list adds nothing, so a call
            // of f without arguments prints "(Call[Variable.f] with args:  )", with one blank from
            // the name and one from the loop.
            for (const ExpressionPtr& element : **expressions) text += PrintOrWrong(element.get()) + "\n";
        } else if (const auto* statements = std::get_if<const Statements*>(&part)) {
            if (!*statements) {
                text += Wrong;
                continue;
            }
            for (const StatementPtr& element : **statements) text += PrintOrWrong(element.get()) + "\n";
        }
    }
    text += ')';
    return text;
}

std::string Printer::Visit(const Expression::Assign& expression) {
    // The name ends in a blank and the helper adds another: x assigned the variable y gives "(x =
    // Variable.y)".
    return Parenthesize2(expression.Name->Value + " = ", {expression.Value.get()});
}

std::string Printer::Visit(const Expression::Binary& expression) {
    return Parenthesize(expression.Op->Value, {expression.Left.get(), expression.Right.get()});
}

std::string Printer::Visit(const Expression::Call& expression) {
    return Parenthesize2("Call[" + PrintOrWrong(expression.Callee.get()) + "] with args: ", {&expression.Arguments});
}

std::string Printer::Visit(const Expression::Get& expression) {
    return Parenthesize2("Get " + expression.Name->Value, {expression.Target.get()});
}

std::string Printer::Visit(const Expression::Grouping& expression) {
    return Parenthesize("Group", {expression.Expression.get()});
}

std::string Printer::Visit(const Expression::Literal& expression) { return expression.Value.ToString(); }

std::string Printer::Visit(const Expression::Logical& expression) {
    return Parenthesize2(expression.Opp->Value, {expression.Left.get(), expression.Right.get()});
}

std::string Printer::Visit(const Expression::Set& expression) {
    return Parenthesize2("SET " + expression.Name->Value, {expression.Target.get(), expression.Value.get()});
}

std::string Printer::Visit(const Expression::Prefix& expression) {
    // Logged before the operator is checked, so the log also shows the one that makes the print
    // fail.
    ScriptLog(Platform::ELogLevel::Log, "[Printer]", {expression.Operation->ToString()});
    if (expression.Operation->Type == Token::Bang) return "not " + PrintOrWrong(expression.Value.get());
    throw NotImplementedException("Operation for " + std::string(ToString(expression.Operation->Type)) +
                                  " was not implemented!");
}

std::string Printer::Visit(const Expression::Postfix&) { throw NotImplementedException(); }

std::string Printer::Visit(const Expression::Variable& expression) { return "Variable." + expression.Name->Value; }

std::string Printer::Visit(const Expression::Inverted& expression) {
    return "!(" + PrintOrWrong(expression.Expression.get()) + ")";
}

std::string Printer::Visit(const Statement::Block& statement) {
    return Parenthesize2("Block", {&statement.Statements});
}

std::string Printer::Visit(const Statement::ExpressionStatement& statement) {
    return Parenthesize(statement.Loud ? "LoudExpression" : "Expression", {statement.Value.get()});
}

std::string Printer::Visit(const Statement::If& statement) {
    std::string text = Parenthesize2("if", {statement.Condition.get(), statement.ThenBranch.get()});
    // The else group follows the closing bracket directly, with no blank. For "~elif" it holds a
    // whole second "(if ...)" group.
    if (statement.ElseBranch) text += Parenthesize2("else\n", {statement.ElseBranch.get()});
    return text;
}

std::string Printer::Visit(const Statement::Scope& statement) { return "Scope: " + statement.Name->Value; }

std::string Printer::Visit(const Statement::Node& statement) {
    // Body statements are never nodes, so the builder is free while they print.
    _builder.clear();
    _builder += "Node: [";
    _builder += statement.Name->Value;
    _builder += "]\n";
    // A body statement with no printed form throws out of this loop and leaves partial text in the
    // builder; the clear at the start of the next node removes it.
    for (const StatementPtr& body : statement.Body) _builder += PrintOrWrong(body.get()) + "\n";
    std::string printed = _builder;
    _builder.clear();
    return printed;
}

std::string Printer::Visit(const Statement::Meta&) { throw NotImplementedException(); }

std::string Printer::Visit(const Statement::Text& statement) { return statement.Value->Value; }

std::string Printer::Visit(const Statement::Reply& statement) {
    // The message is a Block, so the text "Hi" leading to "end" prints as "(Block Hi", a line
    // feed, then ")->end".
    std::string text = PrintOrWrong(statement.Message.get()) + "->" + statement.Destination->Value;
    // A reply without a condition is normal, so the part is left out rather than printed as wrong.
    if (statement.Condition) text += " CHECK: " + PrintOrWrong(statement.Condition.get());
    if (statement.ThenBranch)
        text += (statement.Condition ? " Block" : "Block") + PrintOrWrong(statement.ThenBranch.get());
    return text;
}

std::string Printer::Visit(const Statement::Goto& statement) {
    std::string text = "|->" + statement.Destination->Value;
    if (statement.Condition) text += " CHECK: " + PrintOrWrong(statement.Condition.get());
    return text;
}

} // namespace Orvantis::Languages::Talmis
