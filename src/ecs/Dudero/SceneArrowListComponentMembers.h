#pragma once

#include "ecs/Dudero/DuderoFieldTypes.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.SceneArrowListComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SceneArrowListComponentMembers : Fields {
    using Fields::List;

    // Drops the first request of that priority; the others keep their order. False when none has it.
    bool Remove(std::int32_t priority) {
        for (auto it = List.begin(); it != List.end(); ++it) {
            if (it->first == priority) {
                List.erase(it);
                return true;
            }
        }
        return false;
    }
};

} // namespace Ecs::Duderos
