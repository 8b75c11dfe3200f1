#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.QuestCompleteDependencyComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestCompleteDependencyComponentMembers : Fields {
    using Fields::Id;

    operator const ::Ecs::Quests::QuestId&() const { return Id; }
};

} // namespace Ecs::Structures
