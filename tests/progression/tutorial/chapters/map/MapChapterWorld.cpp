/*
 * Puts together what the map chapter's steps read: a started location window, one shared player
 * moved between locations, quest entities, and a check on whether an element is pointed at.
 */
#include "MapChapterWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Tests::TutorialMap {

MapChapterWorld::MapChapterWorld() : map(contexts.map()) { window.Start(); }

SharedEntity& MapChapterWorld::PlayerAt(const std::string& location) {
    SharedEntity* sharedPlayer = shared.playerEntity();
    // Later calls move the player found here, so no second one is made.
    if (sharedPlayer == nullptr) {
        sharedPlayer = shared.CreateEntity();
        sharedPlayer->isPlayer(true);
    }
    sharedPlayer->ReplaceLocation(Plan::LocationId(location));
    return *sharedPlayer;
}

QuestEntity& MapChapterWorld::Quest(const std::string& id) {
    QuestEntity& quest = *contexts.quest().CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(id));
    return quest;
}

bool MapChapterWorld::PointedAt(const std::string& name) {
    const DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(dudero, name);
    // An element that does not exist counts as not pointed at.
    return element != nullptr && element->isPointAt();
}

} // namespace Tests::TutorialMap
