#pragma once

// Puts on the backpack a gameplay scene's purchase brought: from the inventory when it landed
// there, else from the purchase storage into one more backpack cell.

#include "economy/offers/backpack/IBackpackOfferBuyHandler.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {
class IItemEquipProvider;
class IPlayerInventory;
} // namespace Ecs::Storekeeper
namespace Trade {
class IStorage;
class IStorageEntryClaimProcessor;
} // namespace Trade
namespace Zelk::Storekeeper {
class IResizeContainerProcessor;
}

namespace Ui::Offers {

class BackpackOfferInfoFiller;

// What BackpackOfferBuyHandler keeps.
struct BackpackOfferBuyHandlerNeeds {
    Trade::IStorageEntryClaimProcessor& _claims;
    Trade::IStorage& _storage;
    Zelk::Storekeeper::IResizeContainerProcessor& _resize;
    Ecs::Storekeeper::IItemEquipProvider& _equip;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    const BackpackOfferInfoFiller& _backpacks;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    GameContext& _game;
};

class BackpackOfferBuyHandler final : public IBackpackOfferBuyHandler,
                                      private Platform::Di::Keeps<BackpackOfferBuyHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferBuyHandler>;
    using Keeps::Keeps;

    void OnBuy(const Trade::IProduct& product) override;

private:
    // Whether the inventory held one to put on.
    bool EquipFromInventory(const Zelk::Storekeeper::ItemId& item);
    void EquipFromStorage(GameEntity& player, const Zelk::Storekeeper::ItemId& item);
};

} // namespace Ui::Offers
