/*
 * Rebuilds the player's containers from the saved inventory in a fixed order: new fists, then the
 * worn and carried containers, then the backpack. The backpack comes last because its size is read
 * from the bag that the earlier steps put on the spine. The containers must already exist and be
 * linked to the player, since they are found by owner and picked out by type.
 */
#include "items/entities/player/RestorePlayerInventoryController.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/ContainerCells.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Umpire::Systems {

using Ecs::Storekeeper::EContainerType;

namespace {

// Worn before the backpack is sized: the bag on the spine decides its size.
constexpr EContainerType Restored[] = {EContainerType::Cloth,        EContainerType::Spine,
                                       EContainerType::Belt,         EContainerType::MeleeWeapon,
                                       EContainerType::RangedWeapon, EContainerType::Pockets};

} // namespace

void RestorePlayerInventoryController::Restore(InstanceId player) {
    _containers.clear();
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, player)) _containers.push_back(container);

    // Fists are not in the Restored list, so they are made here and never read from the save.
    FillPredefinedContainer(_containers, EContainerType::Fists, Zelk::Storekeeper::ItemId("Weapon.Fists"));

    const SharedEntity* saved = _shared.Context().playerEntity();
    // The span only views the saved items, so they must stay unchanged until the last
    // RestoreContainer below.
    const std::span<const Saves::ItemSaveEntry> records =
        saved != nullptr && saved->hasInventory() ? std::span<const Saves::ItemSaveEntry>(saved->inventory().Items)
                                                  : std::span<const Saves::ItemSaveEntry>();
    for (const EContainerType type : Restored) {
        if (StorekeeperEntity* container = GetContainer(_containers, type))
            _loader.RestoreContainer(records, *container);
    }

    StorekeeperEntity* backpack = GetContainer(_containers, EContainerType::Backpack);
    if (backpack == nullptr) return;
    if (const StorekeeperEntity* spine = GetContainer(_containers, EContainerType::Spine)) {
        const auto cells = Zelk::Storekeeper::ContainerCells::Visible(*spine);
        // Without a bag the backpack keeps the size it has. A newly created one has no cells, so
        // its records fail to load and are reported.
        if (!cells.empty() && !cells.front()->IsEmpty()) {
            if (const ItemsEntity* bag = GetEntityWithItemInstanceId(_items, cells.front()->Item())) {
                SizeBackpack(*bag, *backpack);
            }
        }
    }
    // Must follow the sizing: with a bag of 20 cells a record for cell 12 finds its place, while
    // before it there would be no such cell.
    _loader.RestoreContainer(records, *backpack);
}

void RestorePlayerInventoryController::SizeBackpack(const ItemsEntity& bag, StorekeeperEntity& backpack) {
    // Only the presence of the parameter is tested; the size itself comes from the backpackSize
    // component below.
    const bool slots = bag.hasCloth() && bag.cloth().Item &&
                       bag.cloth().Item->FindParameter(::Storekeeper::Clothes::EClothParameter::InventorySlotsMax);
    // Reported, not fatal: stopping here would leave the backpack's items unloaded, and the next
    // save would drop them.
    if (!slots) {
        D::Error("[RestorePlayerInventoryController] The bag " + bag.itemId().Id.Value() +
                 " on the spine has no InventorySlotsMax parameter");
    }
    // A bag without the component gives size 0.
    std::int32_t size = bag.hasBackpackSize() ? bag.backpackSize().Value : 0;
    const std::int32_t pool = backpack.hasCellsPool() && backpack.cellsPool().Array
                                  ? static_cast<std::int32_t>(backpack.cellsPool().Array->size())
                                  : 0;
    // A size of 60 with a pool of 50 becomes 50. A backpack without a pool counts as a pool of 0,
    // which cuts any positive size to 0.
    if (size > pool) {
        D::Warning("[RestorePlayerInventoryController] A backpack of " + std::to_string(size) + " cells from " +
                   bag.itemId().Id.Value() + " is cut to its pool of " + std::to_string(pool));
        size = pool;
    }
    _resize.Resize(backpack, size);
}

StorekeeperEntity* RestorePlayerInventoryController::GetContainer(Containers containers, EContainerType type) {
    for (StorekeeperEntity* container : containers) {
        // The type is tested for first, so a container without one is skipped instead of being
        // read.
        if (container->hasContainerType() && container->containerType().Value == type) return container;
    }
    return nullptr;
}

void RestorePlayerInventoryController::FillPredefinedContainer(Containers containers, EContainerType type,
                                                               const Zelk::Storekeeper::ItemId& itemId) {
    StorekeeperEntity* container = GetContainer(containers, type);
    // A missing container becomes an empty span, so it ends in the same exception as a container
    // without cells.
    const auto cells =
        container != nullptr ? Zelk::Storekeeper::ContainerCells::Visible(*container) : Zelk::Storekeeper::CellSpan();
    if (cells.empty()) {
        throw Platform::Exception("[RestorePlayerInventoryController] No " + Ecs::Storekeeper::ToString(type) +
                                  " cell for " + itemId.Value());
    }
    // Created only after the cell is known to exist, so the throw above leaves no item without a
    // place.
    ItemsEntity& item = _factory.Create(itemId);
    cells.front()->Set(item.itemInstanceId().Value, 1);
}

} // namespace Ecs::Umpire::Systems
