/*
 * Moves one dialogue from node to node and leaves the result in State for its owner to read. Run
 * picks the script and interprets its start node; later, a choice stored in Option is picked up by
 * Refresh, which hands it to OnSelect to continue the script. A run left without a node and the
 * "End" destination only raise IsClose; Close is what drops the script and the node.
 */
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "platform/core/Exception.h"

#include "services/logging/D.h"

#include <exception>

namespace Dialogs {

namespace {

constexpr const char* DialogueRuntimeTag = "[TalmisDialogue]";
constexpr const char* EndDestination = "End";

} // namespace

DialogueRuntime::DialogueRuntime(const DialogueRuntimeNeeds& needs) : Keeps(needs) {}

void DialogueRuntime::Run(const std::string& scriptName, const std::string& startNode) {
    const std::string where = scriptName + "." + startNode;
    try {
        // The compiled script is kept between runs, so running the same name again skips the
        // lookup. When Get throws, the assignment never happens and the earlier script stays,
        // which is why Current must be reset: OnSelect takes no reply without a node.
        if (!_script || _script->Name != scriptName) _script = _compiled.Get(scriptName);
    } catch (const Platform::Exception& failure) {
        // The database logged which scope it lacks.
        State.Current.reset();
        D::Error(DialogueRuntimeTag, where, failure.what());
        LeftNoNode(where);
        return;
    }
    State.Current = _dialogue.Interpret(_script, startNode);
    if (!State.Current) {
        LeftNoNode(where);
        return;
    }
    _knowledge.Visit(State.Current->Name);
    State.NeedRedraw = true;
}

void DialogueRuntime::Refresh() {
    if (State.Option >= DialoguePanelState::CloseOption) {
        const std::int32_t option = State.Option;
        // Cleared before the choice is handled, so one choice is taken once. -1 and above get
        // here; -2 means none is pending.
        State.Option = DialoguePanelState::NoOption;
        OnSelect(option);
    }
    State.NeedRedraw = false;
}

void DialogueRuntime::OnSelect(std::int32_t option) {
    if (option == DialoguePanelState::CloseOption) {
        State.IsClose = true;
        return;
    }
    if (!State.Current) return;
    // With two replies only 0 and 1 pass; 2 is logged and the node stays as it is.
    if (option < 0 || static_cast<std::size_t>(option) >= State.Current->Replies.size()) {
        D::Error(DialogueRuntimeTag, State.Current->Name,
                 "No reply " + std::to_string(option) + " to choose; the node has " +
                     std::to_string(State.Current->Replies.size()));
        return;
    }
    // A copy: continuing replaces the node that holds the reply.
    const Orvantis::Languages::Talmis::Reply reply = State.Current->Replies[static_cast<std::size_t>(option)];
    if (reply.Destination == EndDestination) {
        State.IsClose = true;
        return;
    }
    // A reply whose condition fails is ignored: the node stays and the dialogue stays open.
    if (!reply.Condition) return;
    const std::string where = (_script ? _script->Name : std::string()) + "." + reply.Destination;
    try {
        State.Current = _dialogue.Continue(_script, reply);
    } catch (const Platform::Exception& failure) {
        State.Current.reset();
        D::Error(DialogueRuntimeTag, where, failure.what());
        LeftNoNode(where);
        return;
    }
    if (!State.Current) {
        LeftNoNode(where);
        return;
    }
    _knowledge.Visit(State.Current->Name);
}

void DialogueRuntime::Close() {
    _script.reset();
    State.Current.reset();
    State.IsActive = false;
    State.IsClose = false;
    State.IsReward = false;
    State.NeedRedraw = true;
    State.Option = DialoguePanelState::NoOption;
}

void DialogueRuntime::LeftNoNode(const std::string& where) {
    D::Error(DialogueRuntimeTag, where, "left no node to show; the dialogue closes");
    State.IsClose = true;
    State.NeedRedraw = true;
}

} // namespace Dialogs
