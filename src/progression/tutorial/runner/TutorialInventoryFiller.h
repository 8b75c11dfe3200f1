#pragma once

// Tops up the player's inventory for steps that must not stall on missing items.

#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Ecs::Building {
class BuildingsDatabaseAsset;
struct BuildingId;
} // namespace Ecs::Building
namespace Zelk::Storekeeper {
class ItemId;
}

namespace Ecs::Duderos::Tutorial {

// What TutorialInventoryFiller keeps.
struct TutorialInventoryFillerNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    const Ecs::Building::BuildingsDatabaseAsset& _buildings;
};

class TutorialInventoryFiller final : private Platform::Di::Keeps<TutorialInventoryFillerNeeds> {
public:
    using Keeps::Keeps;

    // Adds what the player lacks of the target count; nothing when the player has that many.
    void FillToTargetCount(const Zelk::Storekeeper::ItemId& item, std::int32_t targetCount);
    // Each ingredient of the building's catalogue entry, in order, to its quantity.
    void FillToBuilding(const Ecs::Building::BuildingId& building);
};

} // namespace Ecs::Duderos::Tutorial
