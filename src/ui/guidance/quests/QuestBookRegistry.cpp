// The quest book's openers and its window.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/quests/QuestOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

namespace Registries {

void RegisterQuestBook(Composition::Registry& registry) {
    registry.Add<Ui::Guidance::QuestOpener>("QuestOpener");
    registry.Add<Ui::Guidance::MapQuestOpener>("MapQuestOpener");
    registry.Add<Ui::Guidance::QuestsWindow>("QuestsWindow");
}

} // namespace Registries
