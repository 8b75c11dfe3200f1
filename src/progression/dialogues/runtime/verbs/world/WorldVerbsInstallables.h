/*
 * Pairs each listed verb class with a text key that equals its class name without the namespace.
 * RegisterWorldVerbs holds the same 25 pairs in the same order, and nothing here links the two
 * lists, so a class added, renamed or removed in one must be changed by hand in the other.
 */
#pragma once

// The creature, NPC and world verbs' bindable classes.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/dialogues/runtime/verbs/world/CreatureTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/world/NpcTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/world/WorldTalmisFunctions.h"

// The class is named in full because these lines stand outside the Dialogs namespace; its header
// has to be included above.
VARNHOLT_INSTALLABLE("NpcAddHostileTeamTalmisFunction", Dialogs::NpcAddHostileTeamTalmisFunction);
VARNHOLT_INSTALLABLE("NpcRemoveHostileTeamTalmisFunction", Dialogs::NpcRemoveHostileTeamTalmisFunction);
VARNHOLT_INSTALLABLE("NpcSetTeamTalmisFunction", Dialogs::NpcSetTeamTalmisFunction);
VARNHOLT_INSTALLABLE("NpcMoveToTalmisFunction", Dialogs::NpcMoveToTalmisFunction);
VARNHOLT_INSTALLABLE("NpcSayDataTalmisFunction", Dialogs::NpcSayDataTalmisFunction);
VARNHOLT_INSTALLABLE("NpcSetImmuneTalmisFunction", Dialogs::NpcSetImmuneTalmisFunction);
VARNHOLT_INSTALLABLE("NpcSetOperateTalmisFunction", Dialogs::NpcSetOperateTalmisFunction);
VARNHOLT_INSTALLABLE("NpcSetPushForceTalmisFunction", Dialogs::NpcSetPushForceTalmisFunction);
// The key is not the word a script writes: this class hands "NpcSetState" to its base, while its
// key keeps the whole class name.
VARNHOLT_INSTALLABLE("NpcSetStateTalmisFunction", Dialogs::NpcSetStateTalmisFunction);
VARNHOLT_INSTALLABLE("NpcGoToPointTalmisFunction", Dialogs::NpcGoToPointTalmisFunction);
VARNHOLT_INSTALLABLE("NpcGoToSceneTalmisFunction", Dialogs::NpcGoToSceneTalmisFunction);
VARNHOLT_INSTALLABLE("NpcGoToSceneHiddenTalmisFunction", Dialogs::NpcGoToSceneHiddenTalmisFunction);
VARNHOLT_INSTALLABLE("NpcChangeWeaponToTalmisFunction", Dialogs::NpcChangeWeaponToTalmisFunction);
VARNHOLT_INSTALLABLE("IsNpcExistTalmisFunction", Dialogs::IsNpcExistTalmisFunction);
VARNHOLT_INSTALLABLE("IsNpcStateTalmisFunction", Dialogs::IsNpcStateTalmisFunction);
VARNHOLT_INSTALLABLE("GetNpcHealthPercentTalmisFunction", Dialogs::GetNpcHealthPercentTalmisFunction);
// This class and SetSkinFunction have no "Talmis" in their names, so their keys have none either.
VARNHOLT_INSTALLABLE("CheckHealthFunction", Dialogs::CheckHealthFunction);
VARNHOLT_INSTALLABLE("SetSkinFunction", Dialogs::SetSkinFunction);
VARNHOLT_INSTALLABLE("DogHealTalmisFunction", Dialogs::DogHealTalmisFunction);
VARNHOLT_INSTALLABLE("IsInRoomTalmisFunction", Dialogs::IsInRoomTalmisFunction);
VARNHOLT_INSTALLABLE("IsCurrentLocationTalmisFunction", Dialogs::IsCurrentLocationTalmisFunction);
VARNHOLT_INSTALLABLE("ChangePresetTalmisFunction", Dialogs::ChangePresetTalmisFunction);
// Distinct from NpcSetOperateTalmisFunction above; the keys differ only by the "Npc" prefix.
VARNHOLT_INSTALLABLE("SetOperateTalmisFunction", Dialogs::SetOperateTalmisFunction);
VARNHOLT_INSTALLABLE("SetSignalTalmisFunction", Dialogs::SetSignalTalmisFunction);
VARNHOLT_INSTALLABLE("HideObjectTalmisFunction", Dialogs::HideObjectTalmisFunction);
