#pragma once

// Field types of the Items components. The configuration rows are the databases' own objects,
// shared by every item of one kind; a component holds the row, never a copy.

#include "items/configuration/ConsumableItem.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/modificationkits/ModificationKitItem.h"
#include "items/configuration/tools/ToolItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/ItemExtensionDatabases.h"

namespace Ecs::Storekeeper {

using ClothItemRef = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Clothes::ClothItem>;
using ConsumableItemRef = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>;
using ModificationKitItemRef = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::ModificationKits::ModificationKitItem>;
using ToolItemRef = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Tools::ToolItem>;
using WeaponItemRef = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>;

} // namespace Ecs::Storekeeper
