#pragma once

namespace Dialogs {

class DialoguePanelState;
class DialoguePanelView;

// One part of the dialogue panel: it draws from the run state at each redraw of the panel.
class IDialogueSubPanel {
public:
    virtual ~IDialogueSubPanel() = default;
    // Once, when the panel builds its elements.
    virtual void Initialize(DialoguePanelView& view, DialoguePanelState& state) = 0;
    virtual void Redraw() = 0;
    virtual void OnClose() = 0;
};

} // namespace Dialogs
