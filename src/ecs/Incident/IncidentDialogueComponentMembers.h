#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentDialogueComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IncidentDialogueComponentMembers : Fields {
    using Fields::EndNode;
    using Fields::Id;
    using Fields::StartNode;

    std::string ToString(std::string_view) const override {
        return "StartDialogue[" + Id + " - " + StartNode + "/" + EndNode + "]";
    }
};

} // namespace Ecs::Incidents
