/*
 * Ties ten item database classes to the text names they are installed by, one VARNHOLT_INSTALLABLE
 * line per class. RegisterItemConfiguration lists the same ten pairs in the same order, so a class
 * that is added, renamed or removed here needs the same change there to keep the two lists alike.
 */
#pragma once

// The item tables' classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"

// In each pair the text is the class's name without its namespace.
VARNHOLT_INSTALLABLE("ImpulseDatabase", Storekeeper::Weapons::ImpulseDatabase);
VARNHOLT_INSTALLABLE("ItemIconsDatabase", Storekeeper::ItemIconsDatabase);
VARNHOLT_INSTALLABLE("InventoryDatabase", Storekeeper::InventoryDatabase);
VARNHOLT_INSTALLABLE("ItemsDatabase", Storekeeper::ItemsDatabase);
VARNHOLT_INSTALLABLE("ClothDatabase", Storekeeper::Clothes::ClothDatabase);
VARNHOLT_INSTALLABLE("WeaponDatabase", Storekeeper::Weapons::WeaponDatabase);
VARNHOLT_INSTALLABLE("BoosterDatabase", Storekeeper::Boosters::BoosterDatabase);
VARNHOLT_INSTALLABLE("ConsumableItemDatabase", Storekeeper::ConsumableItemDatabase);
VARNHOLT_INSTALLABLE("ModificationKitItemDatabase", Storekeeper::ModificationKits::ModificationKitItemDatabase);
VARNHOLT_INSTALLABLE("ToolDatabase", Storekeeper::Tools::ToolDatabase);
