#pragma once

#include "progression/dialogues/language/talmis/DialogueNode.h"
#include "progression/dialogues/language/talmis/ITalmisValueDatabase.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/TalmisLocalization.h"

#include "platform/di/Injection.h"

#include <deque>
#include <memory>
#include <string>

namespace Orvantis::Languages::Talmis {

// What TalmisInterpreter keeps.
struct TalmisInterpreterNeeds {
    ITalmisLibrary& _library;
    ITalmisLocalization& _localization;
    ITalmisValueDatabase& _values;
};

// Runs a script's tree: statements build the current node (its text and replies), move between nodes
// and change variables; expressions compute values and call the game's verbs. One run at a time.
class TalmisInterpreter : public Expression::IVisitor<Value>,
                          public Statement::IVisitor<Value>,
                          private Platform::Di::Keeps<TalmisInterpreterNeeds> {
public:
    struct TextValue {
        Talmis::Token Token;
        std::string Value;
    };

    explicit TalmisInterpreter(const TalmisInterpreterNeeds& needs);

    InterpreterState State;
    EState InnerState = EState::Idle;

    Value Visit(const Statement::Block& statement) override;
    Value Visit(const Statement::ExpressionStatement& statement) override;
    Value Visit(const Statement::If& statement) override;
    Value Visit(const Statement::Scope& statement) override;
    Value Visit(const Statement::Node& statement) override;
    Value Visit(const Statement::Meta& statement) override;
    Value Visit(const Statement::Text& statement) override;
    Value Visit(const Statement::Reply& statement) override;
    Value Visit(const Statement::Goto& statement) override;

    Value Visit(const Expression::Assign& expression) override;
    Value Visit(const Expression::Binary& expression) override;
    Value Visit(const Expression::Call& expression) override;
    Value Visit(const Expression::Get& expression) override;
    Value Visit(const Expression::Grouping& expression) override;
    Value Visit(const Expression::Literal& expression) override;
    Value Visit(const Expression::Logical& expression) override;
    Value Visit(const Expression::Set& expression) override;
    Value Visit(const Expression::Prefix& expression) override;
    Value Visit(const Expression::Postfix& expression) override;
    Value Visit(const Expression::Variable& expression) override;
    Value Visit(const Expression::Inverted& expression) override;

    // The message block's text, joined with blanks.
    std::string GetReplyMessage(const Statement& message);
    // The queue's items joined, escapes replaced, the trailing divider cut; empties the queue.
    std::string QueueToString(std::deque<TextValue>& queue, char divider);

    // A statement of the script being run; its text goes to the node's text.
    void Run(const Statement& statement);
    // The script whose tree is run; the replies' bodies share its ownership.
    void UseScript(std::shared_ptr<const Dialogs::CompiledTalmisScript> script) { _script = std::move(script); }
    // Drops text queued by a run that stopped early.
    void ClearText();

private:
    // The operand's value; an operand a damaged script left out fails at the token that needed it.
    Value Evaluate(const ExpressionPtr& expression, const SyntaxToken* at);
    void Execute(const StatementPtr& statement);
    Value Combine(const SyntaxToken& sign, const Value& old, const Value& right) const;
    Node& CurrentNode(const SyntaxToken* at);

    std::deque<TextValue> _text;
    std::deque<TextValue> _replyText;
    std::deque<TextValue>* _currentText = &_text;
    // Reused by every assembly of this interpreter.
    std::string _builder;
    std::shared_ptr<const Dialogs::CompiledTalmisScript> _script;
};

} // namespace Orvantis::Languages::Talmis
