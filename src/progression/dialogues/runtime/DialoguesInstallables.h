/*
 * Ties each dialogue class to the string name it is installed under, one macro line per class.
 * Every name is the class's own name without its namespace, and RegisterDialogues lists the same
 * pairs in the same order, so a class added or renamed here needs the same change there to keep
 * the two lists alike. The macros stand outside any namespace, which is why the types are spelled
 * in full.
 */
#pragma once

// The dialogue runtime's bindable classes and those of the script language it binds, as the installers
// bind them. The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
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

VARNHOLT_INSTALLABLE("TalmisInterpreter", Orvantis::Languages::Talmis::TalmisInterpreter);
VARNHOLT_INSTALLABLE("TalmisDialogue", Dialogs::TalmisDialogue);
VARNHOLT_INSTALLABLE("InMemoryVariableStorage", Dialogs::InMemoryVariableStorage);
// DialogueRuntime takes this class itself to record visits, while it is also offered as
// IVisitedNodesDatabase for reading the counts.
VARNHOLT_INSTALLABLE("DialogsKnowledgeDatabase", Dialogs::DialogsKnowledgeDatabase);
VARNHOLT_INSTALLABLE("TalmisLibrary", Orvantis::Languages::Talmis::TalmisLibrary);
VARNHOLT_INSTALLABLE("TalmisDialogueCompiler", Dialogs::TalmisDialogueCompiler);
VARNHOLT_INSTALLABLE("CompiledFromBytesDialogsDatabase", Dialogs::CompiledFromBytesDialogsDatabase);
VARNHOLT_INSTALLABLE("CustomTalmisLocalization", Dialogs::CustomTalmisLocalization);
VARNHOLT_INSTALLABLE("DialogueRuntime", Dialogs::DialogueRuntime);
VARNHOLT_INSTALLABLE("DialogsDatabase", Dialogs::DialogsDatabase);
VARNHOLT_INSTALLABLE("DialogueExecuteSystem", Dialogs::DialogueExecuteSystem);
