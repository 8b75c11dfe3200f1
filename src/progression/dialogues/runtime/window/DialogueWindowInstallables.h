#pragma once

// The dialogue window's bindable classes beyond the parts the script verbs write into (those are
// listed with the verbs). The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"

VARNHOLT_INSTALLABLE("DialoguePanel", Dialogs::DialoguePanel);
VARNHOLT_INSTALLABLE("DialoguePanelPresenter", Dialogs::DialoguePanelPresenter);
VARNHOLT_INSTALLABLE("DialogueTextPanel", Dialogs::DialogueTextPanel);
VARNHOLT_INSTALLABLE("DialogueWindow", Dialogs::DialogueWindow);
