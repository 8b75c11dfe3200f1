#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/BlueprintQueueElement.h"

#include <memory>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BlueprintQueueComponent. Elements before the first
// incomplete one wait to be taken; that one is running; the rest wait their turn.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintQueueComponentMembers : Fields {
    using Fields::Queue;

    // Null when every element is complete.
    ::Stations::BlueprintQueueElement* FindFirstIncomplete() const {
        if (!Queue) return nullptr;
        for (::Stations::BlueprintQueueElement& element : *Queue)
            if (!element.IsComplete) return &element;
        return nullptr;
    }
};

} // namespace Ecs::Structures
