#pragma once

#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"

#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Dialogs {

// What DialogueRuntime keeps.
struct DialogueRuntimeNeeds {
    DialogsKnowledgeDatabase& _knowledge;
    TalmisDialogue& _dialogue;
    ICompiledDialogsDatabase& _compiled;
};

// Runs one dialogue at a time: a script from a node, then the replies chosen through the state's
// Option. Every user gets its own runtime (and runner); scripts, knowledge and variables are shared.
class DialogueRuntime : private Platform::Di::Keeps<DialogueRuntimeNeeds> {
public:
    explicit DialogueRuntime(const DialogueRuntimeNeeds& needs);

    DialoguePanelState State;

    // A run that leaves no node to show (a failure, the step limit, a script the database lacks) is
    // logged and asks for the dialogue to be closed, so no one is left before a dialogue with no way out.
    void Run(const std::string& scriptName, const std::string& startNode);
    // Takes the pending choice, if any; the redraw is then done.
    void Refresh();
    // -1 closes; otherwise the reply at that index of the current node. A reply that fails to continue
    // is logged and closes the dialogue.
    void OnSelect(std::int32_t option);
    void Close();

    const std::shared_ptr<const CompiledTalmisScript>& Script() const { return _script; }

private:
    void LeftNoNode(const std::string& where);

    std::shared_ptr<const CompiledTalmisScript> _script;
};

} // namespace Dialogs
