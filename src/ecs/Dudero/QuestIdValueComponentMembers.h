#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.QuestIdValueComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestIdValueComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "QuestId[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Duderos
