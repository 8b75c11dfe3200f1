/*
 * Pairs every listed quest with one retain by this list's owner.
 */
#include "progression/quests/PendingQuests.h"

#include "ecs/Quest/QuestEntity.h"

#include <algorithm>

namespace Ecs::Quests {

bool APendingQuests::Contains(const QuestEntity& quest) const {
    return std::find(_quests.begin(), _quests.end(), &quest) != _quests.end();
}

void APendingQuests::Add(QuestEntity& quest) {
    // A second entry would retain the quest twice under the same owner.
    if (Contains(quest)) return;
    _quests.push_back(&quest);
    quest.Retain(&_owner);
}

void APendingQuests::Clear() {
    for (QuestEntity* quest : _quests) quest->Release(&_owner);
    _quests.clear();
}

} // namespace Ecs::Quests
