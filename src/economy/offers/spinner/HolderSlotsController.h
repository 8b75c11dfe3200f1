#pragma once

#include "economy/store/assets/RewardTables.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation::Assets {
class TradeItemDatabase;
}
namespace Zelk::Analytics {
class InventoryAnalytics;
}
namespace Zelk::Extensions {
class IProbability;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ui::Offers {

// What HolderSlotsController keeps.
struct HolderSlotsControllerNeeds {
    TradeImplementation::Assets::TradeItemDatabase& _tradeItems;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Zelk::Analytics::InventoryAnalytics& _analytics;
    Trade::IInventory& _inventory;
    StorekeeperContext& _storekeeper;
};

// Picks a reel's prize and gives it into the slot machine's container.
class HolderSlotsController : private Platform::Di::Keeps<HolderSlotsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;
    virtual ~HolderSlotsController() = default;

    // The index of one item, each as likely as its chance; an empty list throws "Can't find any of
    // item!".
    static std::int32_t GetRandomItem(const std::vector<Trade::LootBoxItem>& items, Platform::IRandom& random);
    // The same over any weighted rows, by their probability; none may be null.
    static std::int32_t GetRandomItem(std::span<const Zelk::Extensions::IProbability* const> items,
                                      Platform::IRandom& random);

    // A currency or booster goes to the trade inventory, reported as free coins; an item into the
    // container, which is then marked changed. A prize the trade-item table lacks is skipped (the
    // table logs it), and one the container can't hold is logged.
    virtual void AddItem(Zelk::Storekeeper::ContainerId container, const Trade::LootBoxItem& item);
};

} // namespace Ui::Offers
