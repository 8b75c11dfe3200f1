#pragma once

#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQueueState.h"

#include <vector>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.RadioStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RadioStateComponentMembers : Fields {
    using Fields::List;

    // The state of the slot that holds the quest.
    RadioQueueState& FindQuestState(const QuestId& quest) {
        for (RadioQueueState& state : List)
            if (state.Quest == quest) return state;
        throw ::Platform::Exception("Can't find radio quest state with '" + quest.ToString() + "'!");
    }
};

} // namespace Ecs::Quests
