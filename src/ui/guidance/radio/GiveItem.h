#pragma once

#include "economy/store/keys/ETradeItemType.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class InventoryAnalytics;
}

namespace Ui::Radio {

// What GiveItem keeps.
struct GiveItemNeeds {
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    Trade::IInventory& _inventory;
    Zelk::Analytics::InventoryAnalytics& _inventoryAnalytics;
};

// Hands a chest's reward to the player: items to the player's storage, boosters and currencies to
// the trade inventory (free coins as coins). Any other type throws.
class GiveItem final : private Platform::Di::Keeps<GiveItemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    void Give(Trade::ETradeItemType type, const std::string& id, std::int32_t quantity);
};

} // namespace Ui::Radio
