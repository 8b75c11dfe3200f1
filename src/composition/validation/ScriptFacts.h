#pragma once

#include "progression/dialogues/language/talmis/DialogueNode.h"

#include <string>
#include <vector>

namespace Ecs::Bootstrap::Validation {

// A verb call of a script, with its first argument where that is written as a text.
struct ScriptCall {
    std::string Node;
    std::string Verb;
    std::string FirstText;
};

// A text line that shows a localized text, by the key the game looks it up by.
struct ScriptText {
    std::string Node;
    std::string Key;
};

// What a compiled script refers to: its nodes, the verbs it calls and the texts it shows.
struct ScriptFacts {
    // Empty when the script does not begin with its scope, so the game leaves it out.
    std::string Scope;
    std::vector<std::string> Nodes;
    std::vector<ScriptCall> Calls;
    std::vector<ScriptText> Texts;

    // Walks every statement of the script, the bodies of replies and branches included.
    static ScriptFacts Of(const Dialogs::CompiledTalmisScript& script);
};

} // namespace Ecs::Bootstrap::Validation
