// The quest saves' bindable classes: the project's quest record, loaders and reset, and the

#include "platform/di/catalog/Registration.h"
#include "progression/quests/saves/QuestHistoryHandler.h"
#include "progression/quests/saves/QuestHistoryProcessors.h"
#include "progression/quests/saves/QuestLoadProcessor.h"
#include "progression/quests/saves/QuestLoader.h"
#include "progression/quests/saves/QuestResetProcessor.h"
#include "progression/quests/saves/QuestSaveProcessor.h"
#include "progression/quests/saves/QuestSaver.h"

namespace Registries {

// Each class goes in under a text key that repeats its unqualified name. The compiler does not
// compare key and type, so renaming a class leaves the old key in place without an error, and
// whatever looks it up by text depends on that key. Add takes the class as a template argument, so
// its header is included above.
void RegisterQuestSaves(Composition::Registry& registry) {
    registry.Add<Ecs::Quests::QuestLoader>("QuestLoader");
    registry.Add<Ecs::Quests::QuestResetProcessor>("QuestResetProcessor");
    registry.Add<Ecs::Quests::QuestSaveProcessor>("QuestSaveProcessor");
    registry.Add<Ecs::Quests::QuestLoadProcessor>("QuestLoadProcessor");
    registry.Add<Ecs::Quests::QuestHistorySaveProcessor>("QuestHistorySaveProcessor");
    registry.Add<Ecs::Quests::QuestHistoryLoadProcessor>("QuestHistoryLoadProcessor");
    registry.Add<Ecs::Quests::QuestSaver>("QuestSaver");
    registry.Add<Ecs::Quests::QuestHistoryHandler>("QuestHistoryHandler");
}

} // namespace Registries
