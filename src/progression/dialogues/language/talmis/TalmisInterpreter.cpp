/*
 * Walks the syntax tree as a visitor, with expressions returning a Value and statements working
 * mostly through side effects. Text and loud expressions are queued in whichever deque
 * _currentText points to, the node's or the reply message's, and QueueToString later turns that
 * queue into one string. A goto does not jump: it records its target in State.Next and sets
 * InnerState to Running, and the caller must run the next node. State.Current is kept between such
 * runs, so several nodes can fill one result. UseScript has to precede Run, because replies borrow
 * the script's ownership.
 */
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"

#include <string_view>
#include <vector>

namespace Orvantis::Languages::Talmis {

namespace {

// Replaces in a single pass from left to right and does not scan inserted text again, so "aaa"
// with "aa" replaced by "a" becomes "aa". The search text must not be empty, since the position
// would then never advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (; at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text.swap(out);
}

std::string KindOf(const SyntaxToken* token) { return token ? std::string(ToString(token->Type)) : std::string("_"); }

// Puts the text target back however the message block leaves.
class TextTarget {
public:
    // Takes the pointer itself by reference, so that the interpreter's own _currentText changes.
    // The old value is saved before the body overwrites it, and the destructor also restores it
    // when an exception passes through.
    TextTarget(std::deque<TalmisInterpreter::TextValue>*& target, std::deque<TalmisInterpreter::TextValue>& to)
        : _target(target), _saved(target) {
        _target = &to;
    }
    ~TextTarget() { _target = _saved; }
    TextTarget(const TextTarget&) = delete;
    TextTarget& operator=(const TextTarget&) = delete;

private:
    std::deque<TalmisInterpreter::TextValue>*& _target;
    std::deque<TalmisInterpreter::TextValue>* _saved;
};

} // namespace

// The members _library, _localization and _values used below come from the Keeps base. They are
// references, so the objects behind them must outlive the interpreter.
TalmisInterpreter::TalmisInterpreter(const TalmisInterpreterNeeds& needs) : Keeps(needs) {}

void TalmisInterpreter::ClearText() {
    _text.clear();
    _replyText.clear();
    _currentText = &_text;
}

// Resets the target but leaves _text as it is: text queued by a reply's body or by a node left
// through a goto has to survive into the next run.
void TalmisInterpreter::Run(const Statement& statement) {
    _currentText = &_text;
    statement.Accept<Value>(*this);
}

Value TalmisInterpreter::Evaluate(const ExpressionPtr& expression, const SyntaxToken* at) {
    if (!expression)
        throw ExecutionException("ERROR: Missing operand at " + (at ? at->ToString() : std::string("_")), at);
    return expression->Accept<Value>(*this);
}

void TalmisInterpreter::Execute(const StatementPtr& statement) {
    // A null statement is legal here and does nothing, which is how an If without an else branch
    // passes.
    if (statement) statement->Accept<Value>(*this);
}

Node& TalmisInterpreter::CurrentNode(const SyntaxToken* at) {
    if (!State.Current) throw ExecutionException("ERROR: A reply outside a node", at);
    return *State.Current;
}

// ---- Statements

Value TalmisInterpreter::Visit(const Statement::Block& statement) {
    for (const StatementPtr& inner : statement.Statements) Execute(inner);
    return Value();
}

Value TalmisInterpreter::Visit(const Statement::ExpressionStatement& statement) {
    Value value = Evaluate(statement.Value, nullptr);
    // Only a loud expression shows its value in the text; a quiet one is evaluated just for its
    // effects, such as an assignment or a call.
    if (statement.Loud) _currentText->push_back({Token::ExpressionOperator, value.AsString()});
    return value;
}

Value TalmisInterpreter::Visit(const Statement::If& statement) {
    if (Evaluate(statement.Condition, nullptr).AsBool())
        Execute(statement.ThenBranch);
    else
        Execute(statement.ElseBranch);
    return Value();
}

Value TalmisInterpreter::Visit(const Statement::Scope& statement) {
    // Reaches the value database only when a Node statement is visited and passes it to SetScope.
    // A missing name selects the empty scope.
    State.Scope = statement.Name ? statement.Name->Value : std::string();
    return Value();
}

Value TalmisInterpreter::Visit(const Statement::Meta&) { return Value(); }

Value TalmisInterpreter::Visit(const Statement::Node& statement) {
    // Both are reset before the body runs, so that a goto inside it can set them again and a node
    // without one ends as Complete.
    State.Next.clear();
    InnerState = EState::Complete;
    const std::string name = statement.Name ? statement.Name->Value : std::string();
    // A node entered through a goto adds to the existing result. If node A goes to B, the result
    // keeps the name A and gathers the replies of both. Name and scope are filled in later only
    // when the current node has no name yet, as after a reply with an empty destination.
    if (!State.Current) {
        State.Current = std::make_shared<Node>();
        State.Current->Scope = State.Scope;
        State.Current->Name = name;
    } else if (State.Current->Name.empty()) {
        State.Current->Name = name;
        State.Current->Scope = State.Scope;
    }
    // Has to happen before the body, whose reads and writes by bare name pass no scope of their
    // own.
    _values.SetScope(State.Scope);
    for (const StatementPtr& inner : statement.Body) {
        _currentText = &_text;
        Execute(inner);
        // Leaves without assembling the text, so what is queued so far opens the text of the
        // goto's target. The check comes only between the body's own statements: after a goto
        // inside a Block, the rest of that Block still runs.
        if (!State.Next.empty()) return Value(ObjectRef(State.Current), Value::EType::Object);
    }
    State.Current->Text = QueueToString(_text, '\n');
    return Value(ObjectRef(State.Current), Value::EType::Object);
}

Value TalmisInterpreter::Visit(const Statement::Text& statement) {
    std::string text;
    // A localization key takes precedence over the inline text. With neither, an empty string is
    // queued, which still receives a divider and so can produce an empty line.
    if (statement.Localization)
        text = _localization.GetString(statement.Localization->Value);
    else if (statement.Value)
        text = statement.Value->Value;
    _currentText->push_back({Token::Text, text});
    return Value(std::move(text));
}

Value TalmisInterpreter::Visit(const Statement::Reply& statement) {
    // A false condition does not drop the reply. It is stored with the flag so that the list keeps
    // it, and its message is evaluated all the same.
    const bool condition = statement.Condition ? Evaluate(statement.Condition, statement.Destination).AsBool() : true;
    Reply reply;
    reply.Message = statement.Message ? GetReplyMessage(*statement.Message) : std::string();
    reply.Destination = statement.Destination ? statement.Destination->Value : std::string();
    // The body is not run now but kept for the moment the reply is chosen. The aliasing pointer
    // refers to the branch while sharing ownership of the whole script, so the tree stays alive as
    // long as the reply does.
    if (statement.ThenBranch) reply.Block = std::shared_ptr<const Statement>(_script, statement.ThenBranch.get());
    reply.Condition = condition;
    reply.AreLoud = statement.AreLoud;
    CurrentNode(statement.Destination).Replies.push_back(std::move(reply));
    return Value();
}

Value TalmisInterpreter::Visit(const Statement::Goto& statement) {
    if (statement.Condition && !Evaluate(statement.Condition, statement.Destination).AsBool()) return Value();
    // Only records the move. If a second goto runs before the node's visit checks Next, its
    // destination wins.
    InnerState = EState::Running;
    State.Next = statement.Destination ? statement.Destination->Value : std::string();
    return Value();
}

// ---- Expressions

Value TalmisInterpreter::Visit(const Expression::Literal& expression) { return expression.Value; }

Value TalmisInterpreter::Visit(const Expression::Grouping& expression) {
    return Evaluate(expression.Expression, nullptr);
}

Value TalmisInterpreter::Visit(const Expression::Variable& expression) {
    const SyntaxToken* token = expression.Name;
    if (!token) throw ExecutionException("ERROR: Missing name", nullptr);
    const std::string& name = token->Value;
    // Tested before the database, so a stored variable named "true" or "false" can't be read by
    // its bare name.
    if (name == "true") return Value::True();
    if (name == "false") return Value::False();
    if (_values.Has(name)) return _values.Get(name);
    // An object or method name without a variable behind it stands for itself. That is how Call
    // obtains the method's name and how Get and Set obtain their scope; a variable of the same
    // name takes precedence and supplies its value instead.
    if (token->Type == Token::Object || token->Type == Token::OpenMethod) return Value(name);
    throw ExecutionException("[Expression.Variable] Unknown " + KindOf(token) + " with name " + name + " at " +
                                 token->GetPositionString(),
                             token);
}

Value TalmisInterpreter::Combine(const SyntaxToken& sign, const Value& old, const Value& right) const {
    const std::string& text = sign.Value;
    if (text == "+=") return old + right;
    if (text == "-=") return old - right;
    if (text == "*=") return old * right;
    if (text == "/=") return old / right;
    if (text == "%=") return old % right;
    throw NotImplementedException("Can't find operation for token " + text);
}

Value TalmisInterpreter::Visit(const Expression::Assign& expression) {
    // The right side is evaluated before the old value is read. With x at 1, x += (x = 5) first
    // stores 5, then reads 5 as the old value and stores 10.
    Value right = Evaluate(expression.Value, expression.AssignSign);
    if (!expression.Name || !expression.AssignSign)
        throw ExecutionException("ERROR: Missing assignment target", expression.AssignSign);
    const std::string& name = expression.Name->Value;
    // Plain "=" skips the read, so it never asks the database for a variable that may not exist
    // yet.
    if (expression.AssignSign->Value != "=") right = Combine(*expression.AssignSign, _values.Get(name), right);
    _values.Set(name, right);
    return right;
}

Value TalmisInterpreter::Visit(const Expression::Set& expression) {
    // The order is target, right side, old value; the target's value as a string names the scope
    // that is both read and written.
    const std::string scope = Evaluate(expression.Target, expression.Name).AsString();
    Value right = Evaluate(expression.Value, expression.AssignSign);
    if (!expression.Name || !expression.AssignSign)
        throw ExecutionException("ERROR: Missing assignment target", expression.AssignSign);
    const std::string& name = expression.Name->Value;
    if (expression.AssignSign->Value != "=") right = Combine(*expression.AssignSign, _values.Get(scope, name), right);
    _values.Set(scope, name, right);
    return right;
}

Value TalmisInterpreter::Visit(const Expression::Get& expression) {
    const std::string scope = Evaluate(expression.Target, expression.Name).AsString();
    if (!expression.Name) throw ExecutionException("ERROR: Missing name", nullptr);
    return _values.Get(scope, expression.Name->Value);
}

Value TalmisInterpreter::Visit(const Expression::Call& expression) {
    const std::string name = Evaluate(expression.Callee, nullptr).AsString();
    std::vector<Value> arguments;
    arguments.reserve(expression.Arguments.size());
    // Arguments are evaluated from left to right before the library is asked, so their side
    // effects happen even for an unknown method.
    for (const ExpressionPtr& argument : expression.Arguments) arguments.push_back(Evaluate(argument, nullptr));
    if (_library.Has(name)) return _library.Execute(name, arguments);
    ScriptLog(Platform::ELogLevel::Log, "[TalmisInterpreter]", {"Method " + name + " was not in library!"});
    // An unknown method is logged and counts as 0, so the dialogue carries on instead of failing.
    return Value(0);
}

Value TalmisInterpreter::Visit(const Expression::Binary& expression) {
    // Both operands are always evaluated, unlike in Logical. This happens outside the try, so a
    // failure inside an operand keeps its own message and position.
    const Value left = Evaluate(expression.Left, expression.Op);
    const Value right = Evaluate(expression.Right, expression.Op);
    if (!expression.Op) throw ExecutionException("ERROR: Missing operator", nullptr);
    const SyntaxToken& op = *expression.Op;
    try {
        switch (op.Type) {
        case Token::EqualEqual:
            return Value(left.CompareTo(right) == 0);
        case Token::BangEqual:
            return Value(left.CompareTo(right) != 0);
        // Greater and Less compare with exactly 1 and -1, so they depend on CompareTo returning
        // just these values for unequal operands.
        case Token::Greater:
            return Value(left.CompareTo(right) == 1);
        case Token::GreaterEqual:
            return Value(left.CompareTo(right) >= 0);
        case Token::Less:
            return Value(left.CompareTo(right) == -1);
        case Token::LessEqual:
            return Value(left.CompareTo(right) <= 0);
        case Token::Multiply:
            return Value::CopyOf(left * right);
        case Token::Divide:
            return Value::CopyOf(left / right);
        case Token::Modulus:
            return Value::CopyOf(left % right);
        case Token::Plus:
            return Value::CopyOf(left + right);
        case Token::Minus:
            return Value::CopyOf(left - right);
        default:
            break;
        }
    } catch (const InvalidOperationException& failed) {
        // Rethrown with the operator's token, because the failed conversion itself does not know
        // its place in the script.
        throw ExecutionException("ERROR: Got error at binary operator " + op.ToString() +
                                     ". Cast operation was not successful! " + failed.what() + ".\n",
                                 &op);
    }
    throw NotImplementedException("CAN'T FIND OPERATION " + KindOf(&op));
}

Value TalmisInterpreter::Visit(const Expression::Logical& expression) {
    Value left = Evaluate(expression.Left, expression.Opp);
    const Token kind = expression.Opp ? expression.Opp->Type : Token::Any;
    // Yields the deciding operand, not a plain boolean: false Or 7 gives 7, and false And 7 gives
    // false. The right side is skipped when the left one decides, so calls in it do not run.
    if (kind == Token::Or) return left.AsBool() ? left : Evaluate(expression.Right, expression.Opp);
    if (kind == Token::And) return !left.AsBool() ? left : Evaluate(expression.Right, expression.Opp);
    throw NotImplementedException("Expression.Logical: CAN'T FIND OPERATION " + KindOf(expression.Opp));
}

Value TalmisInterpreter::Visit(const Expression::Prefix& expression) {
    const Value value = Evaluate(expression.Value, expression.Operation);
    const Token kind = expression.Operation ? expression.Operation->Type : Token::Any;
    if (kind == Token::Bang) return Value(!value.AsBool());
    if (kind == Token::Minus) return Value(-value.AsNumber());
    // Returns the operand unchanged, without the conversion to a number that Minus makes.
    if (kind == Token::Plus) return value;
    throw NotImplementedException("CAN'T FIND OPERATION '" + KindOf(expression.Operation) + "'");
}

Value TalmisInterpreter::Visit(const Expression::Postfix&) { throw NotImplementedException(); }

Value TalmisInterpreter::Visit(const Expression::Inverted& expression) {
    return Value(!Evaluate(expression.Expression, nullptr).AsBool());
}

// ---- Text

std::string TalmisInterpreter::GetReplyMessage(const Statement& message) {
    {
        // Keeps the message's text out of the node's text. The inner block ends the redirection
        // before the queue is joined; if the message throws, its leftover items stay in _replyText
        // until ClearText.
        TextTarget target(_currentText, _replyText);
        message.Accept<Value>(*this);
    }
    return QueueToString(_replyText, ' ');
}

std::string TalmisInterpreter::QueueToString(std::deque<TextValue>& queue, char divider) {
    _builder.clear();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const TextValue& item = queue[i];
        if (item.Token == Token::ExpressionOperator) {
            _builder += item.Value;
            _builder += ' ';
        } else if (item.Token == Token::Text) {
            _builder += item.Value;
            // No divider goes between a text and a value that follows it, while a value always
            // brings its own blank. With '\n' as divider, the text "Gold:", the value 5 and the
            // text "left" give "Gold:5 left".
            if (i + 1 >= queue.size() || queue[i + 1].Token != Token::ExpressionOperator) _builder += divider;
        } else {
            ScriptLog(Platform::ELogLevel::Error, "[Unknown token]", {ToString(item.Token), item.Value});
        }
    }
    ReplaceAll(_builder, "\\n", "\n");
    ReplaceAll(_builder, "\\X", "");
    // Must come before the shorter \T, which would otherwise match first and leave two blanks
    // followed by a stray 4.
    ReplaceAll(_builder, "\\T4", "    ");
    ReplaceAll(_builder, "\\T", "  ");
    ReplaceAll(_builder, "\\t", "\t");
    // The last item appended a divider or a blank, and no escape above includes either, so it is
    // still the final character here. An empty queue leaves nothing to cut, and pop_back on an
    // empty string is undefined.
    if (!_builder.empty()) _builder.pop_back();
    queue.clear();
    // Copied rather than moved out, so that _builder keeps its buffer for the next assembly.
    std::string text = _builder;
    _builder.clear();
    return text;
}

} // namespace Orvantis::Languages::Talmis
