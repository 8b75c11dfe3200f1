#pragma once

// The item layer's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/IconEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/cells/CellProcessors.h"
#include "items/entities/cells/CellStackProcessors.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/consumables/ConsumableUseProvider.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/EntityContainersDatabase.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/destruction/ItemDestructableChecks.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "items/entities/gearscore/UpdateMaxGearScoreSystem.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "items/entities/player/CreatePlayerInventorySystem.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/entities/player/RestorePlayerInventoryController.h"
#include "items/entities/repair/ItemDismantleProviders.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/StorageEcsController.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "items/entities/storage/StorageSystems.h"
#include "items/entities/timers/Timers.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/entities/use/EntityDoubleClickCellProcessor.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"

// The text drops the namespace, so two classes of the same name in different namespaces would end
// up with the same text. The text is a literal of its own: renaming the class in code doesn't
// rename it.
VARNHOLT_INSTALLABLE("ClothParameterBuffProvider", Storekeeper::Clothes::ClothParameterBuffProvider);
// This class lives in Saves, unlike its neighbours. The namespace has to be read line by line in
// this group, as the entries aren't sorted by it.
VARNHOLT_INSTALLABLE("ContainerLoader", Saves::ContainerLoader);
// Zelk::Storekeeper, Ecs::Storekeeper and the plain Storekeeper are three separate namespaces. No
// using directive or alias in this file shortens them, so each entry spells out its own.
VARNHOLT_INSTALLABLE("ResizeContainerProcessor", Zelk::Storekeeper::ResizeContainerProcessor);
VARNHOLT_INSTALLABLE("SetContainerIsEmptySystem", Ecs::Storekeeper::SetContainerIsEmptySystem);
// Differs from ResizeContainerProcessor above in the last word and in the namespace: this one is
// under Ecs::Storekeeper, the processor under Zelk::Storekeeper.
VARNHOLT_INSTALLABLE("ResizeContainerSystem", Ecs::Storekeeper::ResizeContainerSystem);
VARNHOLT_INSTALLABLE("SetAdditionalStackSizeSystem", Ecs::Storekeeper::SetAdditionalStackSizeSystem);
VARNHOLT_INSTALLABLE("PlayerInventoryChangedSystem", Ecs::Storekeeper::PlayerInventoryChangedSystem);
VARNHOLT_INSTALLABLE("ItemChangedSystem", Ecs::Storekeeper::ItemChangedSystem);
VARNHOLT_INSTALLABLE("ContainerCreatedSystem", Ecs::Storekeeper::ContainerCreatedSystem);
VARNHOLT_INSTALLABLE("ChangeAdditionalStackSizeSystem", Ecs::Storekeeper::ChangeAdditionalStackSizeSystem);
// This text is also the tail of OnContainerRefreshSystem further down. They are separate entries,
// so replacing the name by a plain text search would change both.
VARNHOLT_INSTALLABLE("ContainerRefreshSystem", Ecs::Storekeeper::ContainerRefreshSystem);
VARNHOLT_INSTALLABLE("UpdateMotorcycleSharedStorageSystem", Ecs::Storekeeper::UpdateMotorcycleSharedStorageSystem);
// Three entries have similar names: this one, ContainerFilterBlocked under Zelk::Storekeeper, and
// BlockedStorekeeperPutFilter in the run of put filters.
VARNHOLT_INSTALLABLE("BrokenItemFilterBlocked", Ecs::Storekeeper::BrokenItemFilterBlocked);
VARNHOLT_INSTALLABLE("ModificationKitEntityBuilder", Ecs::Storekeeper::ModificationKitEntityBuilder);
VARNHOLT_INSTALLABLE("ConsumableEntityBuilder", Ecs::Storekeeper::ConsumableEntityBuilder);
VARNHOLT_INSTALLABLE("WeaponAmmoEntityBuilder", Ecs::Storekeeper::WeaponAmmoEntityBuilder);
VARNHOLT_INSTALLABLE("ToolEntityBuilder", Ecs::Storekeeper::ToolEntityBuilder);
VARNHOLT_INSTALLABLE("WeaponEntityBuilder", Ecs::Storekeeper::WeaponEntityBuilder);
// The one entry from Ui::UpgradeItems, listed next to the Ecs::Storekeeper systems with related
// names.
VARNHOLT_INSTALLABLE("UpgradeItemHelper", Ui::UpgradeItems::UpgradeItemHelper);
VARNHOLT_INSTALLABLE("UpdateCanUpgradeEquippedSystem", Ecs::Storekeeper::UpdateCanUpgradeEquippedSystem);
// The entry is split over two lines for its length alone. Its text contains the whole name of the
// entry before it, so the two are easily confused in a search.
VARNHOLT_INSTALLABLE("OwnerChangedUpdateCanUpgradeEquippedSystem",
                     Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem);
VARNHOLT_INSTALLABLE("ClothEntityBuilder", Ecs::Storekeeper::ClothEntityBuilder);
VARNHOLT_INSTALLABLE("ItemCreateProvider", Ecs::Storekeeper::ItemCreateProvider);
VARNHOLT_INSTALLABLE("VirtualItemCreateCommand", Ecs::Storekeeper::VirtualItemCreateCommand);
VARNHOLT_INSTALLABLE("BonusSetModel", Ecs::Storekeeper::BonusSetModel);
VARNHOLT_INSTALLABLE("ClothBonusSetsChange", Ecs::Storekeeper::ClothBonusSetsChange);
// The names that start with PetCloth belong to classes of their own. PetClothModelChange and
// ClothModelChange are two entries, and neither stands in for the other.
VARNHOLT_INSTALLABLE("PetClothModelChange", Ecs::Storekeeper::PetClothModelChange);
VARNHOLT_INSTALLABLE("PetClothHealthChange", Ecs::Storekeeper::PetClothHealthChange);
VARNHOLT_INSTALLABLE("PetClothAnalyticsChange", Ecs::Storekeeper::PetClothAnalyticsChange);
VARNHOLT_INSTALLABLE("ClothModelChange", Ecs::Storekeeper::ClothModelChange);
VARNHOLT_INSTALLABLE("ClothBuffsChange", Ecs::Storekeeper::ClothBuffsChange);
VARNHOLT_INSTALLABLE("BackpackItemOnContainerChange", Ecs::Storekeeper::BackpackItemOnContainerChange);
VARNHOLT_INSTALLABLE("BuffChangeProcessor", Ecs::Storekeeper::BuffChangeProcessor);
// Ends like the next entry, but the two register different classes: this one begins with Cloth,
// the other with Item. ItemChangedSystem above is a third.
VARNHOLT_INSTALLABLE("ClothChangedContainerSystem", Ecs::Storekeeper::ClothChangedContainerSystem);
VARNHOLT_INSTALLABLE("ItemChangedContainerSystem", Ecs::Storekeeper::ItemChangedContainerSystem);
// The namespace is Storekeeper::Weapons, but the text doesn't show it. A class of the same name
// under Clothes or Tools would need the same text.
VARNHOLT_INSTALLABLE("ChangeDurabilitySystem", Storekeeper::Weapons::ChangeDurabilitySystem);
// This entry and the next two carry Weapon, Cloth and Tool in the class name itself, so their
// texts stay distinct even without the namespaces.
VARNHOLT_INSTALLABLE("ChangeWeaponAdditionalDurabilitySystem",
                     Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("ChangeClothAdditionalDurabilitySystem",
                     Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("ChangeToolAdditionalDurabilitySystem", Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("BreakDamagedItemSystem", Storekeeper::Tools::BreakDamagedItemSystem);
// Comes from Trade, whereas GearScoreCalculator further down comes from TradeImplementation; the
// two namespaces aren't interchangeable.
VARNHOLT_INSTALLABLE("EquipmentProvider", Trade::EquipmentProvider);
// Under Ecs::Analytics, as is UseItemsAnalytics below. The word in a name doesn't decide this:
// BreakItemAnalyticsSystem is under Storekeeper::Tools and PetClothAnalyticsChange under
// Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("RepairAnalytics", Ecs::Analytics::RepairAnalytics);
// This class and the next sit directly in Storekeeper, while the entries after them are in
// Storekeeper::Tools.
VARNHOLT_INSTALLABLE("UpdateBrokenCellsSystem", Storekeeper::UpdateBrokenCellsSystem);
VARNHOLT_INSTALLABLE("UpdateBrokenBackpackSystem", Storekeeper::UpdateBrokenBackpackSystem);
// Declared under Storekeeper::Tools in spite of the Weapon in its name, so it isn't found beside
// the classes of Storekeeper::Weapons.
VARNHOLT_INSTALLABLE("ChangeBrokenWeaponSystem", Storekeeper::Tools::ChangeBrokenWeaponSystem);
VARNHOLT_INSTALLABLE("BrokenItemNotificationSystem", Storekeeper::Tools::BrokenItemNotificationSystem);
VARNHOLT_INSTALLABLE("BreakItemAnalyticsSystem", Storekeeper::Tools::BreakItemAnalyticsSystem);
VARNHOLT_INSTALLABLE("InstrumentsContainerChangedSystem", Storekeeper::Tools::InstrumentsContainerChangedSystem);
VARNHOLT_INSTALLABLE("InstrumentsChangeModificators", Storekeeper::Tools::InstrumentsChangeModificators);
VARNHOLT_INSTALLABLE("InstrumentsBuffsChange", Storekeeper::Tools::InstrumentsBuffsChange);
VARNHOLT_INSTALLABLE("OnStorageChangedSystem", Ecs::Storekeeper::OnStorageChangedSystem);
// Ends the first group. The next group follows the order of an installer, so an entry moved across
// this border changes which list it is read against.
VARNHOLT_INSTALLABLE("StorageCleanerSystem", Ecs::Storekeeper::StorageCleanerSystem);

// The item layer of a scene (the storekeeper installer), in its binding order.
VARNHOLT_INSTALLABLE("StorekeeperContainerFactory", Zelk::Storekeeper::StorekeeperContainerFactory);
// The run down to ItemsCleanerSystem keeps the binding order, which is why related names stand
// apart: the id generators for items, containers and cells are not next to each other. Sorting
// these lines would lose the match with the installer.
VARNHOLT_INSTALLABLE("ItemInstanceIdGenerator", Zelk::Storekeeper::ItemInstanceIdGenerator);
VARNHOLT_INSTALLABLE("ItemsContextFactory", Ecs::Storekeeper::ItemsContextFactory);
// From here to ContainerFilterBlocked the classes are all under Zelk::Storekeeper; the entry
// before this one is under Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("EntityContainersDatabase", Zelk::Storekeeper::EntityContainersDatabase);
VARNHOLT_INSTALLABLE("ContainerIdGenerator", Zelk::Storekeeper::ContainerIdGenerator);
VARNHOLT_INSTALLABLE("CellsDatabase", Zelk::Storekeeper::CellsDatabase);
VARNHOLT_INSTALLABLE("CellEntityFactory", Zelk::Storekeeper::CellEntityFactory);
VARNHOLT_INSTALLABLE("CellIdGenerator", Zelk::Storekeeper::CellIdGenerator);
VARNHOLT_INSTALLABLE("CellFiltersSelect", Zelk::Storekeeper::CellFiltersSelect);
VARNHOLT_INSTALLABLE("CellFiltersPut", Zelk::Storekeeper::CellFiltersPut);
VARNHOLT_INSTALLABLE("ContainerManipulator", Zelk::Storekeeper::ContainerManipulator);
// This name is also the tail of StackCellsManipulator two lines down, and StackManipulator stands
// between them. They are three classes with three entries.
VARNHOLT_INSTALLABLE("CellsManipulator", Zelk::Storekeeper::CellsManipulator);
VARNHOLT_INSTALLABLE("StackManipulator", Zelk::Storekeeper::StackManipulator);
VARNHOLT_INSTALLABLE("StackCellsManipulator", Zelk::Storekeeper::StackCellsManipulator);
VARNHOLT_INSTALLABLE("ContainerFilterBlocked", Zelk::Storekeeper::ContainerFilterBlocked);
VARNHOLT_INSTALLABLE("ConsumableUseProvider", Ecs::Storekeeper::ConsumableUseProvider);
VARNHOLT_INSTALLABLE("UseItemsAnalytics", Ecs::Analytics::UseItemsAnalytics);
// This class and ConsumableParametersEvaluator are directly in Storekeeper, though
// ConsumableUseProvider just above is in Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("ConsumableEffectsEvaluator", Storekeeper::ConsumableEffectsEvaluator);
VARNHOLT_INSTALLABLE("ConsumableParametersEvaluator", Storekeeper::ConsumableParametersEvaluator);
// The cell handlers from here to CellDropHandler are under Zelk::Storekeeper, as is the refresh
// handler after them.
VARNHOLT_INSTALLABLE("CellSelectHandler", Zelk::Storekeeper::CellSelectHandler);
VARNHOLT_INSTALLABLE("CellDoubleClickHandler", Zelk::Storekeeper::CellDoubleClickHandler);
VARNHOLT_INSTALLABLE("CellSplitHandler", Zelk::Storekeeper::CellSplitHandler);
VARNHOLT_INSTALLABLE("CellRemoveHandler", Zelk::Storekeeper::CellRemoveHandler);
VARNHOLT_INSTALLABLE("CellSwapHandler", Zelk::Storekeeper::CellSwapHandler);
VARNHOLT_INSTALLABLE("CellBeginDragHandler", Zelk::Storekeeper::CellBeginDragHandler);
VARNHOLT_INSTALLABLE("CellDragHandler", Zelk::Storekeeper::CellDragHandler);
VARNHOLT_INSTALLABLE("CellDropHandler", Zelk::Storekeeper::CellDropHandler);
VARNHOLT_INSTALLABLE("ContainerRefreshSignalHandler", Zelk::Storekeeper::ContainerRefreshSignalHandler);
VARNHOLT_INSTALLABLE("OnContainerRefreshSystem", Ecs::Storekeeper::OnContainerRefreshSystem);
// The processors that follow are mostly under Ecs::Storekeeper, so their namespace differs from
// that of the handlers above.
VARNHOLT_INSTALLABLE("EntityDropCellProcessor", Ecs::Storekeeper::EntityDropCellProcessor);
VARNHOLT_INSTALLABLE("EntityRemoveCellProcessor", Ecs::Storekeeper::EntityRemoveCellProcessor);
// The exception among the processors here: it is under Zelk::Storekeeper, while the entries on
// either side of it are under Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("SelectCellProcessor", Zelk::Storekeeper::SelectCellProcessor);
VARNHOLT_INSTALLABLE("ItemEquipProvider", Ecs::Storekeeper::ItemEquipProvider);
VARNHOLT_INSTALLABLE("SwapCellsProcessor", Ecs::Storekeeper::SwapCellsProcessor);
VARNHOLT_INSTALLABLE("ItemTransferProcessor", Ecs::Storekeeper::ItemTransferProcessor);
VARNHOLT_INSTALLABLE("ClothStorekeeperPutFilter", Ecs::Storekeeper::ClothStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("PetClothStorekeeperPutFilter", Ecs::Storekeeper::PetClothStorekeeperPutFilter);
// Stands among the put filters but is named a processor; the filters themselves continue on the
// next line.
VARNHOLT_INSTALLABLE("StorekeeperFilterProcessor", Ecs::Storekeeper::StorekeeperFilterProcessor);
VARNHOLT_INSTALLABLE("BlockedStorekeeperPutFilter", Ecs::Storekeeper::BlockedStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("MeleeWeaponStorekeeperPutFilter", Ecs::Storekeeper::MeleeWeaponStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("RangedWeaponStorekeeperPutFilter", Ecs::Storekeeper::RangedWeaponStorekeeperPutFilter);
// The pet's counterpart on the next line has this whole name inside its own, as
// PetClothStorekeeperPutFilter has that of the entry above it.
VARNHOLT_INSTALLABLE("BackpackStorekeeperPutFilter", Ecs::Storekeeper::BackpackStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("PetBackpackStorekeeperPutFilter", Ecs::Storekeeper::PetBackpackStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("BeltStorekeeperPutFilter", Ecs::Storekeeper::BeltStorekeeperPutFilter);
VARNHOLT_INSTALLABLE("IconEntityBuilder", Ecs::Storekeeper::IconEntityBuilder);
// Last entry of the run in binding order; the groups below are arranged by subject, as their
// headings say.
VARNHOLT_INSTALLABLE("ItemsCleanerSystem", Ecs::Storekeeper::ItemsCleanerSystem);

// Timers, the best gear score, destruction, the double click and the dismantling stand-ins.
VARNHOLT_INSTALLABLE("Timers", Storekeeper::Timers);
VARNHOLT_INSTALLABLE("UpdateMaxGearScoreSystem", Ecs::Storekeeper::UpdateMaxGearScoreSystem);
// The one entry from TradeImplementation.
VARNHOLT_INSTALLABLE("GearScoreCalculator", TradeImplementation::GearScoreCalculator);
VARNHOLT_INSTALLABLE("DefaultItemDestructableCheck", Ecs::Storekeeper::DefaultItemDestructableCheck);
VARNHOLT_INSTALLABLE("PetBagDestructableCheck", Ecs::Storekeeper::PetBagDestructableCheck);
VARNHOLT_INSTALLABLE("WeaponItemDestructor", Ecs::Storekeeper::WeaponItemDestructor);
VARNHOLT_INSTALLABLE("ClothItemDestructor", Ecs::Storekeeper::ClothItemDestructor);
VARNHOLT_INSTALLABLE("ItemDestroySound", Ecs::Storekeeper::ItemDestroySound);
VARNHOLT_INSTALLABLE("EntityDoubleClickCellProcessor", Ecs::Storekeeper::EntityDoubleClickCellProcessor);
VARNHOLT_INSTALLABLE("ItemDismantleProvider", Ecs::Storekeeper::ItemDismantleProvider);
// The name is that of the previous entry with Map in front. StorageEntryClaimProcessor and its Map
// form below are paired the same way, and in both pairs each class has its own entry.
VARNHOLT_INSTALLABLE("MapItemDismantleProvider", Ecs::Storekeeper::MapItemDismantleProvider);
VARNHOLT_INSTALLABLE("ReplaceableItemDestructor", Ecs::Storekeeper::ReplaceableItemDestructor);
// Giving items to a creature, which the replacement of a used-up consumable goes through.
VARNHOLT_INSTALLABLE("GiveStrategyProcessor", Storekeeper::PickingUp::GiveStrategyProcessor);
// The entries of this group are under Storekeeper::PickingUp. Two more from that namespace,
// SafeGiveStrategy and NotifyGiveProcessorProxy, are listed with the mailbox instead.
VARNHOLT_INSTALLABLE("PetGiveStrategyProxy", Storekeeper::PickingUp::PetGiveStrategyProxy);
VARNHOLT_INSTALLABLE("ItemsToBeltPickUpHandler", Storekeeper::PickingUp::ItemsToBeltPickUpHandler);
VARNHOLT_INSTALLABLE("ItemsPickUpHandler", Storekeeper::PickingUp::ItemsPickUpHandler);
// The player's nine containers, made and filled from the save when the Game entity becomes the
// player, and its goods by item id.
VARNHOLT_INSTALLABLE("LoadInventoryHelper", Ecs::Umpire::Systems::LoadInventoryHelper);
// The three classes around this line come from Ecs::Umpire::Systems, and no other entry does;
// PlayerInventory, in the same group, is under Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("RestorePlayerInventoryController", Ecs::Umpire::Systems::RestorePlayerInventoryController);
VARNHOLT_INSTALLABLE("CreatePlayerInventorySystem", Ecs::Umpire::Systems::CreatePlayerInventorySystem);
// This short name occurs inside several others, such as PlayerInventoryAndChest and
// TossToPlayerInventoryProcessor, so a search for it needs the closing quote to find this entry.
VARNHOLT_INSTALLABLE("PlayerInventory", Ecs::Storekeeper::PlayerInventory);
// Equipping what arrives for a free slot, taking off what breaks, and tossing items to the player.
VARNHOLT_INSTALLABLE("AutoEquipSystem", Storekeeper::AutoEquipSystem);
// Spelled with a capital E in the text as in the class name, and declared under
// Storekeeper::Tools, while AutoEquipSystem is directly in Storekeeper.
VARNHOLT_INSTALLABLE("UnEquipBrokenItemSystem", Storekeeper::Tools::UnEquipBrokenItemSystem);
VARNHOLT_INSTALLABLE("TossToPlayerInventoryProcessor", Ecs::Storekeeper::TossToPlayerInventoryProcessor);
// The mailbox of stored purchases, its save and claims, and the give chain that falls back on it.
VARNHOLT_INSTALLABLE("StorageEcsController", Trade::StorageEcsController);
VARNHOLT_INSTALLABLE("StorageSaveProcessor", Trade::StorageSaveProcessor);
VARNHOLT_INSTALLABLE("StorageEntryClaimProcessor", Trade::StorageEntryClaimProcessor);
VARNHOLT_INSTALLABLE("MapStorageEntryClaimProcessor", Trade::MapStorageEntryClaimProcessor);
// Belongs to the give chain rather than to Trade, so the namespace changes here in the middle of
// the mailbox group.
VARNHOLT_INSTALLABLE("SafeGiveStrategy", Storekeeper::PickingUp::SafeGiveStrategy);
VARNHOLT_INSTALLABLE("NotifyGiveProcessorProxy", Storekeeper::PickingUp::NotifyGiveProcessorProxy);
VARNHOLT_INSTALLABLE("PlayerInventoryAndChest", Ecs::Storekeeper::PlayerInventoryAndChest);
// Contains the full name of the next entry; these are two classes, both under Ecs::Storekeeper.
VARNHOLT_INSTALLABLE("DropboxPlayerInventoryInteraction", Ecs::Storekeeper::DropboxPlayerInventoryInteraction);
VARNHOLT_INSTALLABLE("PlayerInventoryInteraction", Ecs::Storekeeper::PlayerInventoryInteraction);
// Back in Trade after three entries from Ecs::Storekeeper. The word order sets it apart from
// PlayerInventory, which is another class.
VARNHOLT_INSTALLABLE("PlayerTradeInventory", Trade::PlayerTradeInventory);
