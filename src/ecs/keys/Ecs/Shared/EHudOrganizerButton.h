#pragma once

#include <cstdint>

namespace Ecs::Shared {

// The buttons of the HUD organizer that can carry a mark for something new.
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

} // namespace Ecs::Shared
