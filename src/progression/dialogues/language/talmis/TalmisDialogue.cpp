/*
 * Plays a compiled script by letting the interpreter run one node at a time and picking the next
 * from the state it leaves. Interpret resets that state and runs the script's first statement and
 * the start node, while Continue sets up a fresh current node aimed at the reply's destination.
 * Both end in Steps, which reads the goto target from State.Next and returns State.Current. Since
 * this state belongs to the interpreter, two dialogues sharing one interpreter overwrite each
 * other's progress.
 */
#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "platform/core/Exception.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"

#include "platform/core/Assert.h"
#include "platform/core/LogSink.h"

namespace Dialogs {

namespace Talmis = Orvantis::Languages::Talmis;

namespace {

// The first top-level node with the name; none when no node has it.
const Talmis::Statement::Node* FindNode(const CompiledTalmisScript& script, const std::string& name) {
    for (const Talmis::StatementPtr& statement : script.Statements) {
        // Null statements are tolerated, and the Kind check is what permits the static_cast below.
        // If two nodes share a name, the earlier one hides the later.
        if (!statement || statement->Kind() != Talmis::Statement::EKind::Node) continue;
        const auto& node = static_cast<const Talmis::Statement::Node&>(*statement);
        if (node.Name && node.Name->Value == name) return &node;
    }
    return nullptr;
}

} // namespace

TalmisDialogue::TalmisDialogue(std::shared_ptr<Talmis::TalmisInterpreter> interpreter)
    : _interpreter(std::move(interpreter)) {
    VARNHOLT_ASSERT(_interpreter != nullptr, "a dialogue runs on an interpreter");
}

// The aliasing constructor with an empty owner yields a pointer that counts no references and
// never deletes the interpreter.
TalmisDialogue::TalmisDialogue(Talmis::TalmisInterpreter& interpreter)
    : _interpreter(std::shared_ptr<Talmis::TalmisInterpreter>(std::shared_ptr<void>(), &interpreter)) {}

std::shared_ptr<TalmisDialogue::Node> TalmisDialogue::Interpret(const Script& script, const std::string& startNode) {
    if (!script || script->Statements.empty()) return nullptr;
    // Text left queued by a run that failed or gave up must not open this dialogue's node.
    _interpreter->ClearText();
    try {
        return Execute(script, startNode);
    } catch (const Platform::Exception& failure) {
        Talmis::ScriptLog(Platform::ELogLevel::Error, "[TalmisDialogue]",
                          {script->Name + "." + startNode, failure.what()});
        return nullptr;
    }
}

std::shared_ptr<TalmisDialogue::Node> TalmisDialogue::Execute(const Script& script, const std::string& startNode) {
    if (script->Statements.empty() || !script->Statements.front())
        throw Platform::Exception("The script has no statements");
    const Talmis::Statement& first = *script->Statements.front();
    // Looked up before State is cleared, so an unknown name throws while the previous State is
    // still intact.
    const Talmis::Statement::Node& start = GetStartNode(*script, startNode);
    _interpreter->UseScript(script);
    _interpreter->State.Clear();
    // Has to come after Clear and before the start node: a Scope statement in first place sets
    // State.Scope, which the node's visit reads.
    _interpreter->Run(first);
    _interpreter->Run(start);
    return Steps(*script);
}

const Talmis::Statement::Node& TalmisDialogue::GetStartNode(const CompiledTalmisScript& script,
                                                            const std::string& name) const {
    if (name.empty()) {
        for (const Talmis::StatementPtr& statement : script.Statements)
            if (statement && statement->Kind() == Talmis::Statement::EKind::Node)
                return static_cast<const Talmis::Statement::Node&>(*statement);
        throw Platform::Exception("Can't find any node to start with!");
    }
    if (const Talmis::Statement::Node* node = FindNode(script, name)) return *node;
    throw Platform::Exception("Node with name '" + name + "' was not found!");
}

bool TalmisDialogue::ExecuteStep(const CompiledTalmisScript& script) {
    switch (_interpreter->InnerState) {
    case Talmis::EState::Running: {
        const std::string next = _interpreter->State.Next;
        if (const Talmis::Statement::Node* node = FindNode(script, next)) {
            _interpreter->Run(*node);
            return false;
        }
        // A message of its own, without a sender.
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "ERROR: Node '" + script.Name + "." + next + "' was not found!\n");
        // Ends the run, so Steps still returns the node as built up to the goto that led nowhere.
        return true;
    }
    case Talmis::EState::Idle:
    case Talmis::EState::Complete:
    case Talmis::EState::Error:
        return true;
    }
    throw Talmis::ArgumentOutOfRangeException("InnerState");
}

std::shared_ptr<TalmisDialogue::Node> TalmisDialogue::Steps(const CompiledTalmisScript& script) {
    // The start node of Interpret is not counted. With nine gotos in a row, steps 0 to 8 enter the
    // nodes and step 9 finds the run at rest; a tenth goto uses up step 9 and the result is null.
    for (std::int32_t step = 0; step < MaxSteps; ++step)
        if (ExecuteStep(script)) return _interpreter->State.Current;
    return nullptr;
}

std::shared_ptr<TalmisDialogue::Node> TalmisDialogue::Continue(const Script& script, const Reply& reply) {
    Talmis::InterpreterState& state = _interpreter->State;
    // A reply whose condition was false is still listed in the node, and choosing it leaves the
    // dialogue where it was.
    if (!reply.Condition) return state.Current;
    VARNHOLT_ASSERT(script != nullptr, "a reply is continued in its script");
    auto node = std::make_shared<Node>();
    node->Name = reply.Destination;
    state.Current = node;
    _interpreter->InnerState = Talmis::EState::Running;
    // Set before the reply's body runs, so that a goto in the body replaces this destination. Text
    // the body queues opens the next node's text.
    state.Next = reply.Destination;
    _interpreter->UseScript(script);
    if (reply.Block) _interpreter->Run(*reply.Block);
    return Steps(*script);
}

} // namespace Dialogs
