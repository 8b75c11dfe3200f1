// The dialogue panel's item lists and the experience a reward gives. The composition includes this

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/runtime/items/DialogueItemsDrawers.h"
#include "progression/dialogues/runtime/items/UmpireExperienceProvider.h"

namespace Registries {

void RegisterDialogueItems(Composition::Registry& registry) {
    registry.Add<Dialogs::DialogueItemsCounterDrawer>("DialogueItemsCounterDrawer");
    registry.Add<Dialogs::DialogueItemsDrawer>("DialogueItemsDrawer");
    registry.Add<Dialogs::UmpireExperienceProvider>("UmpireExperienceProvider");
}

} // namespace Registries
