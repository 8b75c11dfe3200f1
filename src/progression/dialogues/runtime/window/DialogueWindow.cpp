/*
 * Passes each way of opening the dialogue window on to its DialoguePanel, and fills a deferred
 * message with what is needed to open the window later. AddControllers must run before any Open,
 * because it sets the panel pointer they all go through.
 */
#include "progression/dialogues/runtime/window/DialogueWindow.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <cmath>

namespace Dialogs {

void DialogueWindow::AddControllers() {
    _dialogue = &AddController<DialoguePanel>();
    AddController<::Ui::TestHelpers::TestHelperPanel>();
}

// Throws instead of returning null, so the Open overloads can use the result unchecked.
DialoguePanel& DialogueWindow::Dialogue() const {
    if (_dialogue == nullptr) {
        throw Platform::Exception("[DialogueWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    return *_dialogue;
}

void DialogueWindow::Open(const std::string& script) { Dialogue().Open(script, std::string()); }

void DialogueWindow::Open(const std::pair<std::string, std::string>& scriptAndNode) {
    Dialogue().Open(scriptAndNode.first, scriptAndNode.second);
}

void DialogueWindow::Open(DeferredMessageEntity* const& message) {
    // Checked here because the panel takes the message by reference.
    if (message == nullptr) throw Platform::Exception("[DialogueWindow] opened with no deferred message");
    Dialogue().Open(*message);
}

void DialogueWindow::Describe(DeferredMessageEntity& message, const OpenDialogEntry& entry) {
    message.AddDialogueData(entry.Script, entry.Node);
    message.AddWindowType(::Ui::WindowTypeKey::Of<DialogueWindow>());
    message.isSelfSufficient(true);
    // A delay below 0.01 counts as none: 0.005 adds no delay to the message, while 0.5 does.
    if (std::fabs(entry.Delay) >= 0.01f) message.AddDelay(entry.Delay);
}

} // namespace Dialogs
