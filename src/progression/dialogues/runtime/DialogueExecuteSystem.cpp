/*
 * Starts a script at Open and puts it to rest at the next Execute, which first finishes a pending
 * redraw; with the active flag down, later frames return at once.
 */
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"

namespace Dialogs {

void DialogueExecuteSystem::Open(const std::string& script, const std::string& node) {
    _use = true;
    _runtime.State.IsActive = true;
    _runtime.Run(script, node);
    Refresh();
}

void DialogueExecuteSystem::Execute() {
    if (!_runtime.State.IsActive || !_use) return;
    if (_runtime.State.NeedRedraw) _runtime.Refresh();
    Close();
}

void DialogueExecuteSystem::Refresh() { _runtime.Refresh(); }

void DialogueExecuteSystem::Close() {
    _use = false;
    _runtime.State.IsActive = false;
}

} // namespace Dialogs
