#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.ConditionOwnerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ConditionOwnerComponentMembers : Fields {
    using Fields::Quest;

    operator const ::Ecs::Quests::QuestId&() const { return Quest; }
};

} // namespace Ecs::Quests
