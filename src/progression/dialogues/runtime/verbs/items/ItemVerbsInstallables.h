/*
 * Pairs item, item-list and station verb classes with text names for the composition's registry.
 * Each entry is one macro line giving the bare class name as text and then the qualified type, and
 * ItemVerbsRegistry.cpp repeats the same pairs in the same order. The word a script writes is set
 * elsewhere, in each verb's constructor.
 */
#pragma once

// The item, item-list and station verbs' bindable classes.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/StationTalmisFunctions.h"

// The text is the class name, not the script word: this class passes "Give" to ATalmisFunction, so
// changing one does not change the other.
VARNHOLT_INSTALLABLE("GiveItemTalmisFunction", Dialogs::GiveItemTalmisFunction);
VARNHOLT_INSTALLABLE("TakeItemTalmisFunction", Dialogs::TakeItemTalmisFunction);
VARNHOLT_INSTALLABLE("HasItemTalmisFunction", Dialogs::HasItemTalmisFunction);
VARNHOLT_INSTALLABLE("CountItemTalmisFunction", Dialogs::CountItemTalmisFunction);
// The blueprint verbs declared in ItemTalmisFunctions.h build their own BlueprintArguments from
// the two databases in their needs, so that helper has no entry here.
VARNHOLT_INSTALLABLE("GiveByBlueprintTalmisFunction", Dialogs::GiveByBlueprintTalmisFunction);
VARNHOLT_INSTALLABLE("TakeByBlueprintTalmisFunction", Dialogs::TakeByBlueprintTalmisFunction);
VARNHOLT_INSTALLABLE("HasItemForBlueprintTalmisFunction", Dialogs::HasItemForBlueprintTalmisFunction);
VARNHOLT_INSTALLABLE("RequireByBlueprintTalmisFunction", Dialogs::RequireByBlueprintTalmisFunction);
VARNHOLT_INSTALLABLE("AItemsTalmisFunction", Dialogs::AItemsTalmisFunction);
VARNHOLT_INSTALLABLE("ShowQuestRequiredTalmisFunction", Dialogs::ShowQuestRequiredTalmisFunction);
VARNHOLT_INSTALLABLE("ShowQuestRewardTalmisFunction", Dialogs::ShowQuestRewardTalmisFunction);
VARNHOLT_INSTALLABLE("AItemsFromInventoryTalmisFunction", Dialogs::AItemsFromInventoryTalmisFunction);
VARNHOLT_INSTALLABLE("RequiredFromInventoryTalmisFunction", Dialogs::RequiredFromInventoryTalmisFunction);
// The station verbs start here; their classes are declared in StationTalmisFunctions.h.
VARNHOLT_INSTALLABLE("GetStationLevelTalmisFunction", Dialogs::GetStationLevelTalmisFunction);
VARNHOLT_INSTALLABLE("SetStationBuiltTalmisFunction", Dialogs::SetStationBuiltTalmisFunction);
VARNHOLT_INSTALLABLE("SetStationLevelTalmisFunction", Dialogs::SetStationLevelTalmisFunction);
VARNHOLT_INSTALLABLE("UpgradeDogStationTalmisFunction", Dialogs::UpgradeDogStationTalmisFunction);
