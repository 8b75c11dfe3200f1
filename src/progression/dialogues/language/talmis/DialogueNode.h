#pragma once

#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvantis::Languages::Talmis {

// Where a run stands: Running while a goto or a chosen reply is pending. Error is never set; the runner
// treats it as Complete.
enum class EState : std::int32_t { Idle = 0, Running = 1, Complete = 2, Error = 3 };

// A choice the player may take.
class Reply {
public:
    std::string Message;
    std::string Destination;
    // The body of a multi-line reply; it shares ownership of the script it is part of, so a reply kept
    // after its script was dropped still holds a whole tree.
    std::shared_ptr<const Statement> Block;
    // The condition's value when the reply was offered.
    bool Condition = true;
    bool AreLoud = false;
};

// What the dialogue shows: the assembled text and the replies, in the order they ran.
class Node {
public:
    std::string Scope;
    std::string Name;
    std::string Text;
    std::vector<Reply> Replies;
};

class InterpreterState {
public:
    // Empties the node in place: whoever holds it sees the next run's node.
    void Clear() {
        Scope.clear();
        Next.clear();
        if (!Current) return;
        Current->Name.clear();
        Current->Text.clear();
        Current->Scope.clear();
        Current->Replies.clear();
    }

    std::string Scope;
    std::shared_ptr<Node> Current;
    std::string Next;
};

// A failure of evaluation, at the token where it happened (a copy: the tree may be gone when it is read).
class ExecutionException : public Platform::Exception {
public:
    ExecutionException(const std::string& message, const SyntaxToken* token)
        : Platform::Exception(message), Token(token ? *token : SyntaxToken()) {}

    SyntaxToken Token;
};

} // namespace Orvantis::Languages::Talmis

namespace Dialogs {

// One script's top-level statements under its scope name. The statements' names point into the token
// lists and their nodes live in the lists' arenas, so the lists come first here: they go last.
class CompiledTalmisScript {
public:
    std::string Name;
    std::shared_ptr<Orvantis::Languages::Talmis::Tokens> TokenList;
    // The lists of the later scripts of the same scope whose statements were appended to these.
    std::vector<std::shared_ptr<Orvantis::Languages::Talmis::Tokens>> MergedTokenLists;
    Orvantis::Languages::Talmis::Statements Statements;
};

} // namespace Dialogs
