/*
 * Pairs a text name with a C++ class, one macro line for each verb, window part and the arena
 * window. The rows hold no logic of their own; they only make classes known by name to the
 * registry that includes them. The same verbs and window parts stand in RegisterDialogueVerbs, so
 * a row added, renamed or dropped here has a counterpart there.
 */
#pragma once

// The script verbs' bindable classes and the dialogue window's parts they write into.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/verbs/ArenaWindow.h"
#include "progression/dialogues/runtime/verbs/GeneralTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/WindowTalmisFunctions.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"

// The text is the class name, not the word a script writes: this row says
// "NewScopeTalmisFunction", while a script calls "NewScope". AllVerbClasses joins the two, so a
// text changed here has to change in its ClassName column too.
VARNHOLT_INSTALLABLE("NewScopeTalmisFunction", Dialogs::NewScopeTalmisFunction);
VARNHOLT_INSTALLABLE("HasVariableTalmisFunction", Dialogs::HasVariableTalmisFunction);
VARNHOLT_INSTALLABLE("RandomTalmisFunction", Dialogs::RandomTalmisFunction);
VARNHOLT_INSTALLABLE("RandomRangeTalmisFunction", Dialogs::RandomRangeTalmisFunction);
VARNHOLT_INSTALLABLE("BinaryOrTalmisFunction", Dialogs::BinaryOrTalmisFunction);
VARNHOLT_INSTALLABLE("LogTalmisFunction", Dialogs::LogTalmisFunction);
VARNHOLT_INSTALLABLE("LocalizationTalmisFunction", Dialogs::LocalizationTalmisFunction);
// Class names follow no single pattern: this one has no "Talmis" in it and the next ends in
// "Functions". Copy the name exactly instead of building it from the script name.
VARNHOLT_INSTALLABLE("AnalyticsFunction", Dialogs::AnalyticsFunction);
VARNHOLT_INSTALLABLE("ColorizeTalmisFunctions", Dialogs::ColorizeTalmisFunctions);
VARNHOLT_INSTALLABLE("ColorizeIfElseTalmisFunctions", Dialogs::ColorizeIfElseTalmisFunctions);
VARNHOLT_INSTALLABLE("IconTalmisFunctions", Dialogs::IconTalmisFunctions);
VARNHOLT_INSTALLABLE("PointAtTalmisFunctions", Dialogs::PointAtTalmisFunctions);
VARNHOLT_INSTALLABLE("SetSkipTalmisFunction", Dialogs::SetSkipTalmisFunction);
VARNHOLT_INSTALLABLE("SetActiveSkipButtonTalmisFunction", Dialogs::SetActiveSkipButtonTalmisFunction);
VARNHOLT_INSTALLABLE("ShowTextPromptFunction", Dialogs::ShowTextPromptFunction);
VARNHOLT_INSTALLABLE("GetTextPromptResultFunction", Dialogs::GetTextPromptResultFunction);
VARNHOLT_INSTALLABLE("EnterNameVisibleCloseButtonFunction", Dialogs::EnterNameVisibleCloseButtonFunction);
VARNHOLT_INSTALLABLE("SetPromptResultAsPlayerNameFunction", Dialogs::SetPromptResultAsPlayerNameFunction);
VARNHOLT_INSTALLABLE("SetPromptResultAsDogNameFunction", Dialogs::SetPromptResultAsDogNameFunction);
VARNHOLT_INSTALLABLE("PhotoTalmisFunction", Dialogs::PhotoTalmisFunction);
VARNHOLT_INSTALLABLE("MeetTalmisFunction", Dialogs::MeetTalmisFunction);
VARNHOLT_INSTALLABLE("AcknowledgedTalmisFunction", Dialogs::AcknowledgedTalmisFunction);
VARNHOLT_INSTALLABLE("VisitedNodesTalmisFunction", Dialogs::VisitedNodesTalmisFunction);
VARNHOLT_INSTALLABLE("OpenDialogueTalmisFunction", Dialogs::OpenDialogueTalmisFunction);
VARNHOLT_INSTALLABLE("OpenArenaWindowTalmisFunction", Dialogs::OpenArenaWindowTalmisFunction);
VARNHOLT_INSTALLABLE("StartAutoTalmisFunction", Dialogs::StartAutoTalmisFunction);

VARNHOLT_INSTALLABLE("ArenaWindow", Ui::Arena::ArenaWindow);
// From here on the rows are objects that verbs write into, not verbs, so they have no script name
// and no row in AllVerbClasses.
VARNHOLT_INSTALLABLE("DialogueOptionColorizeHolder", Dialogs::DialogueOptionColorizeHolder);
VARNHOLT_INSTALLABLE("DialogueOptionIconsHolder", Dialogs::DialogueOptionIconsHolder);
VARNHOLT_INSTALLABLE("DialogueOptionPointHolder", Dialogs::DialogueOptionPointHolder);
VARNHOLT_INSTALLABLE("DialogueEnterNamePanel", Dialogs::DialogueEnterNamePanel);
VARNHOLT_INSTALLABLE("DialoguePhotoPanel", Dialogs::DialoguePhotoPanel);
VARNHOLT_INSTALLABLE("DialogueRepliesPanel", Dialogs::DialogueRepliesPanel);
VARNHOLT_INSTALLABLE("DialoguePhotoPresenter", Dialogs::DialoguePhotoPresenter);
