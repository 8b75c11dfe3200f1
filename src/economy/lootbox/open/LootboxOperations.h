#pragma once

// What the loot-crate station's buttons do with a slot: start and open a crate, claim its loot, and
// pay or watch an advert to hurry its timer.

#include "economy/offers/spinner/SpinResult.h"
#include "economy/store/assets/RewardTables.h"
#include "ecs/Lootbox/LootboxFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

class GameContext;
class StorekeeperContext;

namespace Ecs {
class IClock;
}
namespace Saves {
class ISaveBridge;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductPurchaserWithRemoveItems;
} // namespace TradeImplementation
namespace Trade {
class IProduct;
enum class EPurchaseMethod : std::int32_t;
} // namespace Trade
namespace Ecs::Analytics {
class BurglarLootboxAnalytics;
}
namespace Zelk::Storekeeper {
class ICellsManipulator;
}
namespace Ecs::Storekeeper {
class ITakeAllController;
}
namespace Shared {
class LootboxContextProvider;
}

namespace Ecs::Lootbox {

class ILootboxSelection;

// What LootboxClaimer keeps.
struct LootboxClaimerNeeds {
    Ecs::Storekeeper::ITakeAllController& _takeAll;
    Zelk::Storekeeper::ICellsManipulator& _cells;
    ILootboxSelection& _selection;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

// Moves an opened crate's loot from the reward table (the first Virtual container) into the
// player's pockets and backpack; what does not fit waits in the slot's Ingredients.
class LootboxClaimer : private Platform::Di::Keeps<LootboxClaimerNeeds> {
public:
    using Keeps::Keeps;
    virtual ~LootboxClaimer() = default;

    // Takes all that fits off the table, then keeps the rest in the slot.
    void CollectToIngredient(LootboxEntity& slot);
    // The table's filled cells join the slot's Ingredients and leave the table; a slot left with
    // nothing is Reset. The panel is told either way.
    void RefreshIngredients(LootboxEntity& slot);
    // Lays the slot's waiting loot back on the table (ingredient i into cell i; what the table has
    // no cell for stays in the slot) and takes all that fits again.
    void GetItems(LootboxEntity& slot);
};

// What LootboxOpener keeps.
struct LootboxOpenerNeeds {
    IClock& _clock;
    Tarvesk::Windows::IWindowOpener& _windows;
    ILootboxSelection& _selection;
    ::Shared::LootboxContextProvider& _lootbox;
    StorekeeperContext& _storekeeper;
    LootboxClaimer& _claimer;
    Saves::ISaveBridge& _saveBridge;
    Ecs::Analytics::BurglarLootboxAnalytics& _analytics;
};

class LootboxOpener : private Platform::Di::Keeps<LootboxOpenerNeeds> {
public:
    using Keeps::Keeps;
    virtual ~LootboxOpener() = default;

    // The timer runs from now (whole seconds) for the crate's duration (truncated); state InProgress.
    void StartOpening(LootboxEntity& slot);
    // Only a ReadyToOpen slot opens (a second tap does nothing): state Opened, and the slot machine
    // rolls its loot onto the reward table.
    void Open(LootboxEntity& slot);
    void OnOpen(LootboxEntity& slot, const std::vector<Trade::LootBoxItem>& items, std::int32_t result);
    // Selects the last InProgress slot, the one that holds the queue; none: nothing happens.
    void OpenQueued();
};

// What LootboxPurchaser keeps.
struct LootboxPurchaserNeeds {
    TradeImplementation::IProductAliasController& _aliases;
    IClock& _clock;
    ILootboxSelection& _selection;
    TradeImplementation::IProductPurchaserWithRemoveItems& _purchaser;
    Ecs::Analytics::BurglarLootboxAnalytics& _analytics;
};

class LootboxPurchaser : private Platform::Di::Keeps<LootboxPurchaserNeeds> {
public:
    using Keeps::Keeps;
    virtual ~LootboxPurchaser() = default;

    // Buys the crate's currency product once per started minute left; each removed outcome item
    // hurries the timer by its quantity in seconds.
    void BuyOpen(LootboxEntity& slot);
    // The same with the crate's advert product, once.
    void DecreaseTimer(LootboxEntity& slot);
    // Moves the end earlier by min(left, seconds); below 1 s, by all that is left.
    void Boost(LootboxEntity& slot, std::int32_t seconds);
    // Whole minutes to pay for: ceil(max(ceil(end - now), 0) / 60). A slot without a timer: 0.
    std::int32_t MinutesLeft(const LootboxEntity& slot) const;

private:
    void Buy(LootboxEntity& slot, Trade::EPurchaseMethod method, bool perMinute);
};

} // namespace Ecs::Lootbox
