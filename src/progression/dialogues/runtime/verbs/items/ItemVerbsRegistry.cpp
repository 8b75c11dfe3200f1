// The item, item-list and station verbs' bindable classes.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/StationTalmisFunctions.h"

namespace Registries {

// Adds the item, item-list and station verbs to the registry it is given, one call per class. The
// type is the template argument and its name a separate string; nothing in a call ties the two
// together, so a mistyped name still compiles. The names and their order match
// ItemVerbsInstallables.h, so a verb added, renamed or removed here needs the same change there to
// keep the lists equal.
void RegisterItemVerbs(Composition::Registry& registry) {
    registry.Add<Dialogs::GiveItemTalmisFunction>("GiveItemTalmisFunction");
    registry.Add<Dialogs::TakeItemTalmisFunction>("TakeItemTalmisFunction");
    registry.Add<Dialogs::HasItemTalmisFunction>("HasItemTalmisFunction");
    registry.Add<Dialogs::CountItemTalmisFunction>("CountItemTalmisFunction");
    // The key stays the full class name, while the constructor hands the shorter "GiveByBlueprint"
    // to ATalmisFunction.
    registry.Add<Dialogs::GiveByBlueprintTalmisFunction>("GiveByBlueprintTalmisFunction");
    registry.Add<Dialogs::TakeByBlueprintTalmisFunction>("TakeByBlueprintTalmisFunction");
    registry.Add<Dialogs::HasItemForBlueprintTalmisFunction>("HasItemForBlueprintTalmisFunction");
    registry.Add<Dialogs::RequireByBlueprintTalmisFunction>("RequireByBlueprintTalmisFunction");
    registry.Add<Dialogs::AItemsTalmisFunction>("AItemsTalmisFunction");
    registry.Add<Dialogs::ShowQuestRequiredTalmisFunction>("ShowQuestRequiredTalmisFunction");
    registry.Add<Dialogs::ShowQuestRewardTalmisFunction>("ShowQuestRewardTalmisFunction");
    registry.Add<Dialogs::AItemsFromInventoryTalmisFunction>("AItemsFromInventoryTalmisFunction");
    registry.Add<Dialogs::RequiredFromInventoryTalmisFunction>("RequiredFromInventoryTalmisFunction");
    // GetStationLevel needs the data service besides the structures, because it can fall back on
    // the base's save; the two setters below need only the structures.
    registry.Add<Dialogs::GetStationLevelTalmisFunction>("GetStationLevelTalmisFunction");
    registry.Add<Dialogs::SetStationBuiltTalmisFunction>("SetStationBuiltTalmisFunction");
    registry.Add<Dialogs::SetStationLevelTalmisFunction>("SetStationLevelTalmisFunction");
    registry.Add<Dialogs::UpgradeDogStationTalmisFunction>("UpgradeDogStationTalmisFunction");
}

} // namespace Registries
