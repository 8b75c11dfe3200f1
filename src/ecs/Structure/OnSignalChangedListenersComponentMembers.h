#pragma once

#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OnSignalChangedListenersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnSignalChangedListenersComponentMembers : Fields {
    using Fields::Listeners;

    operator const std::shared_ptr<std::vector<::Ecs::Structures::IOnSignalChangedListener*>>&() const {
        return Listeners;
    }
};

} // namespace Ecs::Structures
