#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// The buttons of the HUD organizer that can carry a mark for something new. The value names are
// also the names of the buttons' elements.
enum class EHudOrganizerButton : std::int32_t {
    Inventory = 0,
    Blueprints = 1,
    Quests = 2,
    Storage = 3,
    Shop = 4,
    Mutations = 5,
    Directory = 6,
    Building = 7,
};

inline std::string ToString(EHudOrganizerButton value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Inventory"}, {1, "Blueprints"}, {2, "Quests"},
                                                        {3, "Storage"},   {4, "Shop"},       {5, "Mutations"},
                                                        {6, "Directory"}, {7, "Building"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
