#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.QuestIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return Value.ToString(); }
    operator const ::Ecs::Quests::QuestId&() const { return Value; }
};

} // namespace Ecs::Quests
