// The script verbs' bindable classes and the dialogue window's parts they write into.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/verbs/GeneralTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/WindowTalmisFunctions.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"

namespace Registries {

// Adds the verbs first and then the window parts to the registry it is given, each class under its
// own name as text. The template argument and the string are written separately and the compiler
// does not compare them, so a renamed class needs both changed by hand. The pairs also stand in
// DialogueVerbsInstallables.h, and the verbs in AllVerbClasses as well.
void RegisterDialogueVerbs(Composition::Registry& registry) {
    // From here to StartAuto the rows keep the order in which AllVerbClasses starts, so the two
    // lists can be compared side by side.
    registry.Add<Dialogs::NewScopeTalmisFunction>("NewScopeTalmisFunction");
    registry.Add<Dialogs::HasVariableTalmisFunction>("HasVariableTalmisFunction");
    registry.Add<Dialogs::RandomTalmisFunction>("RandomTalmisFunction");
    registry.Add<Dialogs::RandomRangeTalmisFunction>("RandomRangeTalmisFunction");
    registry.Add<Dialogs::BinaryOrTalmisFunction>("BinaryOrTalmisFunction");
    registry.Add<Dialogs::LogTalmisFunction>("LogTalmisFunction");
    // Scripts call this verb "Localize". The string here is the class name, so a search of this
    // list for the script's word finds nothing.
    registry.Add<Dialogs::LocalizationTalmisFunction>("LocalizationTalmisFunction");
    registry.Add<Dialogs::AnalyticsFunction>("AnalyticsFunction");
    registry.Add<Dialogs::ColorizeTalmisFunctions>("ColorizeTalmisFunctions");
    registry.Add<Dialogs::ColorizeIfElseTalmisFunctions>("ColorizeIfElseTalmisFunctions");
    registry.Add<Dialogs::IconTalmisFunctions>("IconTalmisFunctions");
    registry.Add<Dialogs::PointAtTalmisFunctions>("PointAtTalmisFunctions");
    registry.Add<Dialogs::SetSkipTalmisFunction>("SetSkipTalmisFunction");
    registry.Add<Dialogs::SetActiveSkipButtonTalmisFunction>("SetActiveSkipButtonTalmisFunction");
    registry.Add<Dialogs::ShowTextPromptFunction>("ShowTextPromptFunction");
    registry.Add<Dialogs::GetTextPromptResultFunction>("GetTextPromptResultFunction");
    registry.Add<Dialogs::EnterNameVisibleCloseButtonFunction>("EnterNameVisibleCloseButtonFunction");
    registry.Add<Dialogs::SetPromptResultAsPlayerNameFunction>("SetPromptResultAsPlayerNameFunction");
    registry.Add<Dialogs::SetPromptResultAsDogNameFunction>("SetPromptResultAsDogNameFunction");
    registry.Add<Dialogs::PhotoTalmisFunction>("PhotoTalmisFunction");
    registry.Add<Dialogs::MeetTalmisFunction>("MeetTalmisFunction");
    registry.Add<Dialogs::AcknowledgedTalmisFunction>("AcknowledgedTalmisFunction");
    registry.Add<Dialogs::VisitedNodesTalmisFunction>("VisitedNodesTalmisFunction");
    registry.Add<Dialogs::OpenDialogueTalmisFunction>("OpenDialogueTalmisFunction");
    registry.Add<Dialogs::OpenArenaWindowTalmisFunction>("OpenArenaWindowTalmisFunction");
    registry.Add<Dialogs::StartAutoTalmisFunction>("StartAutoTalmisFunction");
    // The remaining rows are the window's parts. Verbs act on such objects instead of drawing
    // anything themselves: Colorize, for example, only passes an option number and a style to its
    // holder.
    registry.Add<Dialogs::DialogueOptionColorizeHolder>("DialogueOptionColorizeHolder");
    registry.Add<Dialogs::DialogueOptionIconsHolder>("DialogueOptionIconsHolder");
    registry.Add<Dialogs::DialogueOptionPointHolder>("DialogueOptionPointHolder");
    registry.Add<Dialogs::DialogueEnterNamePanel>("DialogueEnterNamePanel");
    registry.Add<Dialogs::DialoguePhotoPanel>("DialoguePhotoPanel");
    registry.Add<Dialogs::DialogueRepliesPanel>("DialogueRepliesPanel");
    registry.Add<Dialogs::DialoguePhotoPresenter>("DialoguePhotoPresenter");
}

} // namespace Registries
