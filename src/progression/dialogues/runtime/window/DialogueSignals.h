#pragma once

#include <string>

namespace Dialogs {

// Where the dialogue window's skip button jumps to from now on.
struct SetSkipDialogueSignal {
    std::string Dialogue;
    std::string Node;
};

// Shows or hides the dialogue window's skip button.
struct SetActiveSkipSignal {
    bool IsActive = false;
};

} // namespace Dialogs
