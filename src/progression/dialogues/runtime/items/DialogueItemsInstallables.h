#pragma once

// The dialogue panel's item lists and the experience a reward gives. The composition includes this
// file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/items/DialogueItemsDrawers.h"
#include "progression/dialogues/runtime/items/UmpireExperienceProvider.h"

VARNHOLT_INSTALLABLE("DialogueItemsCounterDrawer", Dialogs::DialogueItemsCounterDrawer);
VARNHOLT_INSTALLABLE("DialogueItemsDrawer", Dialogs::DialogueItemsDrawer);
VARNHOLT_INSTALLABLE("UmpireExperienceProvider", Dialogs::UmpireExperienceProvider);
