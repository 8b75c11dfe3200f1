#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.QuestComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Quest[" + Id.Value() + "]"; }
};

} // namespace Ecs::Incidents
