#pragma once

#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQuestQueueId.h"
#include "progression/quests/keys/RadioQueueEntry.h"

#include <memory>
#include <vector>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.RadioQueueComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RadioQueueComponentMembers : Fields {
    using Fields::Array;
    using Fields::Current;

    // The first entry with the id.
    const RadioQueueEntry& Get(const RadioQuestQueueId& id) const {
        if (Array) {
            for (const RadioQueueEntry& entry : *Array)
                if (entry.Id == id) return entry;
        }
        throw ::Platform::Exception("Can't find radio queue with '" + id.ToString() + "'!");
    }

    const RadioQueueEntry& GetCurrent() const { return Get(Current); }

    // The first slot of the quest, over the entries in order.
    const QuestElement& FindQuest(const QuestId& quest) const {
        if (Array) {
            for (const RadioQueueEntry& entry : *Array)
                for (const QuestElement& element : entry.Quests)
                    if (element.Id == quest) return element;
        }
        throw ::Platform::Exception("Can't find radio quest with '" + quest.ToString() + "'!");
    }
};

} // namespace Ecs::Quests
