#pragma once

// Which icon and level a catalogue entry shows: its VIP-chest settings when it has them, else its
// default ones.

#include "platform/di/Injection.h"

namespace Ecs::Building {
class BuildingItemEntry;
struct BuildingItemVisibleSettings;
} // namespace Ecs::Building

namespace Ecs::Building::Ui {

class BuildingVisibleController final {
public:
    // The ChestVip settings when the entry has some, else its Default ones; an entry with neither
    // gets empty settings (no icon, level 0).
    const BuildingItemVisibleSettings& GetVisible(const BuildingItemEntry& entry) const;
};

} // namespace Ecs::Building::Ui
