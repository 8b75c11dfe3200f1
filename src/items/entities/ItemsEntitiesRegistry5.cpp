// The item layer's classes as the installers bind them (part 5 of 5).

#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "items/entities/player/CreatePlayerInventorySystem.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/entities/player/RestorePlayerInventoryController.h"
#include "items/entities/repair/ItemDismantleProviders.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/StorageEcsController.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Binds the last group: give strategies and pick-up handlers, player inventories, trade storage
// and the take-all classes. The entries are drawn from Ecs::Storekeeper, Ecs::Umpire::Systems,
// Trade, Ui::InventoryUi and Storekeeper with its nested PickingUp and Tools. Related classes are
// not always adjacent, as the PickingUp entries stand in two separate runs, so read the whole list
// before deciding that a class is absent.
void RegisterItemsEntities5(Composition::Registry& registry) {
    registry.Add<Ecs::Storekeeper::MapItemDismantleProvider>("MapItemDismantleProvider");
    // Part 4 binds the weapon and cloth destructors and includes ItemDestructors.h too, so there
    // are two lists to check when a destructor is added.
    registry.Add<Ecs::Storekeeper::ReplaceableItemDestructor>("ReplaceableItemDestructor");
    registry.Add<Storekeeper::PickingUp::GiveStrategyProcessor>("GiveStrategyProcessor");
    registry.Add<Storekeeper::PickingUp::PetGiveStrategyProxy>("PetGiveStrategyProxy");
    registry.Add<Storekeeper::PickingUp::ItemsToBeltPickUpHandler>("ItemsToBeltPickUpHandler");
    registry.Add<Storekeeper::PickingUp::ItemsPickUpHandler>("ItemsPickUpHandler");
    registry.Add<Ecs::Umpire::Systems::LoadInventoryHelper>("LoadInventoryHelper");
    registry.Add<Ecs::Umpire::Systems::RestorePlayerInventoryController>("RestorePlayerInventoryController");
    registry.Add<Ecs::Umpire::Systems::CreatePlayerInventorySystem>("CreatePlayerInventorySystem");
    // Many other strings contain this one, PlayerInventoryAndChest among them, so search for it
    // with its quotes.
    registry.Add<Ecs::Storekeeper::PlayerInventory>("PlayerInventory");
    registry.Add<Storekeeper::AutoEquipSystem>("AutoEquipSystem");
    // Lives in Storekeeper::Tools, while AutoEquipSystem just above is directly in Storekeeper.
    registry.Add<Storekeeper::Tools::UnEquipBrokenItemSystem>("UnEquipBrokenItemSystem");
    registry.Add<Ecs::Storekeeper::TossToPlayerInventoryProcessor>("TossToPlayerInventoryProcessor");
    registry.Add<Trade::StorageEcsController>("StorageEcsController");
    registry.Add<Trade::StorageSaveProcessor>("StorageSaveProcessor");
    registry.Add<Trade::StorageEntryClaimProcessor>("StorageEntryClaimProcessor");
    // Bound in addition to StorageEntryClaimProcessor and not in its place: the two entries differ
    // in both type and string.
    registry.Add<Trade::MapStorageEntryClaimProcessor>("MapStorageEntryClaimProcessor");
    registry.Add<Storekeeper::PickingUp::SafeGiveStrategy>("SafeGiveStrategy");
    // The entries do not say which give strategy or processor wraps which; that has to be read
    // from the classes themselves.
    registry.Add<Storekeeper::PickingUp::NotifyGiveProcessorProxy>("NotifyGiveProcessorProxy");
    registry.Add<Ecs::Storekeeper::PlayerInventoryAndChest>("PlayerInventoryAndChest");
    registry.Add<Ecs::Storekeeper::DropboxPlayerInventoryInteraction>("DropboxPlayerInventoryInteraction");
    registry.Add<Ecs::Storekeeper::PlayerInventoryInteraction>("PlayerInventoryInteraction");
    registry.Add<Trade::PlayerTradeInventory>("PlayerTradeInventory");
    registry.Add<Ui::InventoryUi::TemporaryMessagePanelPresenter>("TemporaryMessagePanelPresenter");
    registry.Add<Ecs::Storekeeper::TakeAllEntityContainer>("TakeAllEntityContainer");
    registry.Add<Ecs::Storekeeper::TakeAllController>("TakeAllController");
}

} // namespace Registries
