// The creature, NPC and world verbs' bindable classes.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/verbs/world/CreatureTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/world/NpcTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/world/WorldTalmisFunctions.h"

namespace Registries {

// Adds the world, NPC and creature verbs to the caller's registry, one Add for each class, with
// the class as template argument and its bare name as key. The key is plain text that the compiler
// does not check against the class, so a renamed class keeps its old key until the string is
// edited too. The pairs match those of WorldVerbsInstallables.h.
void RegisterWorldVerbs(Composition::Registry& registry) {
    registry.Add<Dialogs::NpcAddHostileTeamTalmisFunction>("NpcAddHostileTeamTalmisFunction");
    registry.Add<Dialogs::NpcRemoveHostileTeamTalmisFunction>("NpcRemoveHostileTeamTalmisFunction");
    registry.Add<Dialogs::NpcSetTeamTalmisFunction>("NpcSetTeamTalmisFunction");
    registry.Add<Dialogs::NpcMoveToTalmisFunction>("NpcMoveToTalmisFunction");
    registry.Add<Dialogs::NpcSayDataTalmisFunction>("NpcSayDataTalmisFunction");
    registry.Add<Dialogs::NpcSetImmuneTalmisFunction>("NpcSetImmuneTalmisFunction");
    registry.Add<Dialogs::NpcSetOperateTalmisFunction>("NpcSetOperateTalmisFunction");
    registry.Add<Dialogs::NpcSetPushForceTalmisFunction>("NpcSetPushForceTalmisFunction");
    // What this class needs is declared in its Needs struct, here an NpcContextProvider, and its
    // Injection alias names ITalmisFunction as the interface it serves. Neither is repeated in
    // this call.
    registry.Add<Dialogs::NpcSetStateTalmisFunction>("NpcSetStateTalmisFunction");
    registry.Add<Dialogs::NpcGoToPointTalmisFunction>("NpcGoToPointTalmisFunction");
    registry.Add<Dialogs::NpcGoToSceneTalmisFunction>("NpcGoToSceneTalmisFunction");
    registry.Add<Dialogs::NpcGoToSceneHiddenTalmisFunction>("NpcGoToSceneHiddenTalmisFunction");
    registry.Add<Dialogs::NpcChangeWeaponToTalmisFunction>("NpcChangeWeaponToTalmisFunction");
    registry.Add<Dialogs::IsNpcExistTalmisFunction>("IsNpcExistTalmisFunction");
    registry.Add<Dialogs::IsNpcStateTalmisFunction>("IsNpcStateTalmisFunction");
    registry.Add<Dialogs::GetNpcHealthPercentTalmisFunction>("GetNpcHealthPercentTalmisFunction");
    registry.Add<Dialogs::CheckHealthFunction>("CheckHealthFunction");
    registry.Add<Dialogs::SetSkinFunction>("SetSkinFunction");
    registry.Add<Dialogs::DogHealTalmisFunction>("DogHealTalmisFunction");
    // From here to SetSignalTalmisFunction come the five classes of WorldTalmisFunctions.h.
    registry.Add<Dialogs::IsInRoomTalmisFunction>("IsInRoomTalmisFunction");
    registry.Add<Dialogs::IsCurrentLocationTalmisFunction>("IsCurrentLocationTalmisFunction");
    registry.Add<Dialogs::ChangePresetTalmisFunction>("ChangePresetTalmisFunction");
    registry.Add<Dialogs::SetOperateTalmisFunction>("SetOperateTalmisFunction");
    registry.Add<Dialogs::SetSignalTalmisFunction>("SetSignalTalmisFunction");
    // Not one of the classes of WorldTalmisFunctions.h, although it follows them.
    registry.Add<Dialogs::HideObjectTalmisFunction>("HideObjectTalmisFunction");
}

} // namespace Registries
