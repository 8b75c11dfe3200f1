// The dialogue runtime's bindable classes and those of the script language it binds, as the installers

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/CustomTalmisLocalization.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

namespace Registries {

// Adds the dialogue classes to the caller's registry, each under its own name without the
// namespace. The compiler checks the class given as template argument but not the string, so a
// misspelt name still builds; keep each string equal to the class beside it, and the list equal to
// the one in DialoguesInstallables.h.
void RegisterDialogues(Composition::Registry& registry) {
    registry.Add<Orvantis::Languages::Talmis::TalmisInterpreter>("TalmisInterpreter");
    registry.Add<Dialogs::TalmisDialogue>("TalmisDialogue");
    registry.Add<Dialogs::InMemoryVariableStorage>("InMemoryVariableStorage");
    registry.Add<Dialogs::DialogsKnowledgeDatabase>("DialogsKnowledgeDatabase");
    registry.Add<Orvantis::Languages::Talmis::TalmisLibrary>("TalmisLibrary");
    registry.Add<Dialogs::TalmisDialogueCompiler>("TalmisDialogueCompiler");
    registry.Add<Dialogs::CompiledFromBytesDialogsDatabase>("CompiledFromBytesDialogsDatabase");
    registry.Add<Dialogs::CustomTalmisLocalization>("CustomTalmisLocalization");
    // Holds DialogsKnowledgeDatabase, TalmisDialogue and an ICompiledDialogsDatabase by reference,
    // so all three must outlive it.
    registry.Add<Dialogs::DialogueRuntime>("DialogueRuntime");
    registry.Add<Dialogs::DialogsDatabase>("DialogsDatabase");
    // Works on the DialogueRuntime it is handed, also held by reference.
    registry.Add<Dialogs::DialogueExecuteSystem>("DialogueExecuteSystem");
}

} // namespace Registries
