#pragma once

#include "progression/dialogues/language/talmis/TalmisInterpreter.h"

#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Dialogs {

// Runs a compiled script from a node, follows the gotos its nodes take and continues after the player's
// choice; each run gives up after ten nodes entered through gotos.
class TalmisDialogue {
public:
    static constexpr std::int32_t MaxSteps = 10;

    using Node = Orvantis::Languages::Talmis::Node;
    using Reply = Orvantis::Languages::Talmis::Reply;
    using Script = std::shared_ptr<const CompiledTalmisScript>;

    explicit TalmisDialogue(std::shared_ptr<Orvantis::Languages::Talmis::TalmisInterpreter> interpreter);
    // An interpreter that its owner (the container) keeps alive as long as this runner.
    explicit TalmisDialogue(Orvantis::Languages::Talmis::TalmisInterpreter& interpreter);

    // The node to show, or none when the run failed (logged) or did not come to rest.
    std::shared_ptr<Node> Interpret(const Script& script, const std::string& startNode);
    // After the player chose the reply; failures reach the caller.
    std::shared_ptr<Node> Continue(const Script& script, const Reply& reply);

    Orvantis::Languages::Talmis::TalmisInterpreter& Interpreter() { return *_interpreter; }

private:
    std::shared_ptr<Node> Execute(const Script& script, const std::string& startNode);
    const Orvantis::Languages::Talmis::Statement::Node& GetStartNode(const CompiledTalmisScript& script,
                                                                     const std::string& name) const;
    bool ExecuteStep(const CompiledTalmisScript& script);
    std::shared_ptr<Node> Steps(const CompiledTalmisScript& script);

    std::shared_ptr<Orvantis::Languages::Talmis::TalmisInterpreter> _interpreter;
};

} // namespace Dialogs
