#pragma once

// The advert spinner's item givers of the two scenes: currencies and boosters go to the trade
// inventory in both; an item goes to the player in a location and to the mailbox on the world map.

#include "economy/offers/spinner/ISpinnerSlotsItemGiver.h"
#include "platform/di/Injection.h"

class GameContext;

namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
class IStorage;
} // namespace Trade
namespace Zelk::Analytics {
class InventoryAnalytics;
}

namespace Ui::Offers {

// What GameplaySpinnerSlotsItemGiver keeps.
struct GameplaySpinnerSlotsItemGiverNeeds {
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    GameContext& _game;
    Zelk::Analytics::InventoryAnalytics& _analytics;
    Trade::IInventory& _inventory;
    // Only for a scene without a player, so the prize is kept rather than lost.
    Trade::IStorage& _storage;
};

// An item goes to the player's containers when it fits, else all of it to the mailbox.
class GameplaySpinnerSlotsItemGiver final : public ISpinnerSlotsItemGiver,
                                            private Platform::Di::Keeps<GameplaySpinnerSlotsItemGiverNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISpinnerSlotsItemGiver>;

    using Keeps::Keeps;

    bool GiveItem(const Trade::LootBoxItem& item, const TradeImplementation::Assets::TradeItemEntry& entry) override;
};

// What MapSpinnerSlotsItemGiver keeps.
struct MapSpinnerSlotsItemGiverNeeds {
    Zelk::Analytics::InventoryAnalytics& _analytics;
    Trade::IInventory& _inventory;
    Trade::IStorage& _storage;
};

// An item always goes to the mailbox, even when the player's containers have room.
class MapSpinnerSlotsItemGiver final : public ISpinnerSlotsItemGiver,
                                       private Platform::Di::Keeps<MapSpinnerSlotsItemGiverNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISpinnerSlotsItemGiver>;

    using Keeps::Keeps;

    bool GiveItem(const Trade::LootBoxItem& item, const TradeImplementation::Assets::TradeItemEntry& entry) override;
};

} // namespace Ui::Offers
