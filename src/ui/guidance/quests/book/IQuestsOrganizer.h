#pragma once

#include "progression/quests/keys/QuestId.h"

namespace Ui::Quests {

// What the details panels need of the book's organizer.
class IQuestsOrganizer {
public:
    virtual ~IQuestsOrganizer() = default;
    virtual const Ecs::Quests::QuestId& CurrentQuest() const = 0;
    // Selects the current quest again.
    virtual void Refresh() = 0;
    // Selects the quest.
    virtual void OnTask(const Ecs::Quests::QuestId& quest) = 0;
};

} // namespace Ui::Quests
