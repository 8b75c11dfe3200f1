#include "economy/offers/backpack/BackpackOfferBuyHandler.h"

#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/store/IProduct.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/IStorage.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "services/logging/D.h"

#include <cstdint>

namespace Ui::Offers {

void BackpackOfferBuyHandler::OnBuy(const Trade::IProduct& product) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        if (record.IsCurrency()) continue;
        const Zelk::Storekeeper::ItemId item(record.Id.Value());
        if (!_backpacks.IsBackpack(item).IsBackpack) continue;
        if (EquipFromInventory(item)) return;
        EquipFromStorage(*player, item);
    }
}

bool BackpackOfferBuyHandler::EquipFromInventory(const Zelk::Storekeeper::ItemId& item) {
    const Zelk::Storekeeper::ItemInstanceId instance = _inventory.Find(item);
    if (instance == Zelk::Storekeeper::ItemInstanceId::None()) return false;
    ItemsEntity* entity = GetEntityWithItemInstanceId(_items, instance);
    if (entity == nullptr) {
        D::Error("[BackpackOfferBuyHandler]", "the inventory's \"" + item.Value() + "\" has no item entity");
        return false;
    }
    _equip.Equip(*entity);
    return true;
}

void BackpackOfferBuyHandler::EquipFromStorage(GameEntity& player, const Zelk::Storekeeper::ItemId& item) {
    // One more cell, so the stored backpack fits however full the backpack is.
    StorekeeperEntity* backpack = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        _storekeeper, player.id().Value, Ecs::Storekeeper::EContainerType::Backpack);
    if (backpack != nullptr) {
        const std::int32_t cells = backpack->hasCells() && backpack->cells().Array
                                       ? static_cast<std::int32_t>(backpack->cells().Array->size())
                                       : 0;
        _resize.Resize(*backpack, cells + 1);
    }
    // An entry claimed to its end keeps its quantity until it is removed: claimed again, it would
    // give its backpack a second time.
    StorageEntity* entry = nullptr;
    for (StorageEntity* candidate : _storage.GetItems(item)) {
        if (!candidate->isDestroyed()) {
            entry = candidate;
            break;
        }
    }
    if (entry == nullptr) {
        D::Error("[BackpackOfferBuyHandler]", "the bought \"" + item.Value() + "\" is neither carried nor stored");
        return;
    }
    // The claim takes from the entry what it moves, and only that: a second stored backpack of the
    // id, or the bought one when nothing could move, stays in the storage.
    _claims.OnClaim(*entry);
    EquipFromInventory(item);
}

} // namespace Ui::Offers
