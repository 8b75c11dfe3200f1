// The dialogue window's bindable classes beyond the parts the script verbs write into (those are

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Binds the dialogue window's classes in the registry, each under the name passed beside it. The
// panel goes through AddPanel, the helper for panels, while the presenter, the text panel, the
// window and the cell drawer view are added to the registry directly.
void RegisterDialogueWindow(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Dialogs::DialoguePanel>(registry, "DialoguePanel");
    registry.Add<Dialogs::DialoguePanelPresenter>("DialoguePanelPresenter");
    registry.Add<Dialogs::DialogueTextPanel>("DialogueTextPanel");
    registry.Add<Dialogs::DialogueWindow>("DialogueWindow");
    registry.Add<Dialogs::BuildStationCellDrawerView>("BuildStationCellDrawerView");
}

} // namespace Registries
