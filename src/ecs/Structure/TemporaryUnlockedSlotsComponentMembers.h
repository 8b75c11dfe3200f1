#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.TemporaryUnlockedSlotsComponent.
// Slots unlocked for a while, by time or by runs.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TemporaryUnlockedSlotsComponentMembers : Fields {
    using Fields::TemporaryUnlockedRunsSlots;
    using Fields::TemporaryUnlockedTimeSlots;

    std::size_t UnlockedSlotsCount() const {
        return ::Ecs::Structures::Texts::CountOf(TemporaryUnlockedTimeSlots) +
               ::Ecs::Structures::Texts::CountOf(TemporaryUnlockedRunsSlots);
    }
};

} // namespace Ecs::Structures
