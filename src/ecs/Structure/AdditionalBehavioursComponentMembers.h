#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.AdditionalBehavioursComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AdditionalBehavioursComponentMembers : Fields {
    using Fields::References;

    operator const std::shared_ptr<std::vector<::Ecs::Games::SceneBehaviourRef>>&() const { return References; }
};

} // namespace Ecs::Structures
