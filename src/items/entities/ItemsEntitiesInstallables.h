#pragma once

// The item layer's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "items/entities/storage/StorageSystems.h"
#include "items/entities/tools/InstrumentsChange.h"

VARNHOLT_INSTALLABLE("ClothParameterBuffProvider", Storekeeper::Clothes::ClothParameterBuffProvider);
VARNHOLT_INSTALLABLE("ContainerLoader", Saves::ContainerLoader);
VARNHOLT_INSTALLABLE("ResizeContainerProcessor", Zelk::Storekeeper::ResizeContainerProcessor);
VARNHOLT_INSTALLABLE("SetContainerIsEmptySystem", Ecs::Storekeeper::SetContainerIsEmptySystem);
VARNHOLT_INSTALLABLE("ResizeContainerSystem", Ecs::Storekeeper::ResizeContainerSystem);
VARNHOLT_INSTALLABLE("SetAdditionalStackSizeSystem", Ecs::Storekeeper::SetAdditionalStackSizeSystem);
VARNHOLT_INSTALLABLE("PlayerInventoryChangedSystem", Ecs::Storekeeper::PlayerInventoryChangedSystem);
VARNHOLT_INSTALLABLE("ItemChangedSystem", Ecs::Storekeeper::ItemChangedSystem);
VARNHOLT_INSTALLABLE("ContainerCreatedSystem", Ecs::Storekeeper::ContainerCreatedSystem);
VARNHOLT_INSTALLABLE("ChangeAdditionalStackSizeSystem", Ecs::Storekeeper::ChangeAdditionalStackSizeSystem);
VARNHOLT_INSTALLABLE("ContainerRefreshSystem", Ecs::Storekeeper::ContainerRefreshSystem);
VARNHOLT_INSTALLABLE("UpdateMotorcycleSharedStorageSystem", Ecs::Storekeeper::UpdateMotorcycleSharedStorageSystem);
VARNHOLT_INSTALLABLE("BrokenItemFilterBlocked", Ecs::Storekeeper::BrokenItemFilterBlocked);
VARNHOLT_INSTALLABLE("ModificationKitEntityBuilder", Ecs::Storekeeper::ModificationKitEntityBuilder);
VARNHOLT_INSTALLABLE("ConsumableEntityBuilder", Ecs::Storekeeper::ConsumableEntityBuilder);
VARNHOLT_INSTALLABLE("WeaponAmmoEntityBuilder", Ecs::Storekeeper::WeaponAmmoEntityBuilder);
VARNHOLT_INSTALLABLE("ToolEntityBuilder", Ecs::Storekeeper::ToolEntityBuilder);
VARNHOLT_INSTALLABLE("WeaponEntityBuilder", Ecs::Storekeeper::WeaponEntityBuilder);
VARNHOLT_INSTALLABLE("UpgradeItemHelper", Ui::UpgradeItems::UpgradeItemHelper);
VARNHOLT_INSTALLABLE("UpdateCanUpgradeEquippedSystem", Ecs::Storekeeper::UpdateCanUpgradeEquippedSystem);
VARNHOLT_INSTALLABLE("OwnerChangedUpdateCanUpgradeEquippedSystem",
                     Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem);
VARNHOLT_INSTALLABLE("ClothEntityBuilder", Ecs::Storekeeper::ClothEntityBuilder);
VARNHOLT_INSTALLABLE("ItemCreateProvider", Ecs::Storekeeper::ItemCreateProvider);
VARNHOLT_INSTALLABLE("VirtualItemCreateCommand", Ecs::Storekeeper::VirtualItemCreateCommand);
VARNHOLT_INSTALLABLE("BonusSetModel", Ecs::Storekeeper::BonusSetModel);
VARNHOLT_INSTALLABLE("ClothBonusSetsChange", Ecs::Storekeeper::ClothBonusSetsChange);
VARNHOLT_INSTALLABLE("PetClothModelChange", Ecs::Storekeeper::PetClothModelChange);
VARNHOLT_INSTALLABLE("PetClothHealthChange", Ecs::Storekeeper::PetClothHealthChange);
VARNHOLT_INSTALLABLE("PetClothAnalyticsChange", Ecs::Storekeeper::PetClothAnalyticsChange);
VARNHOLT_INSTALLABLE("ClothModelChange", Ecs::Storekeeper::ClothModelChange);
VARNHOLT_INSTALLABLE("ClothBuffsChange", Ecs::Storekeeper::ClothBuffsChange);
VARNHOLT_INSTALLABLE("BackpackItemOnContainerChange", Ecs::Storekeeper::BackpackItemOnContainerChange);
VARNHOLT_INSTALLABLE("BuffChangeProcessor", Ecs::Storekeeper::BuffChangeProcessor);
VARNHOLT_INSTALLABLE("ClothChangedContainerSystem", Ecs::Storekeeper::ClothChangedContainerSystem);
VARNHOLT_INSTALLABLE("ItemChangedContainerSystem", Ecs::Storekeeper::ItemChangedContainerSystem);
VARNHOLT_INSTALLABLE("ChangeDurabilitySystem", Storekeeper::Weapons::ChangeDurabilitySystem);
VARNHOLT_INSTALLABLE("ChangeWeaponAdditionalDurabilitySystem",
                     Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("ChangeClothAdditionalDurabilitySystem",
                     Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("ChangeToolAdditionalDurabilitySystem", Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem);
VARNHOLT_INSTALLABLE("BreakDamagedItemSystem", Storekeeper::Tools::BreakDamagedItemSystem);
VARNHOLT_INSTALLABLE("EquipmentProvider", Trade::EquipmentProvider);
VARNHOLT_INSTALLABLE("RepairAnalytics", Ecs::Analytics::RepairAnalytics);
VARNHOLT_INSTALLABLE("UpdateBrokenCellsSystem", Storekeeper::UpdateBrokenCellsSystem);
VARNHOLT_INSTALLABLE("UpdateBrokenBackpackSystem", Storekeeper::UpdateBrokenBackpackSystem);
VARNHOLT_INSTALLABLE("ChangeBrokenWeaponSystem", Storekeeper::Tools::ChangeBrokenWeaponSystem);
VARNHOLT_INSTALLABLE("BrokenItemNotificationSystem", Storekeeper::Tools::BrokenItemNotificationSystem);
VARNHOLT_INSTALLABLE("BreakItemAnalyticsSystem", Storekeeper::Tools::BreakItemAnalyticsSystem);
VARNHOLT_INSTALLABLE("InstrumentsContainerChangedSystem", Storekeeper::Tools::InstrumentsContainerChangedSystem);
VARNHOLT_INSTALLABLE("InstrumentsChangeModificators", Storekeeper::Tools::InstrumentsChangeModificators);
VARNHOLT_INSTALLABLE("InstrumentsBuffsChange", Storekeeper::Tools::InstrumentsBuffsChange);
VARNHOLT_INSTALLABLE("OnStorageChangedSystem", Ecs::Storekeeper::OnStorageChangedSystem);
VARNHOLT_INSTALLABLE("StorageCleanerSystem", Ecs::Storekeeper::StorageCleanerSystem);
